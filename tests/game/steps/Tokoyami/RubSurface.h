#pragma once
// Rubbing a tool over a surface as a player does: press on the tool, sweep it back and forth over the
// surface's picture until it is done (or the time is up), release.

#include <cmath>
#include <functional>
#include <string>

#include "tests/game/steps/Applepie/DishScene.h"

namespace Testing {

inline bool RubOver(DishScene& s, const std::string& tool, const std::string& surface, float reachX,
                    float reachY, const std::function<bool()>& done, double seconds = 30) {
    const Engine::Vector3 centre = s.Find(surface).GetTransform().Position();
    s.Press(tool);
    const double end = Engine::Time::TimeSinceStart() + seconds;
    for (int frame = 0; !done() && Engine::Time::TimeSinceStart() < end; ++frame) {
        const float x = std::sin(static_cast<float>(frame) * 0.35f) * reachX;
        const float y = std::cos(static_cast<float>(frame) * 0.9f) * reachY;
        s.game.Move(s.game.ToScreen(centre + Engine::Vector3{x, y, 0}));
        s.game.Frames(1);
    }
    s.Release();
    return done();
}

}  // namespace Testing
