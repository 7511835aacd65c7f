// The lifecycle order every component relies on, across scene loads, template instantiation,
// activation, destruction and scene swaps, driven through the headless game.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/data/Prototype.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "tests/support/TestGame.h"

namespace Engine {
namespace {

// Every callback of every probe, as "label.Event"; frame boundaries as "|N".
std::vector<std::string> lifeLog;
// Code run inside a callback, keyed "label.Event".
std::map<std::string, std::function<void(class LifeProbe&)>> lifeHooks;

// Each overridden callback passes through Run, which writes a line to lifeLog and then runs the
// hook stored under the same "label.Event" key. A test can therefore act from inside one exact
// callback of one probe without a component class of its own.
class LifeProbe : public Component {
    ENGINE_COMPONENT(LifeProbe, Component)
    static void Describe(TypeBuilder<LifeProbe>& t) {
        t.Field("label", &LifeProbe::label)
            .Field("other", &LifeProbe::other)
            .Field("spawn", &LifeProbe::spawn);
    }

    // Serves both as the prefix of log lines and as the first half of the hook key. It must not
    // contain a dot, because WatchedLife takes the text before the first one as the label.
    std::string label;
    // The unload case reads this during teardown to check that another old object can still be
    // reached.
    Ref<LifeProbe> other;
    // Hooks that instantiate it dereference it unchecked, so the probe they are attached to must
    // have it set.
    const Prototype* spawn = nullptr;
    // Counts every OnCreate of any probe since the program started; scene loads never reset it.
    static inline int createdEver = 0;

    // Only appends to the log and looks up no hook, so a hook can call it to mark a moment without
    // triggering itself again.
    void Note(const std::string& what) { lifeLog.push_back(label + "." + what); }

    void OnCreate() override {
        // Raised before the hook runs, so a hook on Create already sees its own probe counted.
        ++createdEver;
        Run("Create");
    }
    void OnEnable() override { Run("Enable"); }
    void OnStart() override { Run("Start"); }
    void OnUpdate() override { Run("Update"); }
    void OnDisable() override { Run("Disable"); }
    void OnDestroy() override { Run("Destroy"); }

private:
    // The event is logged before its hook runs, so whatever the hook causes stands after it in the
    // log: "R1.Update" comes first, then "S.Create" from the template that the hook instantiated.
    void Run(const char* event) {
        Note(event);
        // The function is called in place inside the map. A hook may add other entries, since map
        // insertions keep iterators valid, but it must not erase its own entry or clear the map
        // while it runs.
        if (auto it = lifeHooks.find(label + "." + event); it != lifeHooks.end()) it->second(*this);
    }
};
ENGINE_REGISTER(LifeProbe)

// Probes that also report their late update, with execution orders around the default 0.
class EarlyOrderProbe : public LifeProbe {
    ENGINE_COMPONENT(EarlyOrderProbe, LifeProbe)
    static void Describe(TypeBuilder<EarlyOrderProbe>& t) { t.ExecutionOrder(-10); }
    // Goes straight to Note, so a hook keyed "label.Late" would not be run. LifeProbe itself does
    // not override this callback, so plain probes leave no "Late" line.
    void OnLateUpdate() override { Note("Late"); }
};
ENGINE_REGISTER(EarlyOrderProbe)

class LateOrderProbe : public LifeProbe {
    ENGINE_COMPONENT(LateOrderProbe, LifeProbe)
    static void Describe(TypeBuilder<LateOrderProbe>& t) { t.ExecutionOrder(10); }
    void OnLateUpdate() override { Note("Late"); }
};
ENGINE_REGISTER(LateOrderProbe)

LifeProbe& LifeProbeOn(const std::string& path) {
    // The path must lead to an object that carries a LifeProbe, because the result is handed back
    // as a reference.
    SceneObject* o = World::Current().Find(path);
    EXPECT_NE(o, nullptr) << "no object '" << path << "'";
    return *o->GetComponent<LifeProbe>();
}

// Update hooks fire each frame, so they use this to act in a single one. The numbers agree with
// the "|N" marks: work guarded by frame 1 is expected between "|1" and "|2".
bool IsLifeFrame(uint64_t frame) {
    return Time::FrameCount() == frame;
}

// Starts the scene and runs the frames, marking each frame's start in the log.
void PlayLifecycle(Testing::TestGame& game, const std::string& scene, int frames) {
    // Callbacks of the scene load happen in here, which is why Create and Enable lines stand
    // before "|1". A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(game.Start(scene)) << scene;
    for (int i = 1; i <= frames; ++i) {
        // Pushed before the frame runs, so all that the frame logs, including destroys and scene
        // swaps at its end, stands between this mark and the next.
        lifeLog.push_back("|" + std::to_string(i));
        game.Frames(1);
    }
}

// The log lines of these labels, with the frame marks.
std::vector<std::string> WatchedLife(const std::vector<std::string>& labels) {
    std::vector<std::string> out;
    for (const std::string& line : lifeLog) {
        // Frame marks are kept whatever labels are asked for, so an expected list can also show
        // that a frame passed with nothing to report.
        if (line[0] == '|') {
            out.push_back(line);
            continue;
        }
        // Cuts at the first dot, so "R2.sees:C" belongs to "R2".
        const std::string label = line.substr(0, line.find('.'));
        // Labels must match whole, so asking for "S" does not bring in "SK". A label listed twice
        // would copy its lines twice.
        for (const std::string& l : labels)
            if (l == label) out.push_back(line);
    }
    return out;
}

class CoreLifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        lifeLog.clear();
        lifeHooks.clear();
    }
    // Hooks may hold references to locals of the test body, which are gone by now, so none may
    // stay behind in the global map.
    void TearDown() override { lifeHooks.clear(); }
};

