#pragma once
// Autoplayer: plays a level as a player would, through the real pointer path only: it presses, drags
// and releases at screen positions and never calls game methods. It reads state to decide what to do
// next (which objects are draggable now, a hold's done flag), and plays each object the way its type's
// description says (tap, drag to its slot, hold until done, rub over its target, ...). It goes in the
// way a player does: through the start panels (a privacy policy's accept button) and the level
// selection, when they are shown. The consent form gets the answer the simulation profile gives its
// user; a full-screen advertisement is watched to its end and closed. A rate-us prompt that opens in
// the middle of a level gets five stars, and the store's review prompt that follows is submitted.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace Engine {
class Component;
class SceneObject;
}  // namespace Engine
namespace Platform {
class HeadlessFrontEnd;
}

struct AutoplayReport {
    int level = 0;
    int templateNumber = 0;
    bool completed = false;
    // The stored settings could not be written when the run ended.
    bool saveFailed = false;
    int steps = 0;
    int64_t parts = 0;  // a sum of the steps' part counts: never overflows, whatever a template says
    uint64_t frames = 0;
    double seconds = 0;
    // For an unfinished level: the step it was stuck in, the objects it could not play, and why.
    int stuckStep = -1;
    std::vector<std::string> unplayed;
    std::string reason;

    // One JSON object.
    std::string ToJson() const;
};

class Autoplayer {
public:
    explicit Autoplayer(Platform::HeadlessFrontEnd& game) : game_(game) {}

    // Plays the level that the game is about to show (or the selection leads to) until its win panel,
    // for at most `maxSeconds` of game time.
    AutoplayReport PlayLevel(int level, double maxSeconds = 600);
    // Plays the level only until its step `step` (1 = the first) has begun and its transition has
    // ended; `completed` then says that the step was reached. A level with fewer steps is reported
    // unfinished with the reason.
    AutoplayReport PlayUntilStep(int level, int step, double maxSeconds = 600);
    // On the win panel: waits for its buttons to come in, then taps Next, which loads the next level
    // (with whatever advertisement it brings). False when there is no Next button to tap.
    bool GoToNextLevel();

private:
    bool PressStartButtons(int level);
    // Answers the rate-us panel and the store's review prompt; true when it pressed something.
    bool AnswerPrompts();
    // Answers the consent platform's form as the profile's user does; true when it pressed something.
    bool AnswerConsent();
    // Watches a full-screen advertisement to its end and closes it; true while one is on screen.
    bool AnswerAds();
    std::vector<Engine::Component*> Playable(Engine::SceneObject& group);
    void Play(Engine::Component& script);
    void DragTo(Engine::Vector2 from, Engine::Vector2 to, int frames);
    Engine::Vector2 Screen(Engine::Vector3 world) const;
    // Where to put the pointer so that the reference point lands on drop slot `index`.
    Engine::Vector3 SlotTarget(Engine::Component& script, size_t index = 0) const;
    bool Done(const Engine::Component& script) const;
    static bool Acted(const Engine::Component& script);
    void HoldUntilDone(Engine::Component& script, double maxSeconds, auto&& move);

    Platform::HeadlessFrontEnd& game_;
    int stopAtStep_ = 0;  // 0: play to the win
    std::map<const Engine::Component*, int> attempts_;
};
