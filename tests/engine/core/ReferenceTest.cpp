// References between objects: remapping on instantiation, safe handles after destruction and scene
// reloads, and what a missing designer reference does to the action that used it.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/EventList.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/data/Prototype.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/time/Sequence.h"
#include "engine/tween/Tween.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace Engine {
namespace {

// Puts object references through a running test game and checks what they lead to. RefHolder is a
// bare set of reference fields, filled from template and scene data or by hand; MissingProbe uses
// a reference that was left empty, and HeartbeatProbe counts updates beside it. The tests get
// their objects by instantiating a template or by name, then advance the game with Frames, because
// destruction waits for the end of a frame and the component callbacks run inside frames. They
// cover binding in a fresh copy, handles whose objects are gone, and the error that an empty
// reference raises.
class RefHolder : public Component {
    ENGINE_COMPONENT(RefHolder, Component)
    static void Describe(TypeBuilder<RefHolder>& t) {
        t.Field("self", &RefHolder::self)
            .Field("partner", &RefHolder::partner)
            .Field("lid", &RefHolder::lid)
            .Field("icon", &RefHolder::icon)
            .Field("crew", &RefHolder::crew);
    }
    Ref<SceneObject> self;
    Ref<RefHolder> partner;
    Ref<Transform> lid;
    // A plain pointer, unlike the Refs around it: the sprite is a shared asset, so copies point at
    // the same one and nothing is rebound.
    const Sprite* icon = nullptr;
    std::vector<Ref<SceneObject>> crew;
};
ENGINE_REGISTER(RefHolder)

struct MissingRecipe {
    ENGINE_RECORD(MissingRecipe)
    static void Describe(TypeBuilder<MissingRecipe>& t) { t.Field("bowl", &MissingRecipe::bowl); }
    // Sits inside a record so that the error has to spell out a path through the list, as in
    // recipes[1].bowl.
    Ref<SceneObject> bowl;
};
ENGINE_REGISTER_RECORD(MissingRecipe)

// Uses its empty `target` (or a recipe's empty bowl) in the action its mode names; `reached` counts the
// code after the use, which must never run.
class MissingProbe : public Component {
    ENGINE_COMPONENT(MissingProbe, Component)
    static void Describe(TypeBuilder<MissingProbe>& t) {
        // The last test looks for these field names in the error line, and Invoke asks for the two
        // methods by these strings, so a rename has to be made in all of those places.
        t.Field("target", &MissingProbe::target)
            .Field("recipes", &MissingProbe::recipes)
            .Method("Poke", &MissingProbe::Poke)
            .Method("PokeRecipe", &MissingProbe::PokeRecipe);
    }
    // Has to stay empty in the scene data as well; a bound target would let Poke reach its
    // increment.
    Ref<SceneObject> target;
    std::vector<MissingRecipe> recipes;
    // Read by OnStart, so the test sets it after the game has started but before the first frame
    // runs.
    std::string mode;
    int reached = 0;
    int lateUpdates = 0;
    EventList calls;

    // Following the empty Ref is what fails, and the name itself is thrown away. The increment is
    // reached only if that failure did not end the action.
    void Poke() {
        (void)target->Name();
        ++reached;
    }
    // Uses index 1 rather than 0, so the error must report the element really used. It relies on
    // OnStart having made two records.
    void PokeRecipe() {
        (void)recipes[1].bowl->Name();
        ++reached;
    }
    Sequence Steps() {
        // Moves the use to a later frame, when the sequence is resumed, so the failure happens
        // outside the OnStart call that started it.
        co_await WaitNextFrame();
        target->SetActive(false);
        ++reached;
    }