// One row of the table test: arrange installs hooks before the game starts, frames says how long
// to play, and expected is the log filtered by watch, frame marks included. A label that is
// watched but absent from expected must stay silent.
struct LifecycleCase {
    const char* name;
    std::function<void()> arrange;
    int frames;
    std::vector<std::string> watch;
    std::vector<std::string> expected;
};

// The cases all play the same scene in a new game and differ only in hooks, frame count and
// watched labels.
TEST_F(CoreLifecycle, OrderAcrossLoadsActivationInstantiationAndDestruction) {
    const std::vector<LifecycleCase> cases = {
        {"scene load: create then enable per component, every one before any start, start before update",
         [] {},
         1,
         {"R1", "R2", "K", "H", "D", "C", "F"},
         {"R1.Create", "R1.Enable", "R2.Create", "R2.Enable", "K.Create", "K.Enable", "C.Create", "C.Enable",
          "F.Create", "|1", "R1.Start", "R2.Start", "K.Start", "C.Start", "R1.Update", "R2.Update",
          "K.Update", "C.Update"}},
        {"activating an inactive subtree creates and enables inside SetActive, starts in the next start pass",
         [] {
             lifeHooks["R1.Update"] = [](LifeProbe& p) {
                 if (!IsLifeFrame(1)) return;
                 World::Current().Find("Root/Hidden")->SetActive(true);
                 // Marks the moment SetActive returned. Since "R1.activated" is expected after the
                 // H and D lines, their creation and enabling must happen inside the call and not
                 // later in the frame.
                 p.Note("activated");
             };
         },
         2,
         {"R1", "H", "D"},
         {"R1.Create", "R1.Enable", "|1", "R1.Start", "R1.Update", "H.Create", "H.Enable", "D.Create",
          "D.Enable", "R1.activated", "|2", "H.Start", "D.Start", "R1.Update", "H.Update", "D.Update"}},
        {"reactivation enables again without a second create or start",
         [] {
             lifeHooks["R1.Update"] = [](LifeProbe&) {
                 // R1 updates before K, so K is switched off before its turn and logs no update in
                 // frame 2. Switched on again in frame 3, it updates in that same frame because
                 // its start is already behind it.
                 if (IsLifeFrame(2)) World::Current().Find("Root/Kid")->SetActive(false);
                 if (IsLifeFrame(3)) World::Current().Find("Root/Kid")->SetActive(true);
             };
         },
         4,
         {"K"},
         {"K.Create", "K.Enable", "|1", "K.Start", "K.Update", "|2", "K.Disable", "|3", "K.Enable",
          "K.Update", "|4", "K.Update"}},
        {"a disabled component is created with its object and enabled and started only once enabled",
         [] {
             lifeHooks["R1.Update"] = [](LifeProbe&) {
                 // The start pass of frame 1 is over when this runs, so F is enabled at once but
                 // starts in frame 2, just before its first update.
                 if (IsLifeFrame(1)) LifeProbeOn("Off").SetEnabled(true);
             };
         },
         2,
         {"F"},
         {"F.Create", "|1", "F.Enable", "|2", "F.Start", "F.Update"}},
        {"a template instantiated inside an OnStart is started in the same frame",
         [] {
             lifeHooks["R1.Start"] = [](LifeProbe& p) {
                 // The start pass is still running here, so S and SK join its end after K and also
                 // update in frame 1. SH is watched but expected nowhere, so any callback from it
                 // fails the case.
                 World::Current().Instantiate(*p.spawn);
                 p.Note("spawned");
             };
         },
         1,
         {"R1", "K", "S", "SK", "SH"},
         {"R1.Create", "R1.Enable", "K.Create", "K.Enable", "|1", "R1.Start", "S.Create", "S.Enable",
          "SK.Create", "SK.Enable", "R1.spawned", "K.Start", "S.Start", "SK.Start", "R1.Update", "K.Update",
          "S.Update", "SK.Update"}},
        {"a template instantiated in OnUpdate is created and enabled inside the call, started next frame",
         [] {
             lifeHooks["R1.Update"] = [](LifeProbe& p) {
                 if (!IsLifeFrame(1)) return;
                 // The same template made one phase later: the start pass has gone by, so S and SK
                 // first start and update in frame 2.
                 World::Current().Instantiate(*p.spawn);
                 p.Note("spawned");
             };
         },
         2,
         {"R1", "S", "SK", "SH"},
         {"R1.Create", "R1.Enable", "|1", "R1.Start", "R1.Update", "S.Create", "S.Enable", "SK.Create",
          "SK.Enable", "R1.spawned", "|2", "S.Start", "SK.Start", "R1.Update", "S.Update", "SK.Update"}},
        {"a tree change and a component query during the update walk neither skip nor repeat updates",
         [] {
             lifeHooks["R1.Update"] = [](LifeProbe& p) {
                 if (!IsLifeFrame(1)) return;
                 World::Current().Instantiate(*p.spawn, &p.Owner());
                 // Moves Kid behind the newly added S. The walk under way still gives K its turn
                 // in frame 1; the new order shows in frame 2, where S updates before K.
                 World::Current().Find("Root/Kid")->SetSiblingIndex(5);
                 (void)Camera::Main();
             };
         },
         2,
         {"R1", "R2", "K", "C", "S"},
         {"R1.Create", "R1.Enable", "R2.Create", "R2.Enable", "K.Create", "K.Enable", "C.Create",
          "C.Enable",  "|1",        "R1.Start",  "R2.Start",  "K.Start",  "C.Start",  "R1.Update",
          "S.Create",  "S.Enable",  "R2.Update", "K.Update",  "C.Update", "|2",       "S.Start",
          "R1.Update", "R2.Update", "S.Update",  "K.Update",  "C.Update"}},
        {"Destroy is deferred to the end of the frame, OnDisable before OnDestroy",
         [] {
             lifeHooks["R1.Update"] = [](LifeProbe& p) {
                 if (!IsLifeFrame(1)) return;
                 SceneObject* kid = World::Current().Find("Root/Kid");
                 Ref<LifeProbe> probe(kid->GetComponent<LifeProbe>());
                 World::Current().Destroy(*kid);
                 // Both ways of reaching the object, by path and by reference, must still work
                 // right after Destroy. K even gets its update in this frame before it is disabled
                 // and destroyed at the end.
                 if (World::Current().Find("Root/Kid") == kid && probe) p.Note("stillThere");
             };
         },
         2,
         {"R1", "K"},
         {"R1.Create", "R1.Enable", "K.Create", "K.Enable", "|1", "R1.Start", "K.Start", "R1.Update",
          "R1.stillThere", "K.Update", "K.Disable", "K.Destroy", "|2", "R1.Update"}},
        {"destroying a parent disables its whole tree before destroying any of it",
         [] {
             lifeHooks["C.Update"] = [](LifeProbe&) {
                 // H and D were never activated, so destroying the tree above them must log
                 // nothing for either.
                 if (IsLifeFrame(1)) World::Current().Destroy(*World::Current().Find("Root"));
             };
         },
         2,
         {"R1", "R2", "K", "H", "D"},
         {"R1.Create",  "R1.Enable", "R2.Create",  "R2.Enable",  "K.Create",  "K.Enable", "|1",
          "R1.Start",   "R2.Start",  "K.Start",    "R1.Update",  "R2.Update", "K.Update", "R1.Disable",
          "R2.Disable", "K.Disable", "R1.Destroy", "R2.Destroy", "K.Destroy", "|2"}},
        {"scene unload: every old object disabled before any destroyed, and other old objects still alive",
         [] {
             lifeHooks["R1.Update"] = [](LifeProbe&) { SceneManager::LoadScene("CoreEmpty"); };
             // Notes what the probe's reference yields at that moment. It captures nothing and is
             // copied into each hook, so it may go out of scope when arrange returns.
             auto sees = [](LifeProbe& p) {
                 p.Note(std::string("sees:") + (p.other ? p.other->label : "null"));
             };
             lifeHooks["R2.Disable"] = sees;
             lifeHooks["R2.Destroy"] = sees;
             // C is destroyed after K, yet "C.sees:K" is expected: K's OnDestroy has run, but the
             // object can still be read through the reference. F, never enabled, gets its Destroy
             // without a Disable.
             lifeHooks["C.Destroy"] = sees;
         },
         1,
         {"R1", "R2", "K", "C", "F"},
         {"R1.Create",  "R1.Enable",  "R2.Create", "R2.Enable", "K.Create",  "K.Enable",
          "C.Create",   "C.Enable",   "F.Create",  "|1",        "R1.Start",  "R2.Start",
          "K.Start",    "C.Start",    "R1.Update", "R2.Update", "K.Update",  "C.Update",
          "R1.Disable", "R2.Disable", "R2.sees:C", "K.Disable", "C.Disable", "R1.Destroy",
          "R2.Destroy", "R2.sees:C",  "K.Destroy", "C.Destroy", "C.sees:K",  "F.Destroy"}},
    };
    for (const LifecycleCase& c : cases) {
        // The test framework calls SetUp once per test, not per row, so the log and hooks are
        // reset by hand here.
        SetUp();
        c.arrange();
        {
            Testing::TestGame game;
            PlayLifecycle(game, "CoreLifecycle", c.frames);
            // Compared while the game still lives, so callbacks from shutting it down cannot reach
            // the log. EXPECT lets the remaining cases run after a mismatch.
            EXPECT_EQ(WatchedLife(c.watch), c.expected) << c.name;
        }
        lifeHooks.clear();
    }
}

