// The fries through the pointer: each potato picked jumps into the basket and reports its own part when
// it lands, the watching character cheering only meanwhile; the washing runs once, after the last potato
// whatever the order, and every potato is activated by the basket's arrival; the potato put on the
// board takes no second press (it is at scale 0 with its collider on); the option pickers replace the
// shown variant on another choice, stay within their arrays, and their Next button reports once however
// often it is tapped.

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TaskHendler.h"
#include "game/steps/Fries/ApplyCream.h"
#include "game/steps/Fries/PutPotattoInWater.h"
#include "game/steps/Fries/collectPatato.h"
#include "tests/game/steps/FishLevel/StepSkip.h"

namespace Testing {
namespace {

constexpr int kFriesLevel = 9;
const std::string kFries = "Fries/Play/";

TEST(Fries, EachPotatoReportsWhenItLandsInTheBasket) {
    DishScene s(kFriesLevel);
    ASSERT_TRUE(s.ReachStep(0));
    const int before = s.reports;
    for (int i = 1; i <= 3; ++i) {
        const std::string potato = kFries + "PickThePotatoes/Potato" + std::to_string(i);
        auto& script = s.Get<Game::collectPatato>(potato);
        s.Tap(potato);
        s.game.Frames(1);
        EXPECT_TRUE(script.CapibaraAnim->GetBool("isItemPicked"))
            << "potato " << i << ": the character cheers";
        s.game.Seconds(0.8);
        EXPECT_EQ(s.reports, before + i - 1) << "potato " << i << ": still in the air";
        s.game.Seconds(0.3);
        EXPECT_EQ(s.reports, before + i) << "potato " << i << ": landed";
        EXPECT_FALSE(script.CapibaraAnim->GetBool("isItemPicked")) << "potato " << i << ": calm again";
        EXPECT_TRUE(s.Active(kFries + "PickThePotatoes/Basket/Spot" + std::to_string(i))) << "potato " << i;
        EXPECT_EQ(script.GetTransform().LocalScale().x, 0) << "potato " << i;
    }
}

TEST(Fries, TheWashingRunsOnceAfterTheLastPotatoWhateverTheOrder) {
    const int orders[][3] = {{1, 2, 3}, {3, 1, 2}, {2, 3, 1}};
    for (const auto& order : orders) {
        const std::string name =
            "order " + std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]);
        DishScene s(kFriesLevel);
        ASSERT_TRUE(SkipToStep(s, 2)) << name;
        const std::string basket = kFries + "WashThePotatoes/Arrive/Basket/";
        const std::string water = kFries + "WashThePotatoes/Sink/Dirty";
        const int before = s.reports;
        for (int k = 0; k < 3; ++k) {
            const std::string potato = basket + "Potato" + std::to_string(order[k]);
            s.DragOnto(potato, kFries + "WashThePotatoes/Sink/Water");
            s.game.Frames(2);
            EXPECT_FALSE(s.Get<Engine::BoxCollider2D>(potato).IsEnabled()) << name << ", potato " << k + 1;
            EXPECT_TRUE(s.Active(kFries + "WashThePotatoes/Sink/InWater" + std::to_string(order[k])))
                << name << ", potato " << k + 1;
            if (k < 2) {
                s.game.Seconds(1);
                EXPECT_EQ(s.Get<Engine::SpriteRenderer>(water).color.a, 0) << name << ": no washing yet";
            }
        }
        s.game.Seconds(3);
        EXPECT_GT(s.Get<Engine::SpriteRenderer>(water).color.a, 0.5f) << name << ": the water turns dirty";
        EXPECT_EQ(s.reports, before) << name << ": the washing takes 5 s";
        s.game.Seconds(3);
        EXPECT_EQ(s.reports, before + 1) << name << ": one part for the group";
        EXPECT_TRUE(s.Find(kFries + "WashThePotatoes/Washed").ActiveSelf())
            << name << ": the washed potatoes";
        s.game.Seconds(2);
        EXPECT_EQ(s.reports, before + 1) << name << ": and only one";
    }
}

