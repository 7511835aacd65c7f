// The level checker: the shipped levels are clean; each kind of designer mistake is found and named by
// file, object and field.

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "app/LevelChecker.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/TestGame.h"

namespace {

std::vector<LevelProblem> Check(const std::vector<std::filesystem::path>& roots) {
    Engine::RuntimeOptions o;
    o.assetRoots = roots;
    Engine::Log::SetStderrEnabled(false);
    Engine::Runtime runtime(o);
    std::vector<LevelProblem> problems = LevelChecker(runtime.Assets()).CheckAll();
    Engine::Log::SetStderrEnabled(true);
    return problems;
}

TEST(LevelChecker, TheShippedLevelsHaveNoErrors) {
    for (const LevelProblem& p : Check({Testing::TestGame::SourceDir() / "assets"}))
        EXPECT_FALSE(p.error) << p.ToString();
}

// The component of the given type on the object at a path of the test level (names from the root).
nlohmann::json& Component(nlohmann::json& level, std::vector<std::string> path, const std::string& type) {
    nlohmann::json* o = &level["objects"][0];
    for (const std::string& name : path)
        for (auto& child : (*o)["children"])
            if (child["name"] == name) {
                o = &child;
                break;
            }
    for (auto& c : (*o)["components"])
        if (c["$type"] == type) return c;
    throw std::runtime_error("no " + type);
}

TEST(LevelChecker, DesignerMistakesAreNamedByFileObjectAndField) {
    std::ifstream in(Testing::TestGame::TestData() / "GameCore/Levels/Level1.json");
    const nlohmann::json good = nlohmann::json::parse(in);
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> breakIt;
        std::string wantObject, wantField, wantText;
    };
    const Case cases[] = {
        {"a part count that does not add up",
         [](nlohmann::json& l) {
             Component(l, {}, "LevelManager")["levelData"][0]["stepTasks"][1]["partsCount"] = 2;
         },
         "TestLevel", "levelData[0].stepTasks[1].partsCount", "report 1"},
        {"a drop object without a slot",
         [](nlohmann::json& l) {
             Component(l, {"Play", "Step1", "Apple"}, "PositionHandler")["possiblePositions"] =
                 nlohmann::json::array();
         },
         "TestLevel/Play/Step1/Apple", "possiblePositions", "has none"},
        {"a reference into another step",
         [](nlohmann::json& l) {
             Component(l, {"Play", "Step3", "Spoon"}, "ReleaseStep")["Targetbase"] = "#apple";
         },
         "TestLevel/Play/Step3/Spoon", "Targetbase", "of step 0"},
        {"an object nothing makes draggable",
         [](nlohmann::json& l) {
             Component(l, {"Play", "Step2", "Switch"}, "TapStep")["IstoPlayAtStart"] = false;
         },
         "TestLevel/Play/Step2/Switch", "canDrag", "nothing makes this object draggable"},
        {"a root away from the origin",
         [](nlohmann::json& l) {
             l["objects"][0]["position"] = {1, 0};
         },
         "TestLevel", "position", "origin"},
    };
    for (const Case& c : cases) {
        nlohmann::json broken = good;
        c.breakIt(broken);
        Testing::TempDirectory overlay;
        std::filesystem::create_directories(overlay.Path() / "Levels");
        std::ofstream(overlay.Path() / "Levels/Level1.json") << broken.dump(2);
        bool found = false;
        std::string seen;
        for (const LevelProblem& p : Check({overlay.Path(), Testing::TestGame::TestData() / "GameCore",
                                            Testing::TestGame::SourceDir() / "assets"})) {
            if (p.error && p.file == "Levels/Level1.json" && p.object == c.wantObject &&
                p.field == c.wantField && p.message.find(c.wantText) != std::string::npos)
                found = true;
            if (p.error) seen += p.ToString() + "\n";
        }
        EXPECT_TRUE(found) << c.what << "; reported:\n" << seen;
    }
}

TEST(LevelChecker, ASpriteWithoutAPictureIsAWarningThatNamesWhereItIsUsed) {
    std::ifstream in(Testing::TestGame::TestData() / "GameCore/Levels/Level1.json");
    nlohmann::json level = nlohmann::json::parse(in);
    Component(level, {"Play", "Step1", "Apple"}, "SpriteRenderer")["sprite"] = "Sprites/Drawn/Sketch";
    Component(level, {"Play", "Step3", "Spoon"}, "SpriteRenderer")["sprite"] = "Sprites/Drawn/Picture";
    Testing::TempDirectory overlay;
    std::filesystem::create_directories(overlay.Path() / "Levels");
    std::filesystem::create_directories(overlay.Path() / "Sprites/Drawn");
    std::ofstream(overlay.Path() / "Levels/Level1.json") << level.dump(2);
    std::ofstream(overlay.Path() / "Sprites/Drawn/sprites.json") << R"({"Sketch": {"pixelSize": [80, 80]}})";
    std::filesystem::copy_file(Testing::TestGame::SourceDir() / "assets/Sprites/Kitchen/PointingHand.png",
                               overlay.Path() / "Sprites/Drawn/Picture.png");
    std::string seen;
    int sketch = 0, picture = 0;
    for (const LevelProblem& p : Check({overlay.Path(), Testing::TestGame::TestData() / "GameCore",
                                        Testing::TestGame::SourceDir() / "assets"})) {
        if (p.message.find("Sprites/Drawn/Sketch") != std::string::npos) {
            ++sketch;
            EXPECT_FALSE(p.error) << p.ToString();
            EXPECT_EQ(p.file, "Levels/Level1.json");
            EXPECT_EQ(p.object, "TestLevel/Play/Step1/Apple");
            EXPECT_EQ(p.field, "sprite");
        }
        if (p.message.find("Sprites/Drawn/Picture") != std::string::npos) ++picture;
        seen += p.ToString() + "\n";
    }
    EXPECT_EQ(sketch, 1) << seen;
    EXPECT_EQ(picture, 0) << "a sprite with a picture is fine\n" << seen;
}

