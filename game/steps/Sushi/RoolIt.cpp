/*
 * Counts presses on the mat and uses the count as the index of the next roll sprite. The count
 * only grows, up to TotalClick, and the press that reaches it makes the single report. The data
 * check catches settings that would leave presses without a picture or the step without a report.
 */
#include "game/steps/Sushi/RoolIt.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(RoolIt)
void RoolIt::Describe(Engine::TypeBuilder<RoolIt>& t) {
    t.Field("RoolSprites", &RoolIt::RoolSprites)
        .Field("Rool", &RoolIt::Rool)
        .Field("WorkingRool", &RoolIt::WorkingRool)
        .Field("count", &RoolIt::count, "runtime")
        .Field("TotalClick", &RoolIt::TotalClick)
        .Plays(Engine::Gesture::Tap, 1)
        .CheckData([](const RoolIt& mat, std::vector<Engine::DataProblem>& problems) {
            if (mat.TotalClick < 1)
                problems.push_back({"TotalClick", "must be at least 1, or the mat never reports its part"});
            // The max keeps a negative TotalClick from turning into a huge unsigned size.
            if (mat.RoolSprites.size() < static_cast<size_t>(std::max(mat.TotalClick, 0)))
                problems.push_back(
                    {"RoolSprites",
                     fmt::format("has {} entries, but each of the {} presses (TotalClick) shows "
                                 "one: the later presses show no stage of the roll",
                                 mat.RoolSprites.size(), mat.TotalClick)});
        });
}

void RoolIt::OnPress() {
    InputsHandler::OnPress();
    WorkingRool->SetActive(false);
    // With TotalClick 5, presses one to five show entries 0 to 4 and the fifth brings count to 5
    // and reports; a sixth stops here.
    if (count >= TotalClick) return;
    // A list shorter than TotalClick leaves the stage as it is; the presses still count to the part.
    if (static_cast<size_t>(count) < RoolSprites.size()) {
        Rool->SetEnabled(true);
        Rool->sprite = RoolSprites[static_cast<size_t>(count)];
    }
    ++count;
    if (count == TotalClick) Steps::Report(*this);
}

}  // namespace Game
