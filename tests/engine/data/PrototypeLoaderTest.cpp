// Templates through the real loader: every kind of field value arrives in the copy, and broken data is
// refused with a message that says where, leaving nothing behind.

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/EventList.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/data/Prototype.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/TestGame.h"

namespace Engine {
namespace {

// Sends templates through asset loading and checks either the finished copy or the refusal.
// LoaderProbe has a field for each kind of value under test, with LoaderStep as the nested record
// and LoaderFlavour as the enum. The first test instantiates a stored template, compares its
// values and then fires its event. The second writes one broken template per case into a temporary
// overlay folder, starts a game on that folder and expects a null result with a single error line.
// Counts and log capture begin after the game has started, so they measure the load alone.
enum class LoaderFlavour : uint8_t { Sweet, Sour, Bitter };
// The refusal of an unknown name is expected to list these names in this order.
ENGINE_ENUM(LoaderFlavour, Sweet, Sour, Bitter)

struct LoaderStep {
    ENGINE_RECORD(LoaderStep)
    static void Describe(TypeBuilder<LoaderStep>& t) {
        t.Field("name", &LoaderStep::name)
            .Field("seconds", &LoaderStep::seconds)
            .Field("spot", &LoaderStep::spot);
    }
    std::string name;
    // The second entry of steps is expected to keep this default.
    float seconds = 0;
    // Makes the loader bind references inside a record, both directly in first and per element in
    // steps, where the error path reads steps[1].spot.
    Ref<Transform> spot;
};
ENGINE_REGISTER_RECORD(LoaderStep)

class LoaderProbe : public Component {
    ENGINE_COMPONENT(LoaderProbe, Component)
    static void Describe(TypeBuilder<LoaderProbe>& t) {
        // These names are the keys in the template and the names quoted in errors; a key that is
        // not listed, such as colour, is refused. AddScore is listed so that an event can call it
        // by name, while score is left out and changes only through that call.
        t.Field("flag", &LoaderProbe::flag)
            .Field("count", &LoaderProbe::count)
            .Field("speed", &LoaderProbe::speed)
            .Field("title", &LoaderProbe::title)
            .Field("offset", &LoaderProbe::offset)
            .Field("pos", &LoaderProbe::pos)
            .Field("tint", &LoaderProbe::tint)
            .Field("shade", &LoaderProbe::shade)
            .Field("flavour", &LoaderProbe::flavour)
            .Field("lid", &LoaderProbe::lid)
            .Field("partner", &LoaderProbe::partner)
            .Field("spot", &LoaderProbe::spot)
            .Field("icon", &LoaderProbe::icon)
            .Field("values", &LoaderProbe::values)
            .Field("crew", &LoaderProbe::crew)
            .Field("first", &LoaderProbe::first)
            .Field("steps", &LoaderProbe::steps)
            .Field("onDone", &LoaderProbe::onDone)
            .Method("AddScore", &LoaderProbe::AddScore);
    }
    // The defaults written out below differ from the values the first test expects, so a field the
    // loader skipped is noticed: flag goes from false to true, count from 0 to -7, flavour from
    // Sweet to Sour.
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string title;
    Vector2 offset;
    Vector3 pos;
    Color tint;
    Color shade;
    LoaderFlavour flavour = LoaderFlavour::Sweet;
    Ref<SceneObject> lid;
    // Needs a LoaderProbe on the object it names; naming an object without one is a refusal of its
    // own.
    Ref<LoaderProbe> partner;
    // Data names an object, by path or id, and the field receives that object's transform.
    Ref<Transform> spot;
    const Sprite* icon = nullptr;
    std::vector<int> values;
    std::vector<Ref<SceneObject>> crew;
    LoaderStep first;
    std::vector<LoaderStep> steps;
    EventList onDone;
    int score = 0;
    // Adds instead of assigning, so a score of exactly 5 after one Invoke also shows that the call
    // ran once.
    void AddScore(int points) { score += points; }
};
ENGINE_REGISTER(LoaderProbe)

TEST(CorePrototypeLoader, EveryKindOfFieldValueArrivesInTheCopy) {
    Testing::TestGame game;
    ASSERT_TRUE(game.Start("CoreEmpty"));
    const Prototype* kitchen = Resources::Load<Prototype>("Templates/TestLoaderKitchen");
    // Prints the loader's own reason when the template is refused, since the checks below cannot
    // run without it.
    ASSERT_NE(kitchen, nullptr) << game.GetRuntime().Assets().LastError();
    SceneObject& root = *game.World().Instantiate(*kitchen);
    SceneObject& lid = *root.Find("Lid");
    // A const view of the live component, not a snapshot, so the score changed by the event at the
    // end can be read through it.
    const auto& p = *root.GetComponent<LoaderProbe>();
    const auto& lidProbe = *lid.GetComponent<LoaderProbe>();
    const Sprite* apple = Resources::Load<Sprite>("Sprites/TestApple");
    ASSERT_NE(apple, nullptr);

    EXPECT_EQ(root.Name(), "Kitchen") << "object name";
    EXPECT_EQ(root.Tag(), "Station") << "object tag";
    EXPECT_EQ(root.GetTransform().LocalPosition(), (Vector3{1, 2, 3})) << "object position";
    // Compared with a tolerance because an angle can come back slightly rounded.
    EXPECT_NEAR(root.GetTransform().LocalEulerZ(), 30, 1e-4) << "object rotation";
    // The template gives only x and y; z has to become 1, as a zero would flatten the object.
    EXPECT_EQ(root.GetTransform().LocalScale(), (Vector3{2, 3, 1})) << "object scale of two numbers";
    EXPECT_TRUE(p.flag) << "bool";
    EXPECT_EQ(p.count, -7) << "int";
    EXPECT_EQ(p.speed, 2.5f) << "float";
    EXPECT_EQ(p.title, "Soup") << "string";
    EXPECT_EQ(p.offset, (Vector2{0.5f, -1})) << "Vector2 from a list";
    EXPECT_EQ(p.pos, (Vector3{1, 2, 3})) << "Vector3 from an object";
    // A hex channel is divided by 255, so 128 gives about 0.502 and not 0.5.
    EXPECT_EQ(p.tint, (Color{1, 128 / 255.0f, 0, 1})) << "Color from hex";
    EXPECT_EQ(p.shade, (Color{0.1f, 0.2f, 0.3f, 0.4f})) << "Color from a list";
    EXPECT_EQ(p.flavour, LoaderFlavour::Sour) << "enum by name";
    EXPECT_EQ(p.lid.Get(), &lid) << "Ref to an object by id";
    EXPECT_EQ(p.partner.Get(), &lidProbe) << "Ref to a component by id";
    EXPECT_EQ(p.spot.Get(), &lid.GetTransform()) << "Ref to a transform by path";
    EXPECT_EQ(p.icon, apple) << "sprite asset from the folder's catalog";
    EXPECT_EQ(apple->pixelSize, (Vector2{64, 32})) << "the catalog's sprite size";
    EXPECT_EQ(apple->pivot, (Vector2{0.5f, 0})) << "the catalog's sprite pivot";
    EXPECT_EQ(apple->pixelsPerUnit, 64) << "the catalog's pixels per unit";
    EXPECT_EQ(p.values, (std::vector<int>{3, 1, 4})) << "list of ints";
    // Stops the test on a wrong size, because the next lines index into the list.
    ASSERT_EQ(p.crew.size(), 2u) << "list of refs";
    EXPECT_EQ(p.crew[0].Get(), &lid) << "list of refs [0]";
    EXPECT_EQ(p.crew[1].Get(), &root) << "list of refs [1]";
    EXPECT_EQ(p.first.name, "chop") << "record string";
    EXPECT_EQ(p.first.seconds, 1.5f) << "record float";
    EXPECT_EQ(p.first.spot.Get(), &lid.GetTransform()) << "record Ref to the transform of an object id";
    ASSERT_EQ(p.steps.size(), 2u) << "list of records";
    EXPECT_EQ(p.steps[0].name, "boil") << "list of records [0].name";
    EXPECT_EQ(p.steps[0].spot.Get(), &root.GetTransform()) << "list of records [0].spot";
    EXPECT_EQ(p.steps[1].name, "serve") << "list of records [1].name";
    EXPECT_EQ(p.steps[1].seconds, 0) << "list of records [1] keeps defaults";
    // Asks whether the handle was ever set; a null Get alone would not tell unset from destroyed.
    EXPECT_FALSE(p.steps[1].spot.IsSet()) << "list of records [1].spot is unset";
    EXPECT_TRUE(p.IsEnabled()) << "components are enabled by default";
    EXPECT_FALSE(lidProbe.IsEnabled()) << "$enabled false";
    EXPECT_EQ(lidProbe.title, "lid") << "the child's own values";

    // One Invoke runs both calls stored in the template, AddScore with 5 and SetActive on the lid.
    // It comes last because it changes the objects checked above.
    root.GetComponent<LoaderProbe>()->onDone.Invoke();
    EXPECT_EQ(p.score, 5) << "event call with an int argument, on the copy";
    EXPECT_FALSE(lid.ActiveSelf()) << "event call of SetActive(false) on an object of the copy";
}

TEST(CorePrototypeLoader, BrokenTemplatesAreRefusedWithWhereAndWhatAndLeaveNothingBehind) {
    struct BrokenCase {
        const char* name;
        std::string component;  // the root's probe members, or a whole file when it starts with '!'
        // Fragments that must all appear in the one error line; the wording between them is free
        // to change.
        std::vector<std::string> mentions;
    };
    // Hostile nesting: objects 20,000 deep, and an array 100,000 deep in a typed field.
    std::string deepChildren = "!{\"objects\": [";
    // Each step opens one object and one array, and the second loop closes both, so the text stays
    // well formed at 40,002 levels and depth is the only reason to refuse it.
    for (int i = 0; i < 20000; ++i)
        deepChildren += "{\"name\": \"Box\", \"children\": [";
    for (int i = 0; i < 20000; ++i)
        deepChildren += "]}";
    deepChildren += "]}";
    // Has no leading '!', so it is placed inside the probe as the value of a real field. The
    // brackets balance here too.
    const std::string deepArray = "\"values\": " + std::string(100000, '[') + std::string(100000, ']');
    const std::vector<BrokenCase> cases = {
        {"objects nested too deep", deepChildren, {"nested more than 256", "line 1, column"}},
        {"an array nested too deep in a field", deepArray, {"nested more than 256", "line 1, column"}},
        {"a number too large for any number",
         "\n\"speed\": 1e999",
         {"not valid JSON at line 2", "too large"}},
        {"a whole number that does not fit",
         "\"count\": 4294967297",
         {"component 'LoaderProbe'", "field 'count'", "from -2147483648 to 2147483647"}},
        {"a number a float cannot hold",
         "\"speed\": -1e300",
         {"component 'LoaderProbe'", "field 'speed'", "a float can hold"}},
        {"unknown component type",
         "!{\"objects\": [{\"name\": \"Box\", \"children\": [{\"name\": \"Inner\", "
         "\"components\": [{\"$type\": \"NoSuchPart\"}]}]}]}",
         {"object 'Box/Inner'", "unknown component type 'NoSuchPart'"}},
        {"unknown field", "\"colour\": 1", {"object 'Box'", "component 'LoaderProbe'", "no field 'colour'"}},
        {"wrong value type",
         "\"count\": \"three\"",
         {"object 'Box'", "component 'LoaderProbe'", "field 'count'", "whole number"}},
        {"reference to a missing id",
         "\"lid\": \"#missing\"",
         {"object 'Box'", "component 'LoaderProbe'", "field 'lid'", "'missing'"}},
        {"reference to a missing path",
         "\"lid\": \"Box/Nowhere\"",
         {"object 'Box'", "component 'LoaderProbe'", "field 'lid'", "'Box/Nowhere'"}},
        {"component reference to an object without one",
         "\"partner\": \"Box/Inner\"",
         {"component 'LoaderProbe'", "field 'partner'", "has no LoaderProbe"}},
        {"duplicate id",
         "!{\"objects\": [{\"name\": \"Box\", \"id\": \"dup\", \"children\": [{\"name\": \"Inner\", "
         "\"id\": \"dup\"}]}]}",
         {"object 'Box/Inner'", "'dup'", "twice"}},
        {"bad enum name",
         "\"flavour\": \"Salty\"",
         {"component 'LoaderProbe'", "field 'flavour'", "Salty", "Sweet, Sour, Bitter"}},
        {"event with an unknown method",
         "\"onDone\": [{\"target\": \"#box\", \"method\": \"Explode\"}]",
         {"component 'LoaderProbe'", "field 'onDone'", "no method 'Explode'"}},
        {"event argument of the wrong type",
         "\"onDone\": [{\"target\": \"#box\", \"method\": \"AddScore\", "
         "\"arg\": \"five\"}]",
         {"component 'LoaderProbe'", "field 'onDone'", "whole number"}},
        {"nested record field",
         "\"first\": {\"seconds\": \"long\"}",
         {"component 'LoaderProbe'", "field 'first.seconds'", "a number"}},
        {"list element", "\"values\": [1, \"two\"]", {"component 'LoaderProbe'", "field 'values[1]'"}},
        {"reference inside a listed record",
         "\"steps\": [{}, {\"spot\": \"#nope\"}]",
         {"component 'LoaderProbe'", "field 'steps[1].spot'", "'nope'"}},
        {"missing sprite",
         "\"icon\": \"Sprites/NoSuchSprite\"",
         {"component 'LoaderProbe'", "field 'icon'", "NoSuchSprite"}},
        {"not JSON", "!{\"objects\": [", {"not valid JSON", "line 1"}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const BrokenCase& c = cases[i];
        // The index gives each case its own asset path, such as Templates/TestBroken0. Loading
        // uses it without the extension; the file and the error message carry .json.
        const std::string path = "Templates/TestBroken" + std::to_string(i);
        // Declared before the game, so the folder is destroyed after the game that reads from it.
        Testing::TempDirectory overlay;
        std::filesystem::create_directories(overlay.Path() / "Templates");
        {
            // The enclosing block closes the stream, so the whole text is on disk before the game
            // starts.
            std::ofstream out(overlay.Path() / (path + ".json"));
            // A '!' case is written as it stands, without the mark. Other cases become members of
            // a LoaderProbe on an object Box with id box and a child Inner, which is what #box and
            // Box/Inner in the table refer to.
            if (c.component[0] == '!')
                out << c.component.substr(1);
            else
                out << "{\"objects\": [{\"name\": \"Box\", \"id\": \"box\", \"components\": [{\"$type\": "
                       "\"LoaderProbe\", "
                    << c.component << "}], \"children\": [{\"name\": \"Inner\"}]}]}";
        }
        Testing::TestGameOptions options;
        options.overlay = overlay.Path();
        Testing::TestGame game(options);
        ASSERT_TRUE(game.Start("CoreEmpty"));
        // Both counts are taken once the game is up, so its own objects are part of the baseline.
        // The second is kept by Object itself and can reveal something that was created but never
        // reached the world.
        const size_t objects = game.World().ObjectCount();
        const size_t live = Object::LiveCount();
        // Starts after the game, so that a message from startup cannot upset the count of exactly
        // one error.
        Testing::LogCapture log;

        EXPECT_EQ(Resources::Load<Prototype>(path), nullptr) << c.name << ": nothing to instantiate";
        EXPECT_EQ(game.World().ObjectCount(), objects) << c.name << ": nothing in the scene";
        EXPECT_EQ(Object::LiveCount(), live) << c.name << ": nothing left alive";
        const std::vector<std::string> errors = log.Errors();
        // Must hold before front is called, which is undefined on an empty list.
        ASSERT_EQ(errors.size(), 1u) << c.name << ": one error line";
        const std::string& line = errors.front();
        EXPECT_NE(line.find(path + ".json"), std::string::npos) << c.name << ": names the file: " << line;
        for (const std::string& m : c.mentions)
            EXPECT_NE(line.find(m), std::string::npos) << c.name << ": mentions " << m << ": " << line;
        // A second request must fail again without a new log line, so the total stays at one
        // however often a broken template is asked for.
        EXPECT_EQ(Resources::Load<Prototype>(path), nullptr) << c.name << ": still refused";
        EXPECT_EQ(log.Errors().size(), 1u) << c.name << ": reported once";
    }
}

}  // namespace
}  // namespace Engine
