// The erase and paint surfaces of the surface test level: their thresholds, the rule for repeated
// shares, the scratching sound that never restarts while it sounds, and both steps played by rubbing
// the tools over the surfaces through the pointer.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/surface/EraseProgress.h"
#include "engine/surface/ScratchSurface.h"
#include "game/core/GameConstants.h"
#include "game/core/ServiceLocator.h"
#include "game/core/TaskHendler.h"
#include "game/services/IAudioService.h"
#include "game/surfaces/Erasable.h"
#include "game/surfaces/MakeAbleSprite.h"
#include "game/surfaces/SurfaceStep.h"
#include "tests/game/GameTestSupport.h"

namespace {

using Engine::Vector3;

// Plays the erase step and the paint step of the surface level, with a new scene for each test or
// case. Two tests raise shares straight on EraseProgress, which gives exact numbers for the
// thresholds and the repeat rule; the other two move the pointer so that ScratchSurface produces
// the shares itself. Either way the share reaches Erasable or MakeAbleSprite, which keeps it in
// _progress and sets isTaskComplete. The erase step comes first, so the paint surface is used only
// after that step was skipped or played.
constexpr const char* kDirt = "SurfaceLevel/Play/WipeThePlate/Dirt";
constexpr const char* kSponge = "SurfaceLevel/Play/WipeThePlate/Sponge";
constexpr const char* kSauce = "SurfaceLevel/Play/SpreadTheSauce/Sauce";
constexpr const char* kBrush = "SurfaceLevel/Play/SpreadTheSauce/Brush";
// Both surfaces lie here, 2.6 x 1.4 units.
constexpr Vector3 kSurfaceCentre{0, -1, 0};

// The play scene with the surface test level as level 1.
struct SurfaceLevel {
    // The order matters: leftovers of an earlier test are cleared first, and the level numbers are
    // written before the scene starts so that it opens on level 1. The member `game` is already
    // built when this body runs.
    SurfaceLevel() {
        Testing::ResetGameState();
        game.Settings().SetInt(Game::GameConstants::Level, 1);
        game.Settings().SetInt(Game::GameConstants::VisibleLevel, 1);
        started = game.Start("GamePlay");
        game.Frames(2);
    }
    template <typename T>
    T& At(const char* path) {
        // Neither lookup is checked, so the path must exist and the object must carry a T.
        return *game.Find(path)->GetComponent<T>();
    }
    Game::LevelManager& Level() const { return *Game::GameManager::Instance()->levelManager; }
    // Finishes the first step without playing it and lets the second one start.
    void SkipToThePaintStep() {
        // Completes the level's own task in place of the tool's report; the wait then covers the
        // change of step.
        Level().Owner().GetComponent<Game::TaskHendler>()->CompleteTask();
        game.Seconds(1.5);
    }
    Engine::Vector2 Screen(Vector3 world) const { return game.ToScreen(world); }
    // Counts over everything played so far, so a caller interested in one moment compares two
    // readings.
    int Plays(const std::string& clip) {
        const auto played = game.Audio().PlayedClips();
        return static_cast<int>(std::count(played.begin(), played.end(), clip));
    }
    // Holds the tool and rubs it over the surfaces as a finger would, until `done` or `seconds` pass.
    template <typename Done>
    void Rub(const char* tool, double seconds, Done&& done) {
        // The press is still held when this returns, whether `done` came true or the time ran out,
        // so the caller has to release it.
        game.Press(game.ScreenOf(*game.Find(tool)));
        game.Frames(1);
        // A frame is a hundredth of a second, so 0.04 seconds gives 4 moves. `done` is asked
        // before each move, so rubbing stops as soon as it holds.
        for (int frame = 0; frame < static_cast<int>(seconds * 100) && !done(); ++frame) {
            // The two waves run at different rates, so the path keeps crossing new places instead
            // of repeating one loop. Reaches of 1.2 and 0.55 stay inside the half sizes 1.3 and
            // 0.7; frame 0, for example, lies at (0, -0.45) in the world.
            const float x = std::sin(static_cast<float>(frame) * 0.3f) * 1.2f;
            const float y = std::cos(static_cast<float>(frame) * 0.83f) * 0.55f;
            game.Move(Screen(kSurfaceCentre + Vector3{x, y, 0}));
            game.Frames(1);
        }
    }

