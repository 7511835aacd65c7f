#pragma once
// RemoveLeaf: opens the husk leaves one at a time. Each ActiveLeaf makes the next leaf turnable and
// shows its hint; once TotalCount leaves are open, the next call (the last leaf's turn) reports the
// part through its own taskHendler. StartIt opens one leaf without counting.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class PageTurn;
}

namespace Game {

class TaskHendler;

class RemoveLeaf : public Engine::Component {
    ENGINE_COMPONENT(RemoveLeaf, Engine::Component)
    static void Describe(Engine::TypeBuilder<RemoveLeaf>& t);

    std::vector<Engine::Ref<Engine::PageTurn>> AllBooks;
    int Cout = 0;
    int TotalCount = 3;
    Engine::Ref<TaskHendler> taskHendler;

    void ActiveLeaf();
    void StartIt(int no);
};

}  // namespace Game
