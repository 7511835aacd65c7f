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

// Runs the level checker over the given asset roots and returns its findings by value, so they
// outlive the runtime that is destroyed on return. The order of the roots matters: the tests below
// put a temporary overlay first and the shipped assets last, and count on a file in an earlier
// root hiding the one with the same relative path in a later root.
std::vector<LevelProblem> Check(const std::vector<std::filesystem::path>& roots) {
    Engine::RuntimeOptions o;
    o.assetRoots = roots;
    // Silenced before the runtime is built, so that neither start-up nor the broken data of a case
    // fills the test output. The findings come back as the return value, not through the log.
    Engine::Log::SetStderrEnabled(false);
    Engine::Runtime runtime(o);
    std::vector<LevelProblem> problems = LevelChecker(runtime.Assets()).CheckAll();
    Engine::Log::SetStderrEnabled(true);
    return problems;
}

TEST(LevelChecker, TheShippedLevelsHaveNoErrors) {
    // Only errors fail the test; a warning about a shipped level passes here. A failing level
    // prints its own finding, and the loop goes on to the rest, so one run lists them all.
    for (const LevelProblem& p : Check({Testing::TestGame::SourceDir() / "assets"}))
        EXPECT_FALSE(p.error) << p.ToString();
}

// The component of the given type on the object at a path of the test level (names from the root).
nlohmann::json& Component(nlohmann::json& level, std::vector<std::string> path, const std::string& type) {
    // The path is relative to the first root object, which is not named in it. An empty path
    // therefore means the root itself, as in the cases that edit the LevelManager's step table.
    nlohmann::json* o = &level["objects"][0];
    for (const std::string& name : path)
        for (auto& child : (*o)["children"])
            if (child["name"] == name) {
                // Each match moves one level down, and the break makes the first child with that
                // name win. The inner loop still walks the old parent's children at this point, so
                // without the break a later sibling of the same name would replace the match.
                o = &child;
                break;
            }
    // Returns a reference into the caller's document, not a copy, so an assignment to the result
    // edits the level itself. If an object has two components of the same type, the first in the
    // list is the one returned.
    for (auto& c : (*o)["components"])
        if (c["$type"] == type) return c;
    // Throwing makes a case fail loudly when the template no longer has the object or component it
    // wants to edit. Otherwise the case would go on with a level that was never broken.
    throw std::runtime_error("no " + type);
}

// Each case takes a level that is good apart from one edit, lays it over the test data, and
// demands an error with the exact file, object path and field, plus a piece of the message.
// Matching only a piece lets the wording around it change without touching the test.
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
             // The count of the second step goes up to 2 while its objects are left alone, so the
             // message has to say that they report 1. Field paths count from zero, which is why
             // the second step is stepTasks[1].
             Component(l, {}, "LevelManager")["levelData"][0]["stepTasks"][1]["partsCount"] = 2;
         },
         "TestLevel", "levelData[0].stepTasks[1].partsCount", "report 1"},
        {"a drop object without a slot",
         [](nlohmann::json& l) {
             // An explicit empty array keeps the field in the data as a list with nothing in it,
             // which is the mistake meant here; a missing or null field would be a different one.
             Component(l, {"Play", "Step1", "Apple"}, "PositionHandler")["possiblePositions"] =
                 nlohmann::json::array();
         },
         "TestLevel/Play/Step1/Apple", "possiblePositions", "has none"},
        {"a reference into another step",
         [](nlohmann::json& l) {
             // The apple lives under Step1, and the spoon that now refers to it under Step3. The
             // message counts steps from zero, so the object named Step1 belongs to step 0.
             Component(l, {"Play", "Step3", "Spoon"}, "ReleaseStep")["Targetbase"] = "#apple";
         },
         "TestLevel/Play/Step3/Spoon", "Targetbase", "of step 0"},
        {"an object nothing makes draggable",
         [](nlohmann::json& l) {
             // The field that is edited and the field that is reported differ. With
             // IstoPlayAtStart off, the consequence is that nothing lets the player drag the
             // switch, and the checker names canDrag, where that consequence shows.
             Component(l, {"Play", "Step2", "Switch"}, "TapStep")["IstoPlayAtStart"] = false;
         },
         "TestLevel/Play/Step2/Switch", "canDrag", "nothing makes this object draggable"},
        {"two steps that share a group",
         [](nlohmann::json& l) {
             // The third entry now points at the first step's group, so two steps claim Step1. The
             // finding is expected on the later entry, index 2, while the message gives the
             // group's full path.
             Component(l, {}, "LevelManager")["levelData"][0]["stepTasks"][2]["LevelParts"] = "#step1";
         },
         "TestLevel", "levelData[0].stepTasks[2].LevelParts",
         "2 steps share the group 'TestLevel/Play/Step1'"},
        {"a step group scaled to nothing",
         [](nlohmann::json& l) {
             // Scale belongs to the object and not to a component, so the Component helper cannot
             // reach it and the step is found by walking the children. A zero on the y axis alone
             // is enough: the group then has no area left to show or touch.
             for (auto& child : l["objects"][0]["children"])
                 if (child["name"] == "Play")
                     for (auto& step : child["children"])
                         if (step["name"] == "Step2") step["scale"] = {1, 0, 1};
         },
         "TestLevel/Play/Step2", "scale", "scaled to nothing: nothing of step 1"},
        {"a root away from the origin",
         [](nlohmann::json& l) {
             l["objects"][0]["position"] = {1, 0};
         },
         "TestLevel", "position", "origin"},
    };
    for (const Case& c : cases) {
        // Copied from the good level each time, so a case never carries the edit of the case
        // before it and the reported error can only come from its own change.
        nlohmann::json broken = good;
        c.breakIt(broken);
        // A new overlay for each case, for the same reason: no file written by an earlier case is
        // left among the roots.
        Testing::TempDirectory overlay;
        std::filesystem::create_directories(overlay.Path() / "Levels");
        // The stream is a temporary that is destroyed at the end of this statement, which flushes
        // and closes the file. Check opens the level right afterwards and has to find it complete.
        // The folder is made first because opening a stream does not create missing directories.
        std::ofstream(overlay.Path() / "Levels/Level1.json") << broken.dump(2);
        bool found = false;
        std::string seen;
        for (const LevelProblem& p : Check({overlay.Path(), Testing::TestGame::TestData() / "GameCore",
                                            Testing::TestGame::SourceDir() / "assets"})) {
            // All parts have to match on one and the same finding. A right message on the wrong
            // object, or the right field reported only as a warning, does not count.
            if (p.error && p.file == "Levels/Level1.json" && p.object == c.wantObject &&
                p.field == c.wantField && p.message.find(c.wantText) != std::string::npos)
                found = true;
            // Collects the errors that were reported, matching or not, so a failed case shows what
            // the checker said instead of the expected text.
            if (p.error) seen += p.ToString() + "\n";
        }
        EXPECT_TRUE(found) << c.what << "; reported:\n" << seen;
    }
}

