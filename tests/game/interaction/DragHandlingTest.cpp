// The shared press, drag and release handling of step objects, through pointer events: feedback only
// while draggable, hints, returns to the start, the drop-slot search, and activation.

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "game/analytics/AnalyticsJournal.h"
#include "game/core/GameConstants.h"
#include "game/interaction/PositionHandler.h"
#include "tests/game/GameTestSupport.h"

namespace {

using namespace Game::GameConstants;

constexpr const char* kStep = "DragLevel/Play/Step1/";

struct DragLevel : Testing::PlayScene {
    DragLevel()
        : Testing::PlayScene({{Game::GameConstants::Level, 9}, {Game::GameConstants::VisibleLevel, 9}}) {
    }  // level 9 is template 10
    std::string P(const char* name) { return std::string(kStep) + name; }
    int Count(const std::vector<std::string>& v, const std::string& x) {
        return static_cast<int>(std::count(v.begin(), v.end(), x));
    }
    int ButtonSounds() { return Count(game.Audio().PlayedClips(), "Sounds/Button"); }
};

TEST(DragHandling, APressWhileNotDraggableGivesNoFeedback) {
    DragLevel s;
    ASSERT_TRUE(s.Active("DragLevel"));
    s.game.Audio().ClearRecords();
    s.game.Device().vibrations.clear();
    s.game.Tap(s.ScreenOf(s.P("Lid")));
    EXPECT_EQ(s.ButtonSounds(), 0);
    EXPECT_TRUE(s.game.Device().vibrations.empty());
    EXPECT_TRUE(s.Active(s.P("LidHint"))) << "hints stay";
}

TEST(DragHandling, ADraggableObjectGivesFeedbackAndReturnsOnEveryRelease) {
    DragLevel s;
    s.game.Seconds(1.2);  // the activation hops are over
    s.game.Audio().ClearRecords();
    s.game.Device().vibrations.clear();
    Engine::SceneObject* knife = s.Find(s.P("Knife"));
    const Engine::Vector3 start = knife->GetTransform().Position();
    s.game.Drag(s.ScreenOf(s.P("Knife")), s.game.ToScreen({-1, -2, 0}), 10);
    EXPECT_EQ(s.ButtonSounds(), 1);
    EXPECT_EQ(s.game.Device().vibrations, std::vector<int>{30});
    EXPECT_TRUE(s.Active(s.P("KnifeHint"))) << "not hideable: the hints stay";
    s.game.Seconds(0.25);
    EXPECT_NEAR(knife->GetTransform().Position().x, start.x, 1e-4f);
    EXPECT_NEAR(knife->GetTransform().Position().y, start.y, 1e-4f);
    EXPECT_NEAR(knife->GetTransform().EulerZ(), 0, 1e-3f) << "tilted back";
}

TEST(DragHandling, TheFirstSlotWithinTheRadiusWinsAndTheRadiusItselfIsNoMatch) {
    DragLevel s;
    s.game.Seconds(1.2);
    // Both slots are within 0.5 of the release point; the one listed first is taken.
    s.game.Drag(s.ScreenOf(s.P("Cup")), s.game.ToScreen({0.25f, -3.05f, 0}), 10);
    EXPECT_TRUE(s.Active(s.P("SlotA")));
    EXPECT_FALSE(s.Active(s.P("SlotB")));
    EXPECT_EQ(s.Find(s.P("Cup"))->GetComponent<Game::PositionHandler>()->TempNo, 0);
    // Released exactly 0.5 from its slot: no match, the fork stays draggable.
    s.game.Drag(s.ScreenOf(s.P("Fork")), s.game.ToScreen({3, -5.0f, 0}), 10);
    EXPECT_FALSE(s.Active(s.P("PlateSlot")));
    auto* fork = s.Find(s.P("Fork"))->GetComponent<Game::PositionHandler>();
    EXPECT_FALSE(fork->IsPosFound());
    EXPECT_NEAR(fork->GetTransform().Position().y, -5.0f, 1e-4f);
}

TEST(DragHandling, ActivationHopsOnceInPlaceAndSendsTheTaskEventATenthOfASecondLater) {
    Testing::ResetGameState();
    Testing::PlayScene s({{Level, 1}, {VisibleLevel, 1}});  // the test level's objects hop at start
    Engine::SceneObject* apple = s.Find("TestLevel/Play/Step1/Apple");
    auto countTask = [] {
        int n = 0;
        for (const auto& e : Game::AnalyticsJournal::Events())
            if (e.path.size() == 3 && e.path[2] == "Apple") ++n;
        return n;
    };
    // The level started two frames ago, 0.02 s: the event comes at 0.1 s.
    EXPECT_EQ(countTask(), 0);
    s.game.Seconds(0.09);
    EXPECT_EQ(countTask(), 1);
    s.game.Seconds(0.4);
    EXPECT_GT(apple->GetTransform().LocalPosition().y, 1.1f) << "in the air";
    s.game.Seconds(0.6);
    EXPECT_NEAR(apple->GetTransform().LocalPosition().y, 1, 1e-5f) << "back in place";
    EXPECT_EQ(countTask(), 1);
}

}  // namespace