TEST_F(CoreLifecycle, ObjectsMadeWhileTheOldSceneIsTornDownGoWithIt) {
    // An OnDestroy that spawns a template while its scene unloads: the spawn is created, then torn down
    // with the old scene, callbacks and all, before the new scene is built.
    lifeHooks["R1.Update"] = [](LifeProbe&) { SceneManager::LoadScene("CoreEmpty"); };
    lifeHooks["R1.Destroy"] = [](LifeProbe& p) { World::Current().Instantiate(*p.spawn); };
    lifeHooks["S.Enable"] = [](LifeProbe& p) {
        // The probe is passed as a parameter, not captured: a coroutine keeps its parameters,
        // while captures would die with the temporary lambda. "S.sequence" is missing from the
        // expected log, so the sequence must end with its probe before the next frame.
        p.StartSequence([](LifeProbe& self) -> Sequence {
            co_await WaitNextFrame();
            self.Note("sequence");
        }(p));
    };
    Testing::TestGame game;
    // The swap happens at the end of frame 1; the two further frames show that nothing of the
    // spawned objects runs later.
    PlayLifecycle(game, "CoreLifecycle", 3);
    EXPECT_EQ(WatchedLife({"S", "SK"}),
              (std::vector<std::string>{"|1", "S.Create", "S.Enable", "SK.Create", "SK.Enable", "S.Disable",
                                        "SK.Disable", "S.Destroy", "SK.Destroy", "|2", "|3"}))
        << "objects spawned during the unload";
    EXPECT_EQ(game.World().ObjectCount(), 0u) << "the new scene is empty";
}