    void OnStart() override {
        // Makes sure element 1 exists before PokeRecipe indexes it; a record added here starts
        // with an empty bowl.
        recipes.resize(2);
        if (mode == "sequence") StartSequence(Steps());
        // The short delays in these branches must run out within the frames the test advances, or
        // no error would be logged and the case would fail.
        if (mode == "tween completion") Tween::Delay(0.02f).OnComplete([this] { Poke(); });
        if (mode == "tween update") Tween::Float(0, 1, 0.05f, [this](float) { Poke(); });
        if (mode == "named call") Invoke("Poke", 0.01f);
        if (mode == "named call, record element") Invoke("PokeRecipe", 0.01f);
        // Only registers the listener; OnUpdate fires the list each frame. The error must still
        // name the event listener as the action, not the OnUpdate around it.
        if (mode == "event listener") calls.AddListener([this] { Poke(); });
    }
    void OnUpdate() override {
        if (mode == "OnUpdate") Poke();
        if (mode == "event listener") calls.Invoke();
    }
    // No mode uses the empty reference here, so this count shows whether the component keeps
    // running after its other action failed.
    void OnLateUpdate() override { ++lateUpdates; }
};
ENGINE_REGISTER(MissingProbe)

class HeartbeatProbe : public Component {
    ENGINE_COMPONENT(HeartbeatProbe, Component)
    int beats = 0;
    // Runs on the same object as MissingProbe, so a failure there that cut the frame short would
    // leave this count behind.
    void OnUpdate() override { ++beats; }
};
ENGINE_REGISTER(HeartbeatProbe)

TEST(CoreReferences, InstantiationBindsTemplateReferencesToTheCopyAndKeepsAssets) {
    Testing::TestGame game;
    ASSERT_TRUE(game.Start("CoreEmpty"));
    const Prototype* crate = Resources::Load<Prototype>("Templates/TestRefCrate");
    ASSERT_NE(crate, nullptr);
    const Sprite* apple = Resources::Load<Sprite>("Sprites/TestApple");
    ASSERT_NE(apple, nullptr);
    // Both copies exist before either is checked, so a reference bound to the other copy shows up
    // as a wrong address.
    SceneObject* copies[2] = {game.World().Instantiate(*crate), game.World().Instantiate(*crate)};
    for (int i = 0; i < 2; ++i) {
        SceneObject& root = *copies[i];
        SceneObject& lid = *root.Find("Lid");
        auto& crateHolder = *root.GetComponent<RefHolder>();
        auto& lidHolder = *lid.GetComponent<RefHolder>();
        const std::string name = "copy " + std::to_string(i);
        struct Bound {
            const char* field;
            const Object* actual;
            const Object* expected;
        };
        // Addresses are compared as Object pointers, which lets objects, components and transforms
        // share one table. The expected side comes from the same copy, and crew.at throws on a
        // list that is too short instead of reading past its end.
        const Bound bound[] = {
            {"Crate.self (#id of an object)", crateHolder.self.Get(), &root},
            {"Crate.partner (#id of a component)", crateHolder.partner.Get(), &lidHolder},
            {"Crate.lid (path, bound to the transform)", crateHolder.lid.Get(), &lid.GetTransform()},
            {"Crate.crew[0] (path in a list)", crateHolder.crew.at(0).Get(), &lid},
            {"Crate.crew[1] (#id in a list)", crateHolder.crew.at(1).Get(), &root},
            {"Lid.self (path)", lidHolder.self.Get(), &lid},
            {"Lid.partner (#id of a component on the parent)", lidHolder.partner.Get(), &crateHolder},
        };
        for (const Bound& b : bound)
            EXPECT_EQ(b.actual, b.expected) << name << ": " << b.field;
        EXPECT_EQ(crateHolder.icon, apple) << name << ": an asset reference stays the shared asset";
        EXPECT_EQ(lidHolder.icon, nullptr) << name << ": an unset asset stays null";
    }
    EXPECT_NE(copies[0], copies[1]) << "two copies";
}

TEST(CoreReferences, HandlesReadEmptyAfterDestroyAndAcrossSceneReloads) {
    Testing::TestGame game;
    ASSERT_TRUE(game.Start("CoreRefs"));
    game.Frames(1);
    const Prototype* crate = Resources::Load<Prototype>("Templates/TestRefCrate");
    SceneObject* copy = game.World().Instantiate(*crate);
    // Taken while the copy is alive. After the destruction only these handles may be asked about
    // it, since the raw pointer then dangles.
    Ref<SceneObject> root(copy);
    Ref<RefHolder> lidHolder(copy->Find("Lid")->GetComponent<RefHolder>());
    Ref<Transform> lid(&copy->Find("Lid")->GetTransform());

    game.World().Destroy(*copy);
    EXPECT_TRUE(root && lidHolder && lid) << "destroy waits for the end of the frame";
    game.Frames(1);
    // Holds the answers of a handle as plain values, so that Refs of different types fit in one
    // list. Each call of check therefore has to read the handles again.
    struct Handle {
        const char* name;
        bool alive;
        bool destroyed;
        const void* got;
    };
    auto check = [](const char* when, std::initializer_list<Handle> handles) {
        for (const Handle& h : handles) {
            EXPECT_FALSE(h.alive) << when << ": " << h.name << " reads empty";
            // Tells a handle whose object has gone from one that was never set, which would also
            // read empty.
            EXPECT_TRUE(h.destroyed) << when << ": " << h.name << " knows it was set";
            EXPECT_EQ(h.got, nullptr) << when << ": " << h.name << " Get()";
        }
    };
    check("after destroy", {{"object", bool(root), root.IsDestroyed(), root.Get()},
                            {"component", bool(lidHolder), lidHolder.IsDestroyed(), lidHolder.Get()},
                            {"transform", bool(lid), lid.IsDestroyed(), lid.Get()}});
    // New objects reuse the freed slots; the old handles must not see them.
    for (int i = 0; i < 4; ++i)
        game.World().Instantiate(*crate);
    check("after the slots were reused",
          {{"object", bool(root), root.IsDestroyed(), root.Get()},
           {"component", bool(lidHolder), lidHolder.IsDestroyed(), lidHolder.Get()},
           {"transform", bool(lid), lid.IsDestroyed(), lid.Get()}});

    // A persistent holder keeps handles into the scene across a reload.
    SceneObject& keeper = game.World().CreateObject("Keeper");
    // Must come before the reload, or the keeper would go with the scene and take the handles
    // under test with it.
    game.World().DontDestroyOnLoad(keeper);
    auto& held = keeper.AddComponent<RefHolder>();
    held.self = Ref<SceneObject>(&keeper);
    // These handles point at objects of the scene about to be replaced, while self points at the
    // keeper and serves as the counterexample.
    held.partner = Ref<RefHolder>(game.Find("Lone")->GetComponent<RefHolder>());
    held.crew = {Ref<SceneObject>(game.Find("Shelf")), Ref<SceneObject>(game.Find("Holder"))};
    SceneManager::LoadScene("CoreRefs");
    game.Frames(1);
    // With a new Lone present, an empty partner shows that a handle follows one particular object
    // and not whatever bears its name.
    ASSERT_NE(game.Find("Lone"), nullptr) << "the scene is back";
    check("after the scene reloaded",
          {{"partner", bool(held.partner), held.partner.IsDestroyed(), held.partner.Get()},
           {"crew[0]", bool(held.crew[0]), held.crew[0].IsDestroyed(), held.crew[0].Get()},
           {"crew[1]", bool(held.crew[1]), held.crew[1].IsDestroyed(), held.crew[1].Get()}});
    EXPECT_EQ(held.self.Get(), &keeper) << "a handle to the persistent object itself stays";
    EXPECT_EQ(game.Find("Shelf")->GetComponent<RefHolder>()->partner.Get(),
              game.Find("Lone")->GetComponent<RefHolder>())
        << "the reloaded scene binds its own references afresh";
}

TEST(CoreReferences, MissingReferenceStopsOnlyTheActionThatUsedItAndNamesComponentAndField) {
    struct MissingCase {
        const char* mode;
        const char* field;
        const char* action;
    };
    // The mode picks the branch in MissingProbe; the other two columns are text the error must
    // contain. For a named call the action is the method: the record case runs PokeRecipe, which
    // must report recipes[1].bowl.
    const MissingCase cases[] = {
        {"OnUpdate", "target", "OnUpdate"},
        {"sequence", "target", "sequence"},
        {"tween completion", "target", "tween completion"},
        {"tween update", "target", "tween update"},
        {"named call", "target", "Poke"},
        {"named call, record element", "recipes[1].bowl", "PokeRecipe"},
        {"event listener", "target", "event listener"},
    };
    // Also the expected value of both counters: eight frames must give eight late updates and
    // eight beats, the first frame included.
    constexpr int kFrames = 8;
    for (const MissingCase& c : cases) {
        // Declared before the game, so it is listening during startup and is destroyed after the
        // game. Both are new for each case, which keeps errors and counters from carrying over.
        Testing::LogCapture log;
        Testing::TestGame game;
        ASSERT_TRUE(game.Start("CoreRefs"));
        auto& probe = *game.Find("Holder")->GetComponent<MissingProbe>();
        probe.mode = c.mode;
        game.Frames(kFrames);
        EXPECT_EQ(probe.reached, 0) << c.mode << ": the code after the empty reference never ran";
        EXPECT_EQ(probe.lateUpdates, kFrames) << c.mode << ": the component's other callbacks go on";
        EXPECT_EQ(game.Find("Holder")->GetComponent<HeartbeatProbe>()->beats, kFrames)
            << c.mode << ": the frame goes on for the other components";
        const std::vector<std::string> errors = log.Errors();
        ASSERT_FALSE(errors.empty()) << c.mode << ": an error is logged";
        // Only the first error is examined, because modes such as OnUpdate use the empty reference
        // again in later frames.
        const std::string& line = errors.front();
        EXPECT_NE(line.find(std::string("field '") + c.field + "'"), std::string::npos)
            << c.mode << ": the line names the field: " << line;
        EXPECT_NE(line.find("Holder (MissingProbe)"), std::string::npos)
            << c.mode << ": the line names the object and component: " << line;
        EXPECT_NE(line.find(c.action), std::string::npos)
            << c.mode << ": the line names the action: " << line;
    }
}

}  // namespace
}  // namespace Engine
