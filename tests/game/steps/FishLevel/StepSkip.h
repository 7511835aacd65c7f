#pragma once
// Reaching a later step of a dish quickly: each earlier step is ended the way its last part would end
// it (the level manager's own part count), so a test can look closely at one step's scripts.

#include "tests/game/steps/Applepie/DishScene.h"

namespace Testing {

// Counts every part reported in the level, whichever of its task handlers it goes through (steps
// whose bindings need a handler of their own report through those).
struct LevelReports {
    int count = 0;
    explicit LevelReports(DishScene& s) { Listen(s.Level()->Owner()); }
    void Listen(Engine::SceneObject& o) {
        for (size_t i = 0; i < o.ComponentCount(); ++i)
            if (auto* handler = dynamic_cast<Game::TaskHendler*>(&o.ComponentAt(i)))
                handler->OnComplete.AddListener([this] { ++count; });
        for (size_t i = 0; i < o.ChildCount(); ++i)
            Listen(*o.Child(i));
    }
};

inline bool SkipToStep(DishScene& s, int index) {
    Game::LevelManager* lm = s.Level();
    if (!lm) return false;
    for (int i = 0; i < index; ++i) {
        if (!s.Until([lm, i] { return lm->TaskCount == i && !lm->InTransition(); }, 15)) return false;
        for (int part = 0; part < lm->Steps()[static_cast<size_t>(i)].partsCount; ++part)
            lm->CompleteTask();
    }
    return s.ReachStep(index);
}

}  // namespace Testing