TEST(LevelChecker, WiringThatNoCodeProvidesIsNamed) {
    // The burger's template, broken one way at a time: data that must preset what no code does, a script
    // that must hide itself, a handler whose binding must run once, a looping clip that reports, and
    // arrays the scripts index together.
    std::ifstream in(Testing::TestGame::SourceDir() / "assets/Levels/Level4.json");
    const nlohmann::json good = nlohmann::json::parse(in);
    // Paths of three steps of the burger level, as the Component helper takes them. The expected
    // object paths below start with the root's name as well, which these leave out.
    const std::vector<std::string> grind = {"Play", "GrindTheMeat"}, fry = {"Play", "FryThePatties"},
                                   shape = {"Play", "ShapeThePatties"};
    // Takes the step by value, so adding a name changes only the copy and grind, fry and shape can
    // be used again. For example, at(grind, "Handle") gives Play, GrindTheMeat, Handle.
    auto at = [](std::vector<std::string> step, const std::string& name) {
        step.push_back(name);
        return step;
    };
    // The last two members have defaults, so a case that breaks only the level leaves them out.
    // Where they are set, breakIt may do nothing, because the mistake then sits in the animation
    // file and not in the level.
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> breakIt;
        std::string wantObject, wantField, wantText;
        // A clip file laid over the shipped one, if any.
        std::string clipPath = "", clip = "";
    };
    const std::string root = "Burger/Play/";
    const Case cases[] = {
        {"a handle nothing makes draggable",
         [&](nlohmann::json& l) { Component(l, at(grind, "Handle"), "Hendel")["canDrag"] = false; },
         root + "GrindTheMeat/Handle", "canDrag", "no code makes this object draggable"},
        {"a patty press whose collider starts off",
         [&](nlohmann::json& l) {
             // The edit is on the collider component, but the expected field is the boxCollider2D
             // of the script that needs it: the press can only be touched once something switches
             // that collider on.
             Component(l, at(shape, "BoardMeat1"), "BoxCollider2D")["$enabled"] = false;
         },
         root + "ShapeThePatties/BoardMeat1", "boxCollider2D", "no code switches this object's collider on"},
        {"a lid script that does not hide its own object",
         [&](nlohmann::json& l) { Component(l, at(grind, "OpenLid"), "Cap_Open")["Open_Cap"] = "#lid"; },
         root + "GrindTheMeat/OpenLid", "Open_Cap", "never switches its own input off"},
        {"a handler that lights the stove on every frying report",
         [&](nlohmann::json& l) {
             // The oil bottle is redirected to the knob's handler, yet the finding belongs to the
             // knob, whose OnComplete would now run on each of 4 reports instead of once. Edited
             // object and reported object differ on purpose.
             Component(l, at(fry, "OilBottle"), "OilBotal")["taskHendler"] = "#knobHandler";
         },
         root + "FryThePatties/KnobOff", "OnComplete", "runs on each of the 4 reports"},
        {"a handler bound to its own report",
         [&](nlohmann::json& l) {
             // The new binding makes the handler's completion call CompleteTask on the same
             // handler, so a report would lead straight back into another one. It is appended,
             // which leaves the shipped bindings in place.
             Component(l, at(fry, "KnobOff"), "TaskHendler")["OnComplete"].push_back(
                 {{"target", "#knobHandler"}, {"method", "CompleteTask"}});
         },
         root + "FryThePatties/KnobOff", "OnComplete", "calls CompleteTask back into its own handler"},
        {"shape sprites without their renderers",
         [&](nlohmann::json& l) {
             // Removing the first sprite leaves the list of shapes one shorter than the list of
             // renderers it is paired with. The scripts pair them by index, so a difference in
             // length is already the mistake, whichever entry is gone.
             Component(l, at(shape, "ShapePicker"), "BtnsPlayAbles")["shapes"][1]["Shape"].erase(0);
         },
         root + "ShapeThePatties/ShapePicker", "shapes[1].Shape", "index for index"},
        {"a tray with fewer patties than pours",
         [&](nlohmann::json& l) { Component(l, at(fry, "OilBottle"), "OilBotal")["Trey_Petty"].erase(2); },
         root + "FryThePatties/OilBottle", "Trey_Petty", "needs 3 tray patties"},
        {"a collider switched around an action that belongs to no step script",
         [&](nlohmann::json& l) {
             nlohmann::json& stove = Component(l, at(fry, "Stove"), "SpriteRenderer");
             (void)stove;
             // Walks down to the stove by hand because a component has to be added, and the
             // Component helper returns a single component and not the list that holds them. The
             // collider gets the id stoveBox so that the reference made next has something to
             // resolve to.
             for (auto& step : l["objects"][0]["children"][0]["children"])
                 if (step["name"] == "FryThePatties")
                     for (auto& o : step["children"])
                         if (o["name"] == "Stove")
                             o["components"].push_back({{"$type", "BoxCollider2D"}, {"$id", "stoveBox"}});
             // The braces make a list with one entry, which is why the finding names Hides[0]. The
             // entry points at a real collider, so the complaint has to be about the missing step
             // script and not about an unknown id.
             Component(l, at(fry, "OilBottle"), "OilBotal")["Hides"] = {"#stoveBox"};
         },
         root + "FryThePatties/OilBottle", "Hides[0]", "has no step script"},
        {"a beating clip that loops", [](nlohmann::json&) {}, root + "SeasonTheMeat/Beating", "controller",
         "its event calls 'Animation_Complete' on every pass", "Animations/Burger/Beat.json", "Beat"},
    };
    for (const Case& c : cases) {
        nlohmann::json broken = good;
        c.breakIt(broken);
        Testing::TempDirectory overlay;
        std::filesystem::create_directories(overlay.Path() / "Levels");
        std::ofstream(overlay.Path() / "Levels/Level4.json") << broken.dump(2);
        // Starts from the shipped animation file and changes only the loop flag, so the clip keeps
        // its event. Played once, the clip calls Animation_Complete once; looping, it would call
        // it on every pass, and each call is a further report.
        if (!c.clipPath.empty()) {
            std::ifstream clipIn(Testing::TestGame::SourceDir() / "assets" / c.clipPath);
            nlohmann::json controller = nlohmann::json::parse(clipIn);
            controller["clips"][c.clip]["loop"] = true;
            std::filesystem::create_directories((overlay.Path() / c.clipPath).parent_path());
            std::ofstream(overlay.Path() / c.clipPath) << controller.dump(2);
        }
        bool found = false;
        std::string seen;
        for (const LevelProblem& p : Check({overlay.Path(), Testing::TestGame::SourceDir() / "assets"})) {
            if (p.error && p.file == "Levels/Level4.json" && p.object == c.wantObject &&
                p.field == c.wantField && p.message.find(c.wantText) != std::string::npos)
                found = true;
            if (p.error) seen += p.ToString() + "\n";
        }
        EXPECT_TRUE(found) << c.what << "; reported:\n" << seen;
    }
}

