/*
 * Steps through a list of page leaves with a counter, making one turnable per ActiveLeaf call and
 * completing the task on the call after the last. Cout is both the next index and the number of
 * calls counted so far. StartIt works on the same list but leaves the counter alone.
 */
#include "game/steps/PopCorn/RemoveLeaf.h"

#include <fmt/format.h>

#include "engine/page/PageTurn.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/core/TaskHendler.h"

namespace Game {

ENGINE_REGISTER(RemoveLeaf)
void RemoveLeaf::Describe(Engine::TypeBuilder<RemoveLeaf>& t) {
    t.Field("AllBooks", &RemoveLeaf::AllBooks)
        .Field("Cout", &RemoveLeaf::Cout)
        .Field("TotalCount", &RemoveLeaf::TotalCount)
        .Field("taskHendler", &RemoveLeaf::taskHendler)
        .Method("ActiveLeaf", &RemoveLeaf::ActiveLeaf)
        .MustBeCalled()
        .Method("StartIt", &RemoveLeaf::StartIt)
        .ReportsParts(1)
        .CheckData([](const RemoveLeaf& leaves, std::vector<Engine::DataProblem>& problems) {
            // The size is cast to int because TotalCount is signed; compared as unsigned, a
            // TotalCount of -1 would become a huge number and raise a false problem.
            if (static_cast<int>(leaves.AllBooks.size()) < leaves.TotalCount)
                problems.push_back({"AllBooks", fmt::format("{} leaves, but TotalCount opens {}",
                                                            leaves.AllBooks.size(), leaves.TotalCount)});
        });
}

void RemoveLeaf::ActiveLeaf() {
    if (Cout >= TotalCount) {
        taskHendler->CompleteTask();
        return;
    }
    // A template with fewer leaves than TotalCount counts the missing ones without opening anything.
    if (Cout >= 0 && static_cast<size_t>(Cout) < AllBooks.size())
        AllBooks[static_cast<size_t>(Cout)]->SetInteractable(true);
    // Counted even when no leaf was opened, so the task can still finish: with 2 leaves and a
    // TotalCount of 3, the third call opens nothing and the fourth completes.
    ++Cout;
}

void RemoveLeaf::StartIt(int no) {
    // The sign is tested before the cast, since a negative number would turn into a large index.
    // Numbers outside the list are ignored.
    if (no >= 0 && static_cast<size_t>(no) < AllBooks.size())
        AllBooks[static_cast<size_t>(no)]->SetInteractable(true);
}

}  // namespace Game