TEST_F(CoreLifecycle, AWalkOverComponentsMayAddAndDestroyObjects) {
    // Each visited probe adds a new probe, asks how many there are now (which rebuilds the world's list)
    // and destroys itself: the walk visits exactly the probes that were there when it began, and every
    // one of them is still whole while it is visited.
    Testing::TestGame game;
    ASSERT_TRUE(game.Start("CoreEmpty"));
    World& world = game.World();
    for (int i = 0; i < 20; ++i)
        world.CreateObject("P" + std::to_string(i)).AddComponent<LifeProbe>().label = "P" + std::to_string(i);
    std::vector<std::string> visited;
    std::vector<size_t> counts;
    world.ForEach<LifeProbe>([&](LifeProbe& p) {
        visited.push_back(p.label);
        world.CreateObject("New" + p.label).AddComponent<LifeProbe>().label = "New" + p.label;
        // Each visit adds one probe before asking, so the counts climb from 21 on the first visit
        // to 40 on the twentieth.
        counts.push_back(world.ComponentsOf(LifeProbe::StaticType()).size());
        world.Destroy(p.Owner());
    });
    EXPECT_EQ(visited.size(), 20u);
    EXPECT_EQ(counts.back(), 40u) << "destroyed probes stay listed until the frame's destroys";
    EXPECT_EQ(visited.front(), "P0");
    EXPECT_EQ(visited.back(), "P19");
    // Carries out the destroys that the walk only requested.
    game.Frames(1);
    size_t left = 0;
    // New probes add 1 and old ones 100, so a single survivor of the old twenty would give 120 and
    // could not pass for a right count.
    world.ForEach<LifeProbe>([&](LifeProbe& p) { left += p.label.starts_with("New") ? 1 : 100; });
    EXPECT_EQ(left, 20u) << "only the new probes remain";
}