    Testing::TestGame game{Testing::TestGameOptions{.overlay = Testing::TestGame::TestData() / "Surfaces"}};
    bool started = false;
};

TEST(Surfaces, AnEraseSurfaceIsDoneAboveHalfAndAPaintSurfaceBelowThreeTenths) {
    struct Case {
        const char* name;
        bool paint;
        std::vector<float> shares;
        bool done;
    };
    // Both limits are strict, so exactly 0.5 or 0.3 leaves the task open. Every case begins with a
    // share on the unfinished side, so only the last one can finish it.
    const std::vector<Case> cases = {
        {"erase: half is not enough", false, {0.3f, 0.5f}, false},
        {"erase: just above half", false, {0.5f, 0.51f}, true},
        {"paint: three tenths is not enough", true, {0.5f, 0.3f}, false},
        {"paint: just below three tenths", true, {0.5f, 0.29f}, true},
    };
    for (const Case& c : cases) {
        SurfaceLevel s;
        ASSERT_TRUE(s.started) << c.name;
        if (c.paint) s.SkipToThePaintStep();
        const char* path = c.paint ? kSauce : kDirt;
        auto& progress = s.At<Engine::EraseProgress>(path);
        auto& surface = s.At<Engine::ScratchSurface>(path);
        for (float share : c.shares)
            progress.OnProgress.Raise(share);
        const bool done = c.paint ? s.At<Game::MakeAbleSprite>(path).isTaskComplete
                                  : s.At<Game::Erasable>(path).isTaskComplete;
        EXPECT_EQ(done, c.done) << c.name;
        if (!c.done) continue;
        s.game.Seconds(0.6);  // the fade
        const float alpha = s.At<Engine::SpriteRenderer>(path).color.a;
        EXPECT_FLOAT_EQ(alpha, c.paint ? 1.0f : 0.0f) << c.name << ": the picture faded";
        // The shares were raised by hand and scratched nothing, so a surface that is wholly erased
        // or wholly covered shows what completion itself does to it.
        EXPECT_EQ(surface.ErasedShare(), c.paint ? 0.0f : 1.0f)
            << c.name << ": the surface made whole or cleared away";
        if (!c.paint) {
            EXPECT_FALSE(surface.inputEnabled) << c.name;
        }
        // Read after the fade, so anything that completion did to the value is already included.
        // The 0.4 raised next differs from both finishing shares, 0.51 and 0.29, so a handler
        // still listening would show a change.
        const float last =
            c.paint ? s.At<Game::MakeAbleSprite>(path)._progress : s.At<Game::Erasable>(path)._progress;
        progress.OnProgress.Raise(0.4f);
        const float after =
            c.paint ? s.At<Game::MakeAbleSprite>(path)._progress : s.At<Game::Erasable>(path)._progress;
        EXPECT_EQ(after, last) << c.name << ": no longer listening";
    }
}

TEST(Surfaces, ARepeatedSharePlaysNeitherTheParticleNorTheSound) {
    SurfaceLevel s;
    auto& progress = s.At<Engine::EraseProgress>(kDirt);
    auto& bubbles = *s.At<Game::Erasable>(kDirt).PaintParticle;
    struct Step {
        float share;
        bool effects;
    };
    // Each value comes twice in a row: the first is a change and starts both effects, the second
    // equals the last share and starts neither.
    const std::vector<Step> steps = {{0.2f, true}, {0.2f, false}, {0.25f, true}, {0.25f, false}};
    for (size_t i = 0; i < steps.size(); ++i) {
        // Quiet again, so each step shows only what its own share starts.
        bubbles.Stop();
        bubbles.Clear();
        // A sound still running would not be started again, so without this stop the new share
        // 0.25 could count no play and look like a repeat.
        Game::ServiceLocator::Services().Audio().StopSound(Game::AudioType::Drag);
        const int scrubs = s.Plays("Sounds/Scrub");
        progress.OnProgress.Raise(steps[i].share);
        EXPECT_EQ(bubbles.IsPlaying(), steps[i].effects)
            << "share " << i << " (" << steps[i].share << "): the particle";
        EXPECT_EQ(s.Plays("Sounds/Scrub") - scrubs, steps[i].effects ? 1 : 0)
            << "share " << i << ": the sound";
    }
}

TEST(Surfaces, TheScratchingSoundDoesNotRestartWhileItSounds) {
    SurfaceLevel s;
    s.game.Press(s.game.ScreenOf(*s.game.Find(kSponge)));
    s.game.Frames(1);
    // Round the dirt to its left, then along its top edge: new cells every frame, never half of them.
    for (Vector3 p : {Vector3{-2.2f, 1.5f, 0}, Vector3{-2.2f, -0.5f, 0}}) {
        s.game.Move(s.Screen(p));
        s.game.Frames(1);
    }
    const auto& dirt = s.At<Engine::ScratchSurface>(kDirt);
    std::vector<int> scrubsAt;
    for (int frame = 1; frame <= 70; ++frame) {
        // The dirt reaches from -1.3 to 1.3 across and up to -0.3. Seventy frames cover its width
        // at about 0.037 units each, 0.15 below the top edge, so the share grows steadily and
        // remains under the half that would finish the task.
        s.game.Move(s.Screen({-1.3f + 2.6f * static_cast<float>(frame) / 70, -0.45f, 0}));
        s.game.Frames(1);
        if (frame == 30 || frame == 45 || frame == 70) scrubsAt.push_back(s.Plays("Sounds/Scrub"));
    }
    EXPECT_GT(dirt.ErasedShare(), 0.2f);
    EXPECT_FALSE(s.At<Game::Erasable>(kDirt).isTaskComplete);
    // A play that starts on the first frames ends soon after frame 50, so frames 30 and 45 still
    // see one. The next new share starts the second, which is still sounding at frame 70.
    EXPECT_EQ(scrubsAt, (std::vector<int>{1, 1, 2}))
        << "a 0.5 s clip: once in the first 0.45 s, again after it ended";
}

TEST(Surfaces, RubbingTheToolsOverTheSurfacesThroughThePointerFinishesBothSteps) {
    SurfaceLevel s;
    auto& dirt = s.At<Engine::ScratchSurface>(kDirt);
    auto& erasable = s.At<Game::Erasable>(kDirt);
    auto& sponge = s.At<Game::SurfaceStep>(kSponge);
    s.game.Seconds(1);  // the sponge's hop in place

    // A short rub: the share moves, but a release before the dirt is gone reports nothing.
    s.Rub(kSponge, 0.04, [] { return false; });
    const float partly = dirt.ErasedShare();
    EXPECT_GT(partly, 0.05f);
    EXPECT_LT(partly, 0.5f);
    // Exact equality is meant: the handler keeps the share as it was given, without rounding or
    // smoothing.
    EXPECT_EQ(erasable._progress, partly) << "the handler heard the last share";
    s.game.Release();
    s.game.Frames(2);
    EXPECT_TRUE(sponge.canDrag) << "still the player's to rub";
    EXPECT_EQ(s.Level().TaskCount, 0);

    s.Rub(kSponge, 10, [&] { return sponge.isSurfaceDone; });
    EXPECT_TRUE(erasable.isTaskComplete) << "rubbed clean within 10 s";
    EXPECT_GT(dirt.ErasedShare(), 0.5f);
    // The tool is still held when its surface is done, so the slide out and the report are checked
    // after this release.
    s.game.Release();
    s.game.Frames(1);
    EXPECT_FALSE(sponge.canDrag) << "the finished tool takes no more input";
    s.game.Seconds(0.6);
    EXPECT_FLOAT_EQ(sponge.GetTransform().LocalPosition().x, 20) << "slid out";
    s.game.Seconds(0.9);  // reported, and the step changes
    ASSERT_EQ(s.Level().TaskCount, 1);

    auto& sauce = s.At<Engine::ScratchSurface>(kSauce);
    auto& maker = s.At<Game::MakeAbleSprite>(kSauce);
    // Painting runs the same measure backwards: rubbing lowers the erased share from 1, and the
    // task is done once less than 0.3 is left uncovered.
    EXPECT_EQ(sauce.ErasedShare(), 1.0f) << "the sauce starts all erased";
    s.game.Seconds(1);
    s.Rub(kBrush, 20, [&] { return s.At<Game::SurfaceStep>(kBrush).isSurfaceDone; });
    EXPECT_TRUE(maker.isTaskComplete) << "painted within 20 s";
    EXPECT_LT(maker._progress, 0.3f);
    s.game.Release();
    // Covers the slide and the report, which took 0.6 and 0.9 seconds for the sponge, with some
    // time to spare.
    s.game.Seconds(2);
    EXPECT_TRUE(s.Level().IsCompleted()) << "both steps done";
}

}  // namespace