TEST(Fries, TheBasketsArrivalActivatesEveryPotatoOfTheGroup) {
    // ActivateAll (from the basket's arrival) makes every potato of the group draggable at once.
    DishScene s(kFriesLevel);
    ASSERT_TRUE(SkipToStep(s, 2));
    for (int i = 1; i <= 3; ++i) {
        auto& potato = s.Get<Game::PutPotattoInWater>(kFries + "WashThePotatoes/Arrive/Basket/Potato" +
                                                      std::to_string(i));
        EXPECT_TRUE(potato.canDrag && potato.boxCollider2D->IsEnabled()) << "potato " << i << " activated";
    }
}

TEST(Fries, ThePotatoPutOnTheBoardTakesNoMorePressesThoughItsColliderStaysOn) {
    // It only shrinks to nothing: an object at scale 0 is hit by no press.
    DishScene s(kFriesLevel);
    ASSERT_TRUE(SkipToStep(s, 3));
    const std::string potato = kFries + "PeelThePotato/CleanPotato";
    LevelReports reports(s);
    const Engine::Vector2 at = s.ScreenOf(potato);
    s.game.Tap(at);
    s.game.Frames(2);
    EXPECT_EQ(reports.count, 1) << "the tap puts it on the board";
    EXPECT_TRUE(s.Get<Engine::BoxCollider2D>(potato).IsEnabled()) << "its collider is left on";
    EXPECT_TRUE(s.Active(kFries + "PeelThePotato/OnBoard"));
    s.game.Tap(at);
    s.game.Frames(2);
    EXPECT_EQ(reports.count, 1) << "a second tap where it was reaches nothing";
}

// Counts the reports through a picker's own task handler.
struct PickerReports {
    int count = 0;
    PickerReports(DishScene& s, const std::string& handlerObject) {
        s.Get<Game::TaskHendler>(handlerObject).OnComplete.AddListener([this] { ++count; });
    }
};

TEST(Fries, TheNextButtonReportsOnceHoweverOftenItIsTapped) {
    DishScene s(kFriesLevel);
    ASSERT_TRUE(SkipToStep(s, 7));
    const std::string ui = kFries + "AddTheChilli/PickerCanvas/";
    PickerReports reports(s, kFries + "AddTheChilli/ChilliPicker");
    EXPECT_FALSE(s.Active(ui + "Next")) << "no Next before a choice";
    s.Tap(ui + "Option2");
    s.game.Frames(2);
    ASSERT_TRUE(s.Active(ui + "Next"));
    s.Tap(ui + "Next");
    s.Tap(ui + "Next");
    s.game.Frames(1);
    s.Tap(ui + "Next");
    s.game.Frames(2);
    EXPECT_EQ(reports.count, 1) << "one completion for the showing of Next";
}

TEST(Fries, TheSaucePickerShowsTheLatestChoiceAndStaysWithinItsArrays) {
    DishScene s(kFriesLevel);
    ASSERT_TRUE(SkipToStep(s, 8));
    const std::string ui = kFries + "AddTheSauce/PickerCanvas/";
    auto& picker = s.Get<Game::ApplyCream>(kFries + "AddTheSauce/SaucePicker");
    for (int option : {2, 0}) {
        s.Tap(ui + "Option" + std::to_string(option + 1));
        s.game.Frames(2);
        EXPECT_EQ(picker.creamShape->sprite, picker.cream[static_cast<size_t>(option)])
            << "option " << option;
        EXPECT_EQ(picker.BotalShape->sprite, picker.Botal[static_cast<size_t>(option)])
            << "option " << option;
        EXPECT_EQ(picker.BotalCapShape->sprite, picker.BotalCap[static_cast<size_t>(option)])
            << "option " << option;
        EXPECT_TRUE(picker.itemAnimation->ActiveSelf()) << "option " << option;
        EXPECT_NEAR(picker.itemAnimation->GetComponent<Engine::Animator>()->CurrentStateNormalizedTime(),
                    0.03, 0.03)
            << "option " << option << ": the squeeze starts from its beginning";
        s.game.Seconds(1);
    }
    picker.ApplayFunction(7);
    EXPECT_EQ(picker.creamShape->sprite, picker.cream[0]) << "an option past the arrays changes no picture";
}

}  // namespace
}  // namespace Testing
