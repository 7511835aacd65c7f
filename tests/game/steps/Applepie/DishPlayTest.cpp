// Each dish played through the pointer from its first step to the win panel: every step's gesture, the
// part it reports, what the player sees when it is done, then the stars and the next level.

#include <gtest/gtest.h>

#include "tests/game/steps/Applepie/DishScene.h"

namespace Testing {
namespace {

TEST(Dishes, EachPlaysFromTheFirstStepToTheWinPanel) {
    struct Case {
        int level;
        const char* root;
        std::vector<DishStep> (*steps)();
    };
    const Case cases[] = {
        {1, "ApplePie", ApplePieSteps}, {2, "BobaTea", BobaTeaSteps}, {3, "Burger", BurgerSteps}};
    for (const Case& c : cases) {
        DishScene s(c.level);
        ASSERT_TRUE(s.started) << c.root;
        ASSERT_NE(s.Level(), nullptr) << c.root;
        EXPECT_EQ(s.Level()->Owner().Name(), c.root) << "level " << c.level;
        const std::vector<DishStep> steps = c.steps();
        ASSERT_EQ(s.Level()->Steps().size(), steps.size()) << c.root;
        for (size_t i = 0; i < steps.size(); ++i) {
            ASSERT_TRUE(s.ReachStep(static_cast<int>(i))) << c.root << ": " << steps[i].name;
            steps[i].play(s);
            ASSERT_TRUE(s.Until([&s] { return s.Level()->InTransition(); }, 15))
                << c.root << ": " << steps[i].name << ": no part came in";
            s.game.Frames(2);
            EXPECT_TRUE(steps[i].done(s)) << c.root << ": " << steps[i].name;
        }
        EXPECT_TRUE(s.Until([&s] { return s.Active("Canvas/WinPanel"); }, 10))
            << c.root << ": the win panel after the eating scene";
        EXPECT_TRUE(s.Active(std::string(c.root) + "/WinMode")) << c.root;
        EXPECT_EQ(s.game.Settings().GetInt("Level_" + std::to_string(c.level) + "_Stars"), 3) << c.root;
        EXPECT_EQ(s.game.Settings().GetInt(Game::GameConstants::Level), c.level + 1)
            << c.root << ": on to the next";
    }
}

}  // namespace
}  // namespace Testing