// The object at a path of a level (names from the root).
nlohmann::json& ObjectAt(nlohmann::json& level, std::vector<std::string> path) {
    nlohmann::json* o = &level["objects"][0];
    for (const std::string& name : path) {
        nlohmann::json* next = nullptr;
        for (auto& child : (*o)["children"])
            if (child["name"] == name) next = &child;
        if (!next) throw std::runtime_error("no object " + name);
        o = next;
    }
    return *o;
}

TEST(LevelChecker, WiringMistakesOfTheDishesAreNamed) {
    const std::filesystem::path assets = Testing::TestGame::SourceDir() / "assets";
    std::ifstream in(assets / "Levels/Level10.json");
    const nlohmann::json fries = nlohmann::json::parse(in);
    const std::string wash = "Fries/Play/WashThePotatoes/Arrive/Basket/";
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&, const std::filesystem::path& overlay)> breakIt;
        std::string wantObject, wantField, wantText;
    };
    const Case cases[] = {
        {"a group that nothing activates (the basket's arrival no longer calls ActivateAll)",
         [](nlohmann::json& l, const auto&) {
             Component(l, {"Play", "WashThePotatoes", "Arrive"}, "AnimationControler")["OnComplet"] =
                 nlohmann::json::array();
         },
         wash + "Potato1", "canDrag", "nothing activates this group"},
        {"a group member that takes a release before the group is activated",
         [](nlohmann::json& l, const auto&) {
             Component(l, {"Play", "WashThePotatoes", "Arrive", "Basket", "Potato2"}, "BoxCollider2D")
                 .erase("$enabled");
         },
         wash + "Potato2", "canDrag", "collider is on before the group is activated"},
        {"a script that jumps to its first slot without one",
         [](nlohmann::json& l, const auto&) {
             Component(l, {"Play", "PickThePotatoes", "Potato1"}, "PositionHandler")["possiblePositions"] =
                 nlohmann::json::array();
         },
         "Fries/Play/PickThePotatoes/Potato1", "possiblePositions", "reads its first slot"},
        {"a Hides entry that is no step script",
         [](nlohmann::json& l, const auto&) {
             ObjectAt(l, {"Play", "PeelThePotato", "OnBoard"})["components"].push_back(
                 {{"$type", "BoxCollider2D"}, {"size", {1, 1}}});
             Component(l, {"Play", "PeelThePotato", "CleanPotato"},
                       "PlacePotattoOnCard")["Hides"] = {"#potOnBoard"};
         },
         "Fries/Play/PeelThePotato/CleanPotato", "Hides[0]", "has no step script"},
        {"an option array shorter than the buttons",
         [](nlohmann::json& l, const auto&) {
             auto& cream = Component(l, {"Play", "AddTheSauce", "SaucePicker"}, "ApplyCream")["cream"];
             cream.erase(cream.size() - 1);
         },
         "Fries/Play/AddTheSauce/SaucePicker", "cream", "has 2 entries for 3 option buttons"},
        {"a handler whose OnComplete reports into itself",
         [](nlohmann::json& l, const auto&) {
             Component(l, {"Play", "AddTheChilli", "ChilliPicker"}, "TaskHendler")["OnComplete"] = {
                 {{"target", "#chilliDone"}, {"method", "CompleteTask"}}};
         },
         "Fries/Play/AddTheChilli/ChilliPicker", "OnComplete", "back into its own handler"},
        {"a handler with an OnComplete shared by two reports",
         [](nlohmann::json& l, const auto&) {
             Component(l, {"Play", "FryTheFries", "Pan", "FriesInPan"}, "friesOnPlate")["taskHendler"] =
                 "#friedDone";
         },
         "Fries/Play/FryTheFries/RawFries", "OnComplete", "runs on each of the 2 reports"},
        {"a looping clip whose event reports",
         [&assets](nlohmann::json&, const std::filesystem::path& overlay) {
             std::ifstream clipIn(assets / "Animations/Fries/Peeled.json");
             nlohmann::json clip = nlohmann::json::parse(clipIn);
             clip["clips"]["Peeled"]["loop"] = true;
             std::filesystem::create_directories(overlay / "Animations/Fries");
             std::ofstream(overlay / "Animations/Fries/Peeled.json") << clip.dump(2);
         },
         "Fries/Play/PeelThePotato/Peeled", "controller", "loops, and its event 'CompleteTask'"},
    };
    for (const Case& c : cases) {
        nlohmann::json broken = fries;
        Testing::TempDirectory overlay;
        c.breakIt(broken, overlay.Path());
        std::filesystem::create_directories(overlay.Path() / "Levels");
        std::ofstream(overlay.Path() / "Levels/Level10.json") << broken.dump(2);
        bool found = false;
        std::string seen;
        for (const LevelProblem& p : Check({overlay.Path(), assets})) {
            if (p.error && p.file == "Levels/Level10.json" && p.object == c.wantObject &&
                p.field == c.wantField && p.message.find(c.wantText) != std::string::npos)
                found = true;
            if (p.error) seen += p.ToString() + "\n";
        }
        EXPECT_TRUE(found) << c.what << "; reported:\n" << seen;
    }
}

}  // namespace