// Two sprites are set up as opposites. Sketch has a catalog entry with a size but no image file,
// and Picture has an image file but no entry in that catalog. Only the first may be mentioned, as
// a warning and on the object that uses it.
TEST(LevelChecker, ASpriteWithoutAPictureIsAWarningThatNamesWhereItIsUsed) {
    std::ifstream in(Testing::TestGame::TestData() / "GameCore/Levels/Level1.json");
    nlohmann::json level = nlohmann::json::parse(in);
    Component(level, {"Play", "Step1", "Apple"}, "SpriteRenderer")["sprite"] = "Sprites/Drawn/Sketch";
    Component(level, {"Play", "Step3", "Spoon"}, "SpriteRenderer")["sprite"] = "Sprites/Drawn/Picture";
    Testing::TempDirectory overlay;
    std::filesystem::create_directories(overlay.Path() / "Levels");
    // Both folders have to exist before the files are written: copy_file throws when its target
    // folder is missing, and a stream would fail without a word.
    std::filesystem::create_directories(overlay.Path() / "Sprites/Drawn");
    std::ofstream(overlay.Path() / "Levels/Level1.json") << level.dump(2);
    std::ofstream(overlay.Path() / "Sprites/Drawn/sprites.json") << R"({"Sketch": {"pixelSize": [80, 80]}})";
    // Any shipped image would do here, since the test asks only whether a picture exists under the
    // name the spoon refers to, not what it shows.
    std::filesystem::copy_file(Testing::TestGame::SourceDir() / "assets/Sprites/Kitchen/PointingHand.png",
                               overlay.Path() / "Sprites/Drawn/Picture.png");
    std::string seen;
    // Counted instead of flagged, so that a warning given twice for the same use fails the test
    // just as a missing one does.
    int sketch = 0, picture = 0;
    for (const LevelProblem& p : Check({overlay.Path(), Testing::TestGame::TestData() / "GameCore",
                                        Testing::TestGame::SourceDir() / "assets"})) {
        // Searches the message alone, whatever file or object the finding is on. A stray mention
        // elsewhere would thus be counted too, and the expectations inside would say where it came
        // from.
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
    // Finds an object itself, where Component finds one of its components. The cases need it to
    // add to an object's component list. The path again starts below the root, and the result is a
    // reference into the level.
    nlohmann::json* o = &level["objects"][0];
    for (const std::string& name : path) {
        // Reset for every name, so a name without a match is noticed at its own level and the
        // exception tells which part of the path was wrong. With two children of the same name,
        // the later one is taken.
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
    // Here breakIt also receives the overlay's path, so a case can write further files, such as a
    // changed animation, beside the level it edits. Cases that need only the level ignore the
    // second argument.
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&, const std::filesystem::path& overlay)> breakIt;
        std::string wantObject, wantField, wantText;
    };
    const Case cases[] = {
        {"a group that nothing activates (the basket's arrival no longer calls ActivateAll)",
         [](nlohmann::json& l, const auto&) {
             // The basket's arrival animation is what activates the potatoes. With its calls
             // emptied, the finding is expected on Potato1, a member of the group left waiting,
             // and not on the animation that was edited.
             Component(l, {"Play", "WashThePotatoes", "Arrive"}, "AnimationControler")["OnComplet"] =
                 nlohmann::json::array();
         },
         wash + "Potato1", "canDrag", "nothing activates this group"},
        {"a group member that takes a release before the group is activated",
         [](nlohmann::json& l, const auto&) {
             // Removes the flag that keeps the collider off at the start. Without the flag the
             // collider counts as on, so this potato could take a release before its group is
             // activated.
             Component(l, {"Play", "WashThePotatoes", "Arrive", "Basket", "Potato2"}, "BoxCollider2D")
                 .erase("$enabled");
         },
         wash + "Potato2", "canDrag", "collider is on before the group is activated"},
        {"a script that jumps to its first slot without one",
         [](nlohmann::json& l, const auto&) {
             // The same edit as for the apple in the test level, but a different text is expected.
             // This object's script goes straight to its first slot, so the message has to speak
             // of reading that slot.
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
             // Drops the last entry, which takes the list from 3 to 2 while the picker keeps its 3
             // option buttons. The third button would then have no entry to pick.
             auto& cream = Component(l, {"Play", "AddTheSauce", "SaucePicker"}, "ApplyCream")["cream"];
             cream.erase(cream.size() - 1);
         },
         "Fries/Play/AddTheSauce/SaucePicker", "cream", "has 2 entries for 3 option buttons"},
        {"a handler whose OnComplete reports into itself",
         [](nlohmann::json& l, const auto&) {
             Component(l, {"Play", "AddTheChilli", "ChilliPicker"}, "TaskHendler")["OnComplete"] = {
                 {{"target", "#chilliDone"}, {"method", "CompleteTask"}}};
         },
         "Fries/Play/AddTheChilli/ChilliPicker", "OnComplete", "its own CompleteTask"},
        {"a handler with an OnComplete shared by two reports",
         [](nlohmann::json& l, const auto&) {
             // Sends a second script's report through a handler that already serves another one.
             // The handler's bindings would then run once for each report, so the finding is on
             // the handler's object, RawFries, and not on the fries in the pan.
             Component(l, {"Play", "FryTheFries", "Pan", "FriesInPan"}, "friesOnPlate")["taskHendler"] =
                 "#friedDone";
         },
         "Fries/Play/FryTheFries/RawFries", "OnComplete", "its OnComplete runs on each of their reports"},
        {"a looping clip whose event reports",
         [&assets](nlohmann::json&, const std::filesystem::path& overlay) {
             // Leaves the level untouched and writes a looping copy of the clip into the overlay.
             // The folder is created here, as the loop below makes only the one for levels.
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
        // The overlay has to exist before breakIt runs, because a case may already write into it.
        Testing::TempDirectory overlay;
        c.breakIt(broken, overlay.Path());
        std::filesystem::create_directories(overlay.Path() / "Levels");
        std::ofstream(overlay.Path() / "Levels/Level10.json") << broken.dump(2);
        bool found = false;
        std::string seen;
        for (const LevelProblem& p : Check({overlay.Path(), assets})) {
            // The shared handler is a warning; the others are errors.
            if (p.file == "Levels/Level10.json" && p.object == c.wantObject && p.field == c.wantField &&
                p.message.find(c.wantText) != std::string::npos)
                found = true;
            // Warnings are collected too, since one of the cases expects a warning. Findings on
            // other files are left out to keep the failure text short.
            if (p.file == "Levels/Level10.json") seen += p.ToString() + "\n";
        }
        EXPECT_TRUE(found) << c.what << "; reported:\n" << seen;
    }
}

}  // namespace

namespace {

// The component of the given type on the object with this id in a shipped template.
nlohmann::json& ComponentById(nlohmann::json& o, const std::string& id, const std::string& type) {
    // Searches depth first for the id. An object that has the id but not the wanted component does
    // not end the search; its children are tried next.
    if (o.value("id", "") == id && o.contains("components"))
        for (auto& c : o["components"])
            if (c["$type"] == type) return c;
    // A leaf that does not match reports failure by throwing, and the caller one level up takes
    // that as "not in this branch".
    if (!o.contains("children")) throw std::runtime_error("no " + type + " on #" + id);
    for (auto& child : o["children"])
        try {
            // The first branch that returns wins. Only runtime_error is swallowed, which is what
            // this helper throws; the JSON library's own exceptions are not of that type and so
            // still reach the test when the data has the wrong shape.
            return ComponentById(child, id, type);
        } catch (const std::runtime_error&) {
        }
    throw std::runtime_error("no " + type + " on #" + id);
}

TEST(LevelChecker, StepScriptWiringMistakesAreNamedByFileObjectAndField) {
    // Cases state whether an error or a warning is expected, with error as the default. A case
    // that brings extra files has to spell out that flag as well, because the members are filled
    // in order.
    struct Case {
        const char* what;
        int templateNumber;
        std::function<void(nlohmann::json&)> breakIt;
        std::string wantObject, wantField, wantText;
        bool error = true;
        // Extra files of the overlay: path, contents.
        std::vector<std::pair<std::string, std::string>> files = {};
    };
    // The return type is written out because a deduced one would drop the reference and hand back
    // a copy of the root, while the edits have to land in the level that is saved.
    const auto root = [](nlohmann::json& l) -> nlohmann::json& { return l["objects"][0]; };
    const Case cases[] = {
        {"a Hides entry that is no step script", 6,
         [&](nlohmann::json& l) {
             // The fridge does carry a TaskHendler, as a later case shows, but that does not make
             // it a step script, so naming it in Hides is still a mistake.
             ComponentById(root(l), "cookie1", "CookiesForChocalate")["Hides"][0] = "#fridge";
         },
         "Cookies/Play/ChocolateCookies/Cookie1", "Hides[0]", "no step script"},
        {"others switched off and never on again", 6,
         [&](nlohmann::json& l) {
             // The animation on the dipped cookie is edited, but the finding is on Cookie1. Its
             // Hides list switches others off, and the removed call was what switched them on
             // again.
             auto& calls = ComponentById(root(l), "dipped1", "AnimationControler")["OnComplet"];
             calls.erase(1);  // the cookie's ActivateAll
         },
         "Cookies/Play/ChocolateCookies/Cookie1", "Hides", "nothing switches them on again"},
        {"an array shorter than the slots it is indexed by", 6,
         [&](nlohmann::json& l) {
             // Index 5 is the sixth and last position. The spoon has 6 slots and reads one
             // position for each, so 5 remain for 6 reads.
             ComponentById(root(l), "spoon", "AddCreamShape")["PlacementPositions"].erase(5);
         },
         "Cookies/Play/FillTheMoulds/Spoon", "PlacementPositions",
         "reads 6 entries of it (one per slot), but it has 5"},
        {"an array shorter than the script reads", 6,
         [&](nlohmann::json& l) {
             ComponentById(root(l), "spoon", "AddCreamShape")["CreamOnBowlPositions"].erase(0);
         },
         "Cookies/Play/FillTheMoulds/Spoon", "CreamOnBowlPositions", "but it has 5"},
        {"local distances from a point under another parent", 7,
         [&](nlohmann::json& l) {
             // The script compares local positions, which are measured from each object's parent.
             // Two points under different parents have no common origin, so such a distance would
             // mean nothing.
             ComponentById(root(l), "beanSpoon", "PositionHandler")["DistanceOjb"] = "#beansOnSpoon";
         },
         "Coffee/Play/RoastTheBeans/BeanSpoon", "DistanceOjb", "must have the same parent"},
        {"a group member not active at start", 7,
         [&](nlohmann::json& l) { ComponentById(root(l), "cherry3", "GetCoffe")["istoshowEvent"] = false; },
         "Coffee/Play/PickTheCherries/Cherry3", "istoshowEvent", "must be activated at start"},
        {"a report bound back to its own handler", 6,
         [&](nlohmann::json& l) {
             // The handler's completion calls its own CompleteTask, which completes it again, and
             // so on without an end. The binding is written as raw JSON text to look as it does in
             // a level file.
             ComponentById(root(l), "fridge", "TaskHendler")["OnComplete"] = nlohmann::json::parse(
                 R"([{"target": "#fridge", "method": "CompleteTask", "component": "TaskHendler"}])");
         },
         "Cookies/Play/OpenTheFridge/Fridge", "OnComplete", "would never end"},
        {"a handler with bindings that several scripts report through", 7,
         [&](nlohmann::json& l) { ComponentById(root(l), "lid", "RemoveCap")["taskHendler"] = "#lidInHand"; },
         "Coffee/Play/GrindTheBeans/LidInHand", "OnComplete", "2 scripts report through this TaskHendler",
         false},
        {"a script that reports nothing itself, its report not wired", 3,
         [&](nlohmann::json& l) {
             // Another animation takes the place of the one that reported for this step. As the
             // step's scripts report nothing themselves, the step is left without a report, and
             // the finding is on the root object's part count, not on the animator.
             ComponentById(root(l), "colourMix", "Animator")["controller"] = "Animations/Cake/Baking";
         },
         "Cake", "levelData[0].stepTasks[2].partsCount", "BottelColors report nothing themselves"},
        {"a looping clip whose event reports",
         3,
         [](nlohmann::json&) {},
         "Cake/Play/ColourTheCream/ColourMix",
         "controller",
         "must not loop",
         true,
         {{"Animations/Cake/Colouring.json",
           R"({"states": [{"name": "Colour", "clip": "Colour", "loop": true}], "clips": {"Colour": {"duration": 1,
               "events": [{"time": 1, "method": "CompleteTask"}]}}})"}}},
        {"a bowl with fewer soup levels than the ladle pours", 17,
         [&](nlohmann::json& l) {
             // Leaves 2 soup levels for the 3 the ladle reads, one entry short.
             ComponentById(root(l), "ladle", "AddingSoupInBowl")["SoupInBowl"].erase(2);
         },
         "MushroomSoup/Play/LadleTheSoup/Ladle", "SoupInBowl", "reads 3 entries of it, but it has 2"},
        {"an egg with fewer crack shapes than taps", 18,
         [&](nlohmann::json& l) { ComponentById(root(l), "egg", "BreakTheEgg")["EggBrokenShape"].erase(4); },
         "EggNoodles/Play/CrackTheEgg/EggSpot/Egg", "EggBrokenShape", "reads 5 entries of it, but it has 4"},
        {"an egg placed away from its parent's origin", 18,
         [&](nlohmann::json& l) {
             // Position is a field of the object, so ComponentById cannot help. The walk is held
             // in a std::function because a lambda has no name to call itself by.
             std::function<void(nlohmann::json&)> move = [&](nlohmann::json& o) {
                 if (o.value("id", "") == "egg") o["position"] = {0.3, 0};
                 if (o.contains("children"))
                     for (auto& child : o["children"])
                         move(child);
             };
             move(root(l));
         },
         "EggNoodles/Play/CrackTheEgg/EggSpot/Egg", "position", "puts its object back at local (0, 0, 0)"},
        {"fewer egg clips than the eggs cracked", 19,
         [&](nlohmann::json& l) { ComponentById(root(l), "eggs", "AddEgg")["TotalCount"] = 2; },
         "Pasta/Play/MakeTheDough/Eggs", "EggAnimations",
         "3 eggs are cracked (TotalCount + 1), but it has 2 clips"},
        {"a cutter whose PositionHandler has no slot to hide", 20,
         [&](nlohmann::json& l) {
             ComponentById(root(l), "cutter", "PositionHandler")["possiblePositions"] =
                 nlohmann::json::array();
         },
         "Pizza/Play/CutThePizza/Cutter", "possiblePositions", "reads its first slot"},
        {"a Shows entry that is no step script", 19,
         [&](nlohmann::json& l) {
             // Gives the board a collider with an id of its own, so that the Shows entry set below
             // resolves to something real and only the missing step script is left to complain
             // about.
             for (auto& step : root(l)["children"][0]["children"])
                 if (step["name"] == "FinishThePasta")
                     for (auto& o : step["children"])
                         if (o["name"] == "Board")
                             o["components"].push_back(
                                 {{"$type", "BoxCollider2D"}, {"$id", "boardCollider"}, {"size", {1, 1}}});
             ComponentById(root(l), "tomato", "PlaceVagitable")["Shows"] = {"#boardCollider"};
         },
         "Pasta/Play/FinishThePasta/Tomato", "Shows[0]", "has no step script"},
        {"a script that reports nothing, with no report wired in its place", 18,
         [&](nlohmann::json& l) {
             // Addresses the object by position and not by name, so reordering the children in the
             // template changes what this case edits. The child's index is 7 while the finding
             // names step 5: the order of the children is not the order of the steps.
             auto& components = root(l)["children"][0]["children"][7]["children"][1]["components"];
             for (size_t i = 0; i < components.size(); ++i)
                 if (components[i]["$type"] == "TaskHendler") components.erase(i);
         },
         "EggNoodles", "levelData[0].stepTasks[5].partsCount", "its scripts and entry points report 0"},
    };
    for (const Case& c : cases) {
        const std::string file = "Levels/Level" + std::to_string(c.templateNumber) + ".json";
        std::ifstream in(Testing::TestGame::SourceDir() / "assets" / file);
        nlohmann::json level = nlohmann::json::parse(in);
        c.breakIt(level);
        Testing::TempDirectory overlay;
        std::filesystem::create_directories(overlay.Path() / "Levels");
        std::ofstream(overlay.Path() / file) << level.dump(2);
        // Extra files go into the same overlay as the level. In the one case that has them, the
        // clip lasts 1 second and calls CompleteTask at second 1, so with looping on, each pass
        // would report again.
        for (const auto& [path, text] : c.files) {
            std::filesystem::create_directories((overlay.Path() / path).parent_path());
            std::ofstream(overlay.Path() / path) << text;
        }
        bool found = false;
        std::string seen;
        for (const LevelProblem& p : Check({overlay.Path(), Testing::TestGame::SourceDir() / "assets"})) {
            // Compares the severity as well, so a finding that turns from a warning into an error,
            // or the other way round, fails its case even when its text is unchanged.
            if (p.error == c.error && p.file == file && p.object == c.wantObject && p.field == c.wantField &&
                p.message.find(c.wantText) != std::string::npos)
                found = true;
            if (p.file == file) seen += p.ToString() + "\n";
        }
        EXPECT_TRUE(found) << c.what << "; reported:\n" << seen;
    }
}

TEST(LevelChecker, MistakesInTheHotPotAndIceCreamDataAreNamed) {
    struct Case {
        const char* what;
        int templateNumber;
        std::function<void(nlohmann::json&)> breakIt;
        std::string wantObject, wantField, wantText;
    };
    const auto root = [](nlohmann::json& l) -> nlohmann::json& { return l["objects"][0]; };
    const Case cases[] = {
        {"a knife with fewer mask positions than cuts", 11,
         [&](nlohmann::json& l) {
             // Removes the fourth mask position, leaving 3 for a knife that makes 4 cuts.
             ComponentById(root(l), "cutKnife", "CuttingAnim")["MaskPositions"].erase(3);
         },
         "HotPot/Play/SliceTheCarrot/Knife", "MaskPositions", "has 3 entries for 4 cuts"},
        {"a report bound to the mixer's press", 12,
         [&](nlohmann::json& l) {
             // Binds a part's report to the press of the mixer. A press is only the start of the
             // work and can happen more than once, so it must not count as a finished part.
             ComponentById(root(l), "coldPlate", "MixCream")["EventOnPress"] = nlohmann::json::parse(
                 R"([{"target": "#handler", "method": "CompleteTask", "component": "TaskHendler"}])");
         },
         "IceCream/Play/MixTheCream/ColdPlate", "EventOnPress", "reports a part"},
        {"a banana with only its unpeeled shape", 12,
         [&](nlohmann::json& l) { ComponentById(root(l), "banana", "bananaPil")["BananaShapes"].erase(1); },
         "IceCream/Play/PeelTheBanana/Banana", "BananaShapes", "2"},
    };
    for (const Case& c : cases) {
        const std::string file = "Levels/Level" + std::to_string(c.templateNumber) + ".json";
        std::ifstream in(Testing::TestGame::SourceDir() / "assets" / file);
        nlohmann::json level = nlohmann::json::parse(in);
        c.breakIt(level);
        Testing::TempDirectory overlay;
        std::filesystem::create_directories(overlay.Path() / "Levels");
        std::ofstream(overlay.Path() / file) << level.dump(2);
        bool found = false;
        std::string seen;
        for (const LevelProblem& p : Check({overlay.Path(), Testing::TestGame::SourceDir() / "assets"})) {
            if (p.error && p.file == file && p.object == c.wantObject && p.field == c.wantField &&
                p.message.find(c.wantText) != std::string::npos)
                found = true;
            if (p.file == file) seen += p.ToString() + "\n";
        }
        EXPECT_TRUE(found) << c.what << "; reported:\n" << seen;
    }
}

// Covers files that the levels depend on. Each case replaces one whole file in the overlay, and
// the checker has to turn the failed load into an error that gives the cause.
TEST(LevelChecker, FilesAroundTheLevelsThatCannotLoadAreErrorsWithTheirCause) {
    struct Case {
        const char* what;
        const char* file;
        const char* text;
        std::string wantFile, wantText;
    };
    // The file reported is not always the broken one. A broken sprite catalog is reported on the
    // level that uses it, with the catalog's path in the message, while a broken scene or build
    // list is reported on itself. The build list is valid JSON of the wrong shape, so its message
    // states the expected form instead of a parse error.
    const Case cases[] = {
        {"a broken sprite catalog", "Sprites/ApplePie/sprites.json", "{\"FlourBox\": ", "Levels/Level1.json",
         "(Sprites/ApplePie/sprites.json: not valid JSON at line 1"},
        {"a broken scene of the build", "Scenes/Loading.json", "{\"objects\": [", "Scenes/Loading.json",
         "not valid JSON at line 1"},
        {"a broken build list", "Scenes/BuildSettings.json", "{\"scenes\": 5}", "Scenes/BuildSettings.json",
         "expected {\"scenes\""},
    };
    for (const Case& c : cases) {
        Testing::TempDirectory overlay;
        const std::filesystem::path file = overlay.Path() / c.file;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << c.text;
        std::string seen;
        bool found = false;
        for (const LevelProblem& p : Check({overlay.Path(), Testing::TestGame::SourceDir() / "assets"})) {
            if (!p.error) continue;
            seen += p.ToString() + "\n";
            if (p.file == c.wantFile && p.message.find(c.wantText) != std::string::npos) {
                found = true;
                // The finding already carries the file in its own field, so the message must not
                // repeat it. For the catalog case this means that the message may name the catalog
                // but not the level.
                EXPECT_EQ(p.message.find(c.wantFile), std::string::npos)
                    << c.what << ": the file is named once";
            }
        }
        EXPECT_TRUE(found) << c.what << "; reported:\n" << seen;
    }
}

}  // namespace

TEST(LevelChecker, ThePopcornAndSaladTemplatesShortArraysAndReportsAreNamed) {
    // The two templates broken one way at a time: arrays shorter than the scripts index, and a watering
    // can whose template lets its clip report while the can reports too.
    struct Case {
        // Here a case gives the path and type of the component, and breakIt receives that
        // component directly instead of the whole level.
        const char* what;
        const char* file;
        std::vector<std::string> object;
        const char* type;
        std::function<void(nlohmann::json&)> breakIt;
        std::string wantObject, wantField, wantText;
    };
    // The numbers in the expected texts follow from one edit each: 3 husk leaves against a
    // TotalCount of 4, or 4 knife positions against a TotalCut of 5. For the watering can, the
    // flag lets the can report beside the plants' clip, so the step gets 2 reports.
    const std::vector<Case> cases = {
        {"a seed bag with two seeds",
         "Levels/Level21.json",
         {"Play", "SowTheSeeds", "SeedBag"},
         "AddSeed",
         [](nlohmann::json& c) { c["targetItem"].erase(2); },
         "PopCorn/Play/SowTheSeeds/SeedBag",
         "targetItem",
         ""},
        {"butter with one rest position",
         "Levels/Level21.json",
         {"Play", "FillTheMachine", "Butter"},
         "butterCube",
         [](nlohmann::json& c) { c["TargetPos"].erase(1); },
         "PopCorn/Play/FillTheMachine/Butter",
         "TargetPos",
         ""},
        {"fewer husk leaves than TotalCount",
         "Levels/Level21.json",
         {"Play", "HarvestTheCorn", "Husks"},
         "RemoveLeaf",
         [](nlohmann::json& c) { c["TotalCount"] = 4; },
         "PopCorn/Play/HarvestTheCorn/Husks",
         "AllBooks",
         "3 leaves, but TotalCount opens 4"},
        {"a watering can that reports beside the plants' clip",
         "Levels/Level21.json",
         {"Play", "WaterTheSeeds", "WateringCan"},
         "PutWaterOnSeed",
         [](nlohmann::json& c) { c["isToShowCornAnim"] = false; },
         "PopCorn",
         "levelData[0].stepTasks[2].partsCount",
         "report 2"},
        {"husk leaves that nothing opens",
         "Levels/Level21.json",
         {"Play", "HarvestTheCorn"},
         "TaskHendler",
         [](nlohmann::json& c) { c["OnComplete"] = nlohmann::json::array(); },
         "PopCorn/Play/HarvestTheCorn/Husks",
         "ActiveLeaf",
         "nothing calls its ActiveLeaf"},
        {"a blender clip without its end",
         "Levels/Level22.json",
         {"Play", "BlendTheDressing", "Jar"},
         "Animator",
         [](nlohmann::json& c) { c["controller"] = "Animations/Salad/Eating"; },
         "Salad/Play/BlendTheDressing/Jar",
         "OnComplete",
         "nothing calls its OnComplete"},
        {"a knife with fewer positions than cuts",
         "Levels/Level22.json",
         {"Play", "CutTheCucumber", "Cutter"},
         "CuttingWithMask",
         [](nlohmann::json& c) { c["TotalCut"] = 5; },
         "Salad/Play/CutTheCucumber/Cutter",
         "KnifePositions",
         "4 positions for 5 cuts"},
        {"a knife with no position for its single cut",
         "Levels/Level22.json",
         {"Play", "CutTheCucumber", "Cutter"},
         "CuttingWithMask",
         [](nlohmann::json& c) {
             // A TotalCut of 0 still means one cut, as the expected text shows with "0 positions
             // for 1 cuts". An empty list is therefore one position short, not a match for zero.
             c["TotalCut"] = 0;
             c["MaskPositions"] = nlohmann::json::array();
         },
         "Salad/Play/CutTheCucumber/Cutter",
         "MaskPositions",
         "0 positions for 1 cuts"},
    };
    for (const Case& c : cases) {
        std::ifstream in(Testing::TestGame::SourceDir() / "assets" / c.file);
        nlohmann::json broken = nlohmann::json::parse(in);
        // The component is looked up before anything is written, so a path or type that the
        // template lacks ends the test with an exception.
        c.breakIt(Component(broken, c.object, c.type));
        Testing::TempDirectory overlay;
        std::filesystem::create_directories(overlay.Path() / "Levels");
        std::ofstream(overlay.Path() / c.file) << broken.dump(2);
        bool found = false;
        std::string seen;
        for (const LevelProblem& p : Check({overlay.Path(), Testing::TestGame::SourceDir() / "assets"})) {
            if (p.error && p.file == c.file && p.object == c.wantObject && p.field == c.wantField &&
                p.message.find(c.wantText) != std::string::npos)
                found = true;
            if (p.error) seen += p.ToString() + "\n";
        }
        EXPECT_TRUE(found) << c.what << "; reported:\n" << seen;
    }
}

TEST(LevelChecker, ListsShorterThanTheirCountsAndSlotsWithoutTheirMarkerAreNamed) {
    struct Case {
        const char* what;
        int templateNumber;
        std::function<void(nlohmann::json&)> breakIt;
        std::string wantObject, wantField, wantText;
    };
    const auto root = [](nlohmann::json& l) -> nlohmann::json& { return l["objects"][0]; };
    // The hole's components, found by its object's id.
    const auto holeComponents = [](nlohmann::json& o, const std::string& id) -> nlohmann::json& {
        // Returns a pointer so that null can stand for "not in this branch" and the search can go
        // on with the next child, where ComponentById uses exceptions for the same purpose. An
        // object with the id has to exist in the template.
        std::function<nlohmann::json*(nlohmann::json&)> find = [&](nlohmann::json& n) -> nlohmann::json* {
            // Gives the whole component list, because the case removes a component altogether
            // instead of changing a field of one.
            if (n.value("id", "") == id) return &n["components"];
            if (n.contains("children"))
                for (auto& child : n["children"])
                    if (nlohmann::json* found = find(child)) return found;
            return nullptr;
        };
        return *find(o);
    };
    // Index and count have to be read together. hole3 is the third slot, so the finding names
    // possiblePositions[2]; erasing entry 4 leaves 4 roll stages for 5 presses; erasing entry 3
    // leaves 3 falling pieces for 4 cuts. The last case removes the TotalCut key itself, so the
    // field counts as not set instead of as zero.
    const Case cases[] = {
        {"a slot of the dispenser without its fill marker", 2,
         [&](nlohmann::json& l) { holeComponents(root(l), "hole3").erase(1); },
         "Tokoyami/Play/FillTheHoles/Dispenser", "possiblePositions[2]", "has no ItemsCheck"},
        {"fewer stages of the roll than presses", 24,
         [&](nlohmann::json& l) { ComponentById(root(l), "mat", "RoolIt")["RoolSprites"].erase(4); },
         "Sushi/Play/RollTheMat/Mat", "RoolSprites", "has 4 entries, but each of the 5 presses"},
        {"fewer falling pieces than cuts", 24,
         [&](nlohmann::json& l) { ComponentById(root(l), "roll", "SushiCutting")["CutPices"].erase(3); },
         "Sushi/Play/CutTheRoll/Roll", "CutPices", "has 3 entries, but the knife makes 4 cuts"},
        {"a number of cuts left unset", 24,
         [&](nlohmann::json& l) { ComponentById(root(l), "roll", "SushiCutting").erase("TotalCut"); },
         "Sushi/Play/CutTheRoll/Roll", "TotalCut", "is not set"},
    };
    for (const Case& c : cases) {
        const std::string file = "Levels/Level" + std::to_string(c.templateNumber) + ".json";
        std::ifstream in(Testing::TestGame::SourceDir() / "assets" / file);
        nlohmann::json level = nlohmann::json::parse(in);
        c.breakIt(level);
        Testing::TempDirectory overlay;
        std::filesystem::create_directories(overlay.Path() / "Levels");
        // Written under the same relative path it was read from, which is what makes it take the
        // place of the shipped template. The same string is then compared with the file of each
        // finding.
        std::ofstream(overlay.Path() / file) << level.dump(2);
        bool found = false;
        std::string seen;
        for (const LevelProblem& p : Check({overlay.Path(), Testing::TestGame::SourceDir() / "assets"})) {
            if (p.error && p.file == file && p.object == c.wantObject && p.field == c.wantField &&
                p.message.find(c.wantText) != std::string::npos)
                found = true;
            if (p.file == file) seen += p.ToString() + "\n";
        }
        EXPECT_TRUE(found) << c.what << "; reported:\n" << seen;
    }
}