TEST_F(CoreLifecycle, SceneLoadIsDeferredLastRequestWinsAndPersistentObjectsAreUntouched) {
    // Persistence is asked for in OnStart, so it takes effect in frame 1, before the load
    // requested in frame 2.
    lifeHooks["P.Start"] = [](LifeProbe& p) { World::Current().DontDestroyOnLoad(p.Owner()); };
    std::string sceneDuringFrame;
    lifeHooks["LA.Update"] = [&](LifeProbe& p) {
        if (!IsLifeFrame(2)) return;
        SceneManager::LoadScene("CoreSceneB");
        SceneManager::LoadScene("CoreSceneC");
        // Read after both requests, to show that neither changes the active scene within the
        // frame.
        sceneDuringFrame = SceneManager::ActiveSceneName();
        p.Note("asked");
    };
    Testing::TestGame game;
    ASSERT_TRUE(game.Start("CoreSceneA"));
    int loads = 0;
    // Added after Start, so the load of CoreSceneA is not counted.
    game.GetRuntime().Scenes().Loaded().Add([&](const Scene&) { ++loads; });
    game.Frames(1);
    Ref<SceneObject> keeper(game.Find("Keeper"));
    Ref<SceneObject> local(game.Find("Local"));
    const int createdBefore = LifeProbe::createdEver;
    // Drops the lines of loading and of frame 1, leaving only the swap and the frame after it.
    lifeLog.clear();
    game.Frames(1);
    lifeLog.push_back("|next");
    game.Frames(1);

    EXPECT_EQ(sceneDuringFrame, "CoreSceneA") << "the load waits for the end of the frame";
    EXPECT_EQ(SceneManager::ActiveSceneName(), "CoreSceneC") << "the last request wins";
    EXPECT_EQ(loads, 1) << "two requests in one frame make one load";
    // The whole log is compared, unfiltered, so a callback from any unexpected probe fails the
    // test. LC is created before "|next" but started after it: the new scene is built at the end
    // of the old frame.
    EXPECT_EQ(lifeLog, (std::vector<std::string>{"P.Update", "LA.Update", "LA.asked", "LA.Disable",
                                                 "LA.Destroy", "LC.Create", "LC.Enable", "|next", "LC.Start",
                                                 "P.Update", "LC.Update"}))
        << "persistent object untouched, the requested scene built once, the other never";
    EXPECT_TRUE(keeper) << "a persistent object survives the load";
    EXPECT_EQ(game.Find("Keeper"), keeper.Get()) << "the persistent object is found after the load";
    EXPECT_FALSE(local) << "a reference to an object of the old scene reads empty";
    // Only LC may add to the count; building CoreSceneB's probes or creating the persistent one
    // again would raise it further.
    EXPECT_EQ(LifeProbe::createdEver, createdBefore + 1) << "statics keep counting across the load";
}

TEST_F(CoreLifecycle, LowerExecutionOrderRunsFirstInEveryFramePhase) {
    Testing::TestGame game;
    ASSERT_TRUE(game.Start("CoreOrder"));
    game.Frames(1);
    // Removes the callbacks of loading and of the first frame, so the rest is purely the repeated
    // phases.
    lifeLog.clear();
    game.Frames(2);
    const std::vector<std::string> frame = {"early.Update", "plain.Update", "late.Update", "early.Late",
                                            "late.Late"};
    std::vector<std::string> expected = frame;
    // Two frames must give the same sequence twice, which shows that the order holds from frame to
    // frame.
    expected.insert(expected.end(), frame.begin(), frame.end());
    EXPECT_EQ(lifeLog, expected) << "updates and late updates by execution order, then hierarchy order";
}

}  // namespace
}  // namespace Engine
