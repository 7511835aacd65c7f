/*
 * Checks level templates as data, without playing them, and collects each mistake as a
 * LevelProblem with its file, object path and field. CheckAll loads the levels and scenes from the
 * asset database and hands each level to CheckTemplate. That first verifies the root and its
 * LevelManager, then compares each step's part count with what the scripts under the step's group
 * report, and then runs the wiring and picture passes over the whole template. The passes read the
 * type descriptions, the reference fixups and the event lists, and each keeps its own bookkeeping.
 */
#include "app/LevelChecker.h"

#include <algorithm>
#include <functional>
#include <map>
#include <regex>
#include <set>

#include <fmt/format.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Prototype.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/FieldInfo.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/Sprite.h"
#include "game/behaviours/ITemsOptions.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/TaskHendler.h"
#include "game/interaction/InputsHandler.h"
#include "game/presentation/AnimationControler.h"

namespace {

using Engine::Prototype;
using Engine::PrototypeObject;
using Engine::ReferenceFixup;

// Climbs from the object to its root and puts each parent's name in front, so an object C under B
// under A gives "A/B/C". The climb ends at a negative parent index, which marks a root; a negative
// start index gives an empty path.
std::string ObjectPath(const Prototype& p, int32_t index) {
    std::string path;
    for (int32_t i = index; i >= 0; i = p.objects[static_cast<size_t>(i)].parent)
        path = p.objects[static_cast<size_t>(i)].name + (path.empty() ? "" : "/" + path);
    return path;
}

// An object counts as lying under itself, because the climb starts at the object and not at its
// parent. The rule on hiding relies on this: a script may sit on the very object that it hides.
bool IsUnder(const Prototype& p, int32_t index, int32_t ancestor) {
    for (int32_t i = index; i >= 0; i = p.objects[static_cast<size_t>(i)].parent)
        if (i == ancestor) return true;
    return false;
}

// A field path as text: "levelData[0].stepTasks[2].LevelParts".
std::string PathText(const ReferenceFixup& f) {
    std::string s;
    for (const Engine::FieldPathStep& step : f.path) {
        if (!s.empty()) s += '.';
        s += step.field->name;
        // A negative index marks a plain field, so brackets appear just for array elements.
        if (step.index >= 0) s += "[" + std::to_string(step.index) + "]";
    }
    return s;
}

// Reads a bool by its field name through reflection, so that a rule can ask for "canDrag" on a
// component whose class it does not know. A missing field, or one of another kind, gives the
// fallback. The const_cast is there because address takes a mutable pointer; the value is only
// read.
bool BoolField(const Engine::Component& c, const char* name, bool fallback) {
    const Engine::FieldInfo* f = c.Type().FindField(name);
    if (!f || f->type->kind != Engine::ValueKind::Bool) return fallback;
    return *static_cast<const bool*>(
        f->address(const_cast<Engine::Component*>(static_cast<const Engine::Component*>(&c))));
}

// Returns the method of the first component, in component order, that has one of this name.
// Further components with the same method name are not looked at, so a caller that needs the
// effect on each receiver has to loop over the components itself.
const Engine::MethodInfo* FindOn(const PrototypeObject& o, const std::string& method) {
    for (const auto& pc : o.components)
        if (const Engine::MethodInfo* m = pc.instance->Type().FindMethod(method)) return m;
    return nullptr;
}

using ProblemSink = std::function<void(bool error, int32_t object, std::string field, std::string message)>;

// Rules on what a type says about its own data (checks, presets, how its input ends), and on looping clips
// whose events call an entry point that must run once.
void CheckWiring(const Prototype& p, const ProblemSink& problem) {
    for (size_t o = 0; o < p.objects.size(); ++o) {
        const auto oi = static_cast<int32_t>(o);
        const PrototypeObject& obj = p.objects[o];
        for (const auto& pc : obj.components) {
            const Engine::Component& c = *pc.instance;
            const Engine::TypeInfo& type = c.Type();
            // Each class up the base chain can bring its own checkData, and each one found runs on
            // the same component. The message carries the concrete type's name, also when the rule
            // comes from a base class.
            for (const Engine::TypeInfo* t = &type; t; t = t->base) {
                if (!t->checkData) continue;
                std::vector<Engine::DataProblem> found;
                t->checkData(c, found);
                for (const Engine::DataProblem& d : found)
                    problem(true, oi, d.field, type.name + ": " + d.message);
            }
            // IstoPlayAtStart satisfies both preset rules below: it stands in for canDrag and for
            // a collider that is enabled in the data.
            const bool atStart = BoolField(c, "IstoPlayAtStart", false);
            if ((type.presetInput & Engine::kPresetCanDrag) && !BoolField(c, "canDrag", false) && !atStart)
                problem(
                    true, oi, "canDrag",
                    type.name + ": no code makes this object draggable: set canDrag (or IstoPlayAtStart)");
            if (type.presetInput & Engine::kPresetCollider) {
                // One enabled BoxCollider2D on the object is enough. An object without such a
                // collider is reported like one whose collider is off, unless it plays at start.
                bool on = atStart;
                for (const auto& other : obj.components)
                    if (other.instance->Type().name == "BoxCollider2D")
                        on = on || other.instance->IsEnabled();
                if (!on)
                    problem(true, oi, "boxCollider2D",
                            type.name + ": no code switches this object's collider on: leave it enabled");
            }
            if (!type.endsInputByHiding.empty()) {
                // Stays false when no fixup fills the field, so an unset reference is reported
                // too. Hiding an object also hides what lies under it, which is why the target may
                // be this object or a parent further up, but not a sibling or a child.
                bool ok = false;
                for (const ReferenceFixup& f : pc.fixups)
                    if (f.path.size() == 1 && f.path[0].field->name == type.endsInputByHiding)
                        ok = f.targetObject >= 0 && IsUnder(p, oi, f.targetObject);
                if (!ok)
                    problem(
                        true, oi, type.endsInputByHiding,
                        type.name +
                            " never switches its own input off: it must sit on the object it hides here (or "
                            "under it), or every tap reports again");
            }
            // Event lists a script raises on every press or release (a hold's, a held fruit's) run many
            // times in a play: a report bound there comes on each of them.
            for (const Engine::FieldInfo* field : type.AllFields()) {
                if (field->type->kind != Engine::ValueKind::Event) continue;
                // Just these three lists are looked at, and the names must match the field names
                // letter for letter, including their spelling. Other event lists may report parts
                // without breaking this rule.
                if (field->name != "EventOnPress" && field->name != "EventOnReleas" &&
                    field->name != "OnClick")
                    continue;
                const auto& list = *static_cast<const Engine::EventList*>(
                    field->address(const_cast<Engine::Component*>(&c)));
                // A call whose method was not resolved has no description to judge, so it is
                // skipped here.
                for (const Engine::PersistentCall& call : list.persistent)
                    if (const Engine::MethodInfo* m = call.resolved;
                        m && (m->reportsParts > 0 || m->runsOnce))
                        problem(true, oi, field->name,
                                fmt::format("{} runs on every press or release, and it calls '{}', which {}",
                                            field->name, m->name,
                                            m->reportsParts > 0 ? "reports a part" : "must run once"));
            }
            // A looping clip fires its events on every pass (the reporting ones are checked with the
            // task handlers).
            if (const auto* animator = dynamic_cast<const Engine::Animator*>(&c))
                if (const Engine::AnimatorController* controller = animator->controller)
                    for (const Engine::AnimatorState& state : controller->States()) {
                        // The state's own flag decides, not the clip's: one clip can be played by
                        // a looping state and by another that does not loop.
                        if (!state.loop) continue;
                        const Engine::AnimationClip& clip =
                            controller->Clips()[static_cast<size_t>(state.clip)];
                        // Methods that report parts are left out by the last condition, since the
                        // passes on task handlers cover them and the same clip would otherwise be
                        // listed once more here.
                        for (const Engine::AnimationEvent& e : clip.events)
                            if (const Engine::MethodInfo* m = FindOn(obj, e.method);
                                m && m->runsOnce && m->reportsParts == 0)
                                problem(
                                    true, oi, "controller",
                                    fmt::format("clip '{}' of {} loops, and its event calls '{}' on every "
                                                "pass, which must run once",
                                                clip.name, controller->Path(), e.method));
                    }
        }
    }
}

// The method a persistent call of a top-level event list names (the call the fixup binds).
const Engine::PersistentCall* CallOf(const Engine::PrototypeComponent& pc, const ReferenceFixup& f) {
    // Fixups that belong to no call, that fill in a call's argument, or that lie deeper than a
    // field of the component itself give null. Callers can therefore run this over all fixups of a
    // component and keep the ones that return a call.
    if (f.eventCall < 0 || f.eventArg || f.path.size() != 1) return nullptr;
    const Engine::FieldInfo* field = f.path[0].field;
    if (field->type->kind != Engine::ValueKind::Event) return nullptr;
    const auto& list = *static_cast<const Engine::EventList*>(
        field->address(const_cast<Engine::Component*>(pc.instance.get())));
    // The index comes from the data, so it is compared with the length of the list before it is
    // used.
    return static_cast<size_t>(f.eventCall) < list.persistent.size()
               ? &list.persistent[static_cast<size_t>(f.eventCall)]
               : nullptr;
}

// The component a call or reference lands on: the one named, or the first of the object with `method`.
int32_t ComponentFor(const Prototype& p, const ReferenceFixup& f, const std::string& method) {
    // The result is an index into the target object's components, or -1 when none of them has the
    // method.
    if (f.targetComponent >= 0) return f.targetComponent;
    const PrototypeObject& o = p.objects[static_cast<size_t>(f.targetObject)];
    for (size_t i = 0; i < o.components.size(); ++i)
        if (o.components[i].instance->Type().FindMethod(method)) return static_cast<int32_t>(i);
    return -1;
}

// Whether some event list or clip event of the template calls `method` on object `target` (event lists
// of the objects in `besides` left out).
bool SomethingCalls(const Prototype& p, int32_t target, const std::string& method,
                    const std::set<int32_t>& besides = {}) {
    // Searches two sources: the event lists of the whole template, then the clip events of the
    // target's own animators. In the lists the match is by object and method name; which component
    // of the target the call names makes no difference.
    for (size_t oi = 0; oi < p.objects.size(); ++oi) {
        const PrototypeObject& o = p.objects[oi];
        // The exclusion holds for event lists only. The clip events further down are searched even
        // if the target itself is in the set.
        if (besides.contains(static_cast<int32_t>(oi))) continue;
        for (const auto& pc : o.components) {
            for (const ReferenceFixup& f : pc.fixups)
                if (f.targetObject == target)
                    if (const Engine::PersistentCall* call = CallOf(pc, f); call && call->method == method)
                        return true;
        }
    }
    // Only the target's own components are searched here, because a clip event is delivered to the
    // components of the animator's object. The clips of the controller all count, whether or not a
    // state plays them.
    for (const auto& pc : p.objects[static_cast<size_t>(target)].components)
        if (const auto* animator = dynamic_cast<const Engine::Animator*>(pc.instance.get()))
            if (const Engine::AnimatorController* controller = animator->controller)
                for (const Engine::AnimationClip& clip : controller->Clips())
                    for (const Engine::AnimationEvent& e : clip.events)
                        if (e.method == method) return true;
    return false;
}

// Whether a call of `method` on this component reports a part, itself or through its event lists.
bool ReportsWhenCalled(const Engine::PrototypeComponent& pc, const std::string& method) {
    const Engine::MethodInfo* m = pc.instance->Type().FindMethod(method);
    if (!m) return false;
    // A method that reports by itself settles the question before the event lists are looked at.
    if (m->reportsParts > 0) return true;
    // Which list the method raises is not known from the data, so one reporting call in one of the
    // component's lists is enough for a yes. The answer leans towards reporting a problem rather
    // than missing one.
    for (const Engine::FieldInfo* field : pc.instance->Type().AllFields()) {
        if (field->type->kind != Engine::ValueKind::Event) continue;
        const auto& list = *static_cast<const Engine::EventList*>(
            field->address(const_cast<Engine::Component*>(pc.instance.get())));
        for (const Engine::PersistentCall& call : list.persistent)
            if (call.resolved && call.resolved->reportsParts > 0) return true;
    }
    return false;
}

// A missing field, or one that is not an array, has length 0. An array rule that asks for at least
// one entry therefore also catches a component that lacks the field.
size_t ArrayLength(const Engine::Component& c, const std::string& name) {
    const Engine::FieldInfo* f = c.Type().FindField(name);
    if (!f || f->type->kind != Engine::ValueKind::Array) return 0;
    return f->type->size(f->address(const_cast<Engine::Component*>(&c)));
}

// The objects a component's array field refers to, in order.
std::vector<int32_t> Targets(const Engine::PrototypeComponent& pc, const std::string& field) {
    // Gives one entry for each matching fixup. Only the first step of the path is compared, so
    // references inside records held by the array are collected too. Fixups of event calls are
    // left out, because they name a call's target and not an entry.
    std::vector<int32_t> out;
    for (const ReferenceFixup& f : pc.fixups)
        if (!f.path.empty() && f.path[0].field->name == field && f.eventCall < 0)
            out.push_back(f.targetObject);
    return out;
}

// Compares the exact type name, so a class derived from PositionHandler would not be found.
// Returns null when the object has none, which callers take as having no slots.
const Engine::PrototypeComponent* PositionHandlerOf(const PrototypeObject& o) {
    for (const auto& pc : o.components)
        if (pc.instance->Type().name == "PositionHandler") return &pc;
    return nullptr;
}

// Rules about how the step scripts' data hangs together: what their own code relies on.
void CheckScriptWiring(const Prototype& p,
                       const std::function<void(bool, int32_t, std::string, std::string)>& problem) {
    const Engine::TypeInfo& inputs = Game::InputsHandler::StaticType();
    for (size_t o = 0; o < p.objects.size(); ++o) {
        const auto oi = static_cast<int32_t>(o);
        const PrototypeObject& obj = p.objects[o];
        for (const auto& pc : obj.components) {
            const Engine::TypeInfo& type = pc.instance->Type();
            // Hides are switched through the InputsHandler of their object.
            std::vector<int32_t> hides = type.IsA(inputs) ? Targets(pc, "Hides") : std::vector<int32_t>{};
            // Each entry is judged on its own, so the problem names the index to correct. A
            // component derived from InputsHandler is as good as an InputsHandler itself, because
            // IsA follows the base chain.
            for (size_t i = 0; i < hides.size(); ++i) {
                bool handled = false;
                for (const auto& other : p.objects[static_cast<size_t>(hides[i])].components)
                    handled = handled || other.instance->Type().IsA(inputs);
                if (!handled)
                    problem(true, oi, fmt::format("Hides[{}]", i),
                            fmt::format("'{}' has no step script (InputsHandler) to switch on and off",
                                        ObjectPath(p, hides[i])));
            }
            // A script's own list of colliders it switches on (Shows) is handled the same way.
            if (type.IsA(inputs) && type.FindField("Shows")) {
                // Unlike Hides, this field is not present on each step script, so the type is
                // asked for it first.
                const std::vector<int32_t> shows = Targets(pc, "Shows");
                for (size_t i = 0; i < shows.size(); ++i) {
                    bool handled = false;
                    for (const auto& other : p.objects[static_cast<size_t>(shows[i])].components)
                        handled = handled || other.instance->Type().IsA(inputs);
                    if (!handled)
                        problem(true, oi, fmt::format("Shows[{}]", i),
                                fmt::format("'{}' has no step script (InputsHandler) to switch on",
                                            ObjectPath(p, shows[i])));
                }
            }
            // Entry points that only data calls and without which the script never acts. Calls from
            // the objects the script itself drives (the leaves a controller opens) cannot be the first.
            std::set<int32_t> driven;
            // Plain references to other objects make up the set; event calls are left out, since
            // calling an object is not the same as driving it. The script's own object stays out
            // as well, so a call from one of its own event lists still counts as a first call.
            for (const ReferenceFixup& f : pc.fixups)
                if (f.eventCall < 0 && f.targetObject != oi) driven.insert(f.targetObject);
            // Entry points declared in a base class bind the derived script too, so the whole
            // chain is walked. Each missing one is its own problem: a script with two such methods
            // and no calls gets two.
            for (const Engine::TypeInfo* t = &type; t; t = t->base)
                for (const Engine::MethodInfo& m : t->methods)
                    if (m.mustBeCalled && !SomethingCalls(p, oi, m.name, driven))
                        problem(
                            true, oi, m.name,
                            fmt::format("{}: nothing calls its {}, and it does nothing without it (bind it "
                                        "to an event list or a clip event)",
                                        type.name, m.name));
            // Here the objects that the script drives may do the calling, so nothing is excluded.
            // A script whose Hides is empty has nothing to switch on again and passes.
            if (type.switchesHidesOff && !hides.empty() && !SomethingCalls(p, oi, "ActivateAll"))
                problem(true, oi, "Hides",
                        type.name +
                            " switches the objects in Hides off and nothing switches them on again: bind its "
                            "ActivateAll (an event list or a clip event)");
            // The comparison is exact: a position off by the smallest amount is reported, because
            // the object would jump by that amount after its first action.
            if (type.resetsToLocalOrigin && !(obj.position == Engine::Vector3{}))
                problem(
                    true, oi, "position",
                    type.name +
                        " puts its object back at local (0, 0, 0) after each action: place the object there "
                        "(move its parent instead)");
            // Arrays indexed by the script.
            const Engine::PrototypeComponent* position = PositionHandlerOf(obj);
            // Without a PositionHandler the count is 0, so a rule that asks for one entry per slot
            // is met by an array of length 0.
            const size_t slots = position ? Targets(*position, "possiblePositions").size() : 0;
            // Slots the script looks a component up on.
            if (!type.slotComponent.empty() && position) {
                const std::vector<int32_t> slotObjects = Targets(*position, "possiblePositions");
                for (size_t i = 0; i < slotObjects.size(); ++i) {
                    // The component is matched by its exact type name. An object can serve as a
                    // slot for one script and fail for another, since each type names the
                    // component it needs.
                    bool carries = false;
                    for (const auto& other : p.objects[static_cast<size_t>(slotObjects[i])].components)
                        carries = carries || other.instance->Type().name == type.slotComponent;
                    if (!carries)
                        problem(true, oi, fmt::format("possiblePositions[{}]", i),
                                fmt::format("'{}' has no {}: {} looks one up on every slot, and this one can "
                                            "never be filled",
                                            ObjectPath(p, slotObjects[i]), type.slotComponent, type.name));
                }
            }
            for (const Engine::TypeInfo::ArrayRule& rule : type.arrayRules) {
                // The wanted length is either the number of slots or a fixed minimum. With 4 slots
                // and an array of 3, the rule asks for 4, finds 3 and reports it; an array of 5
                // passes, as extra entries are not read past the end.
                const size_t want = rule.asManyAsSlots ? slots : static_cast<size_t>(rule.minLength);
                const size_t have = ArrayLength(*pc.instance, rule.field);
                if (have < want)
                    problem(true, oi, rule.field,
                            fmt::format("{} reads {} entries of it{}, but it has {}", type.name, want,
                                        rule.asManyAsSlots ? " (one per slot)" : "", have));
            }
            // Local distances: the reference point and the slots under one parent.
            if (type.measuresLocally && position) {
                int32_t reference = -1;
                for (const ReferenceFixup& f : position->fixups)
                    if (!f.path.empty() && f.path[0].field->name == "DistanceOjb") reference = f.targetObject;
                // Parents are -1 for a root and 0 or more otherwise, so -2 matches no slot. A
                // missing reference point is thus reported at the first slot instead of passing
                // for a shared root level.
                const int32_t parent = reference >= 0 ? p.objects[static_cast<size_t>(reference)].parent : -2;
                for (int32_t slot : Targets(*position, "possiblePositions"))
                    if (p.objects[static_cast<size_t>(slot)].parent != parent) {
                        problem(
                            true, oi, "DistanceOjb",
                            fmt::format("{} measures local positions: the reference point and the slot '{}' "
                                        "must have the same parent",
                                        type.name, ObjectPath(p, slot)));
                        // One slot is enough to show the mistake, so further slots of the same
                        // component are not listed.
                        break;
                    }
            }
            // A group that counts members never activated as done.
            if (!type.groupActiveField.empty())
                for (int32_t member : Targets(pc, type.groupActiveField)) {
                    // The member needs a component of exactly this type with one of the three
                    // flags set. A member without such a component stays false and is reported as
                    // well. The problem names the member, since that is where the flag has to be
                    // set.
                    bool starts = false;
                    for (const auto& other : p.objects[static_cast<size_t>(member)].components)
                        if (&other.instance->Type() == &type)
                            starts = BoolField(*other.instance, "IstoPlayAtStart", false) ||
                                     BoolField(*other.instance, "canDrag", false) ||
                                     BoolField(*other.instance, type.groupStartField.c_str(), false);
                    if (!starts)
                        problem(
                            true, member, type.groupStartField,
                            fmt::format("{} takes a member that is not active yet as done: every member of "
                                        "'{}' must be activated at start ({}, IstoPlayAtStart or canDrag)",
                                        type.name, type.groupActiveField, type.groupStartField));
                }
            // A clip that loops fires its events on every pass.
            if (const auto* animator = dynamic_cast<const Engine::Animator*>(pc.instance.get()))
                if (const Engine::AnimatorController* controller = animator->controller)
                    for (size_t st = 0; st < controller->States().size(); ++st) {
                        // The state's flag is read here, so a clip used by a looping and by a
                        // non-looping state is reported for the looping one alone. Each component
                        // of the object is then asked, because an event can reach more than one
                        // receiver.
                        if (!controller->States()[st].loop) continue;
                        for (const Engine::AnimationEvent& e :
                             controller->ClipOf(static_cast<int>(st)).events)
                            for (const auto& receiver : obj.components)
                                if (ReportsWhenCalled(receiver, e.method))
                                    problem(true, oi, "controller",
                                            fmt::format(
                                                "state '{}' of {} loops, and its event '{}' reports a "
                                                "part on every pass: the clip must not loop",
                                                controller->States()[st].name, controller->Path(), e.method));
                    }
        }
    }

    // Task handlers: a report bound back to a handler it came from never ends; a handler with bindings
    // that several scripts report through runs them on each of their reports.
    const Engine::TypeInfo& handlerType = Game::TaskHendler::StaticType();
    // A handler is known by its object index and component index together, since one object can
    // carry several. `next` holds the CompleteTask calls that lead from one handler to another,
    // and `users` counts the scripts whose taskHendler field refers to a handler.
    std::map<std::pair<int32_t, int32_t>, std::vector<std::pair<int32_t, int32_t>>> next;
    std::map<std::pair<int32_t, int32_t>, int> users;
    for (size_t o = 0; o < p.objects.size(); ++o)
        for (size_t c = 0; c < p.objects[o].components.size(); ++c) {
            const auto& pc = p.objects[o].components[c];
            const std::pair<int32_t, int32_t> self{static_cast<int32_t>(o), static_cast<int32_t>(c)};
            for (const ReferenceFixup& f : pc.fixups) {
                if (&pc.instance->Type() == &handlerType)
                    if (const Engine::PersistentCall* call = CallOf(pc, f);
                        call && call->method == "CompleteTask") {
                        const int32_t to = ComponentFor(p, f, "CompleteTask");
                        // A call that lands on no component adds no edge, so the search below
                        // meets just pairs that name a real component.
                        if (to >= 0) next[self].push_back({f.targetObject, to});
                    }
                if (f.eventCall < 0 && f.path.size() == 1 && f.path[0].field->name == "taskHendler") {
                    int32_t to = f.targetComponent;
                    // A reference that names the object but no component is taken to mean its
                    // first TaskHendler. If the object has none, the index stays -1 and the entry
                    // is passed over when the users are judged.
                    if (to < 0)
                        for (size_t i = 0;
                             i < p.objects[static_cast<size_t>(f.targetObject)].components.size(); ++i)
                            if (&p.objects[static_cast<size_t>(f.targetObject)]
                                     .components[i]
                                     .instance->Type() == &handlerType) {
                                to = static_cast<int32_t>(i);
                                break;
                            }
                    ++users[{f.targetObject, to}];
                }
            }
        }
    // Searches from each handler along its calls and asks whether it gets back to where it began.
    // For A to B, B to C and C to B, the search from A ends without a finding, while B and C are
    // each reported: only handlers on the loop itself are named, not those that lead into it.
    for (const auto& [start, edges] : next) {
        std::vector<std::pair<int32_t, int32_t>> todo = edges;
        std::set<std::pair<int32_t, int32_t>> seen;
        bool cycle = false;
        while (!todo.empty() && !cycle) {
            const auto at = todo.back();
            todo.pop_back();
            cycle = at == start;
            // Visiting each handler once is what ends the search when it meets a loop that does
            // not contain the start.
            if (!seen.insert(at).second) continue;
            if (auto it = next.find(at); it != next.end())
                todo.insert(todo.end(), it->second.begin(), it->second.end());
        }
        if (cycle)
            problem(true, start.first, "OnComplete",
                    "this TaskHendler's OnComplete leads back to its own CompleteTask: one report would "
                    "never end");
    }
    for (const auto& [handler, count] : users) {
        // One script per handler is the normal case. A negative component index means that no
        // handler was found, and it must not be used as an index below.
        if (count < 2 || handler.second < 0) continue;
        const auto& pc =
            p.objects[static_cast<size_t>(handler.first)].components[static_cast<size_t>(handler.second)];
        const auto& list = static_cast<const Game::TaskHendler&>(*pc.instance).OnComplete;
        // Sharing a handler whose OnComplete is empty does no harm, as nothing runs twice. Where
        // there are bindings the result is only a warning, because several reports that each run
        // them may be intended.
        if (!list.persistent.empty())
            problem(false, handler.first, "OnComplete",
                    fmt::format(
                        "{} scripts report through this TaskHendler: its OnComplete runs on each of their "
                        "reports (give each binding its own handler)",
                        count));
    }
}

// The first test matters for types without groups, whose groupField is empty. The path is tested
// before its first step is read, because a fixup may have an empty path.
bool IsGroupList(const Engine::TypeInfo& type, const ReferenceFixup& f) {
    return !type.groupField.empty() && !f.path.empty() && f.path[0].field->name == type.groupField;
}

// Membership means carrying a component of exactly the same type. A group field that points at
// some other kind of object does not make that object a member, so such a reference still counts
// as one that may activate it.
bool IsGroupMember(const Prototype& p, int32_t object, const Engine::TypeInfo& type) {
    for (const auto& pc : p.objects[static_cast<size_t>(object)].components)
        if (&pc.instance->Type() == &type) return true;
    return false;
}

// The first box collider decides, and an object without one counts as off. The dynamic_cast also
// accepts derived colliders, unlike the rules that compare type names.
bool ColliderStartsOn(const PrototypeObject& o) {
    for (const auto& pc : o.components)
        if (dynamic_cast<const Engine::BoxCollider2D*>(pc.instance.get())) return pc.instance->IsEnabled();
    return false;
}

// A state's flag already is its clip's unless the state overrides it.
bool ClipLoops(const Engine::AnimatorController& controller, const Engine::AnimationClip& clip) {
    // A clip that states play is judged by those states alone: a clip marked as looping whose only
    // state does not loop gives false. The clip's own flag counts just when no state uses it.
    // Clips are compared by address, so the caller must pass an element of this controller's own
    // list and not a copy.
    bool used = false;
    for (const Engine::AnimatorState& state : controller.States())
        if (&controller.Clips()[static_cast<size_t>(state.clip)] == &clip) {
            if (state.loop) return true;
            used = true;
        }
    return !used && clip.loop;
}

// The parts an event list reports when it is raised once.
int ReportsOf(const Engine::EventList& list) {
    // Calls that were not resolved add nothing. A list with two calls that report one part each
    // gives 2.
    int parts = 0;
    for (const Engine::PersistentCall& call : list.persistent)
        if (call.resolved) parts += call.resolved->reportsParts;
    return parts;
}

using ProblemSink = std::function<void(bool error, int32_t object, std::string field, std::string message)>;

// The component a reference resolves to: the given one, or the object's first that has `method`.
const Engine::Component* CallTarget(const Prototype& p, const ReferenceFixup& f, const std::string& method) {
    // Returns null when the reference names no component and no component of the object has the
    // method; the dynamic_cast in the callers then yields null as well.
    const PrototypeObject& o = p.objects[static_cast<size_t>(f.targetObject)];
    if (f.targetComponent >= 0) return o.components[static_cast<size_t>(f.targetComponent)].instance.get();
    for (const auto& pc : o.components)
        if (pc.instance->Type().FindMethod(method)) return pc.instance.get();
    return nullptr;
}

// The event list a fixup of an event call sits in (top-level event fields only).
const Engine::EventList* EventListOf(const Engine::Component& c, const ReferenceFixup& f) {
    // Unlike CallOf, this returns the whole list, and the caller picks the call with the fixup's
    // eventCall. A null result means that the fixup belongs to something other than a call in a
    // list of the component itself.
    if (f.eventCall < 0 || f.eventArg || f.path.size() != 1 ||
        f.path[0].field->type->kind != Engine::ValueKind::Event)
        return nullptr;
    return static_cast<const Engine::EventList*>(
        f.path[0].field->address(const_cast<Engine::Component*>(&c)));
}

// Wiring mistakes between the objects of a template: Hides entries that are not step scripts, option
// arrays shorter than the picker's buttons, looping clips that report on every pass, and task handlers
// whose OnComplete runs more often than its designer meant (shared by several reports, or calling back
// into itself).
void CheckGroupWiring(const Prototype& p, const ProblemSink& problem) {
    const Engine::TypeInfo& inputs = Game::InputsHandler::StaticType();
    // How many reports go through each task handler, and what each handler's OnComplete reports into.
    std::map<const Engine::Component*, int> reportsThrough;
    // Edges from a handler to the handlers its OnComplete completes. A set holds each edge once,
    // however often the call is bound; the number of reports is kept apart in reportsThrough.
    std::map<const Engine::Component*, std::set<const Engine::Component*>> completesInto;
    std::map<const Engine::Component*, int32_t> handlerObject;
    // Groups are recognised by their full set of members. If objects 4, 5 and 6 each list the
    // other two, adding the own index gives {4, 5, 6} three times, and the set accepts it once.
    // Without the own index the three sets would differ and the group would count three times.
    std::set<std::set<int32_t>> countedGroups;
    for (size_t o = 0; o < p.objects.size(); ++o) {
        const auto oi = static_cast<int32_t>(o);
        const PrototypeObject& obj = p.objects[o];
        for (const auto& pc : obj.components) {
            const Engine::Component& c = *pc.instance;
            const Engine::TypeInfo& type = c.Type();
            // Each handler's object is noted here, because the final loop knows handlers by
            // pointer and needs the object for its message.
            if (dynamic_cast<const Game::TaskHendler*>(&c)) handlerObject[&c] = oi;
            std::set<int32_t> group{oi};
            for (const ReferenceFixup& f : pc.fixups) {
                if (IsGroupList(type, f)) group.insert(f.targetObject);
                const std::string field = PathText(f);
                // The field name alone is not enough, as another kind of component may have a
                // Hides of its own with a different meaning.
                if (!f.path.empty() && f.path[0].field->name == "Hides" && type.IsA(inputs)) {
                    bool script = false;
                    for (const auto& other : p.objects[static_cast<size_t>(f.targetObject)].components)
                        script = script || other.instance->Type().IsA(inputs);
                    if (!script)
                        problem(true, oi, field,
                                fmt::format("'{}' has no step script (InputsHandler): ActivateAll and "
                                            "DeActivateAll stop there",
                                            ObjectPath(p, f.targetObject)));
                }
                if (const Engine::EventList* list = EventListOf(c, f)) {
                    const std::string& method = list->persistent[static_cast<size_t>(f.eventCall)].method;
                    const Engine::Component* target = CallTarget(p, f, method);
                    // Only calls that land on a TaskHendler are counted; a method of the same name
                    // on another class is no report. A call from a list of another handler counts
                    // as one more report through the target, just as a call from a script does.
                    if (method == "CompleteTask" && dynamic_cast<const Game::TaskHendler*>(target)) {
                        ++reportsThrough[target];
                        if (dynamic_cast<const Game::TaskHendler*>(&c) &&
                            f.path[0].field->name == "OnComplete")
                            completesInto[&c].insert(target);
                    }
                }
            }
            // A script's reports go through its own handler; a group's once.
            for (const ReferenceFixup& f : pc.fixups)
                if (!f.path.empty() && f.path[0].field->name == "taskHendler" && type.reportsParts > 0 &&
                    (type.groupField.empty() || countedGroups.insert(group).second))
                    reportsThrough[CallTarget(p, f, "CompleteTask")] += type.reportsParts;

            // Option arrays as long as the buttons.
            if (const auto* picker = dynamic_cast<const Game::ITemsOptions*>(&c)) {
                const size_t buttons = picker->Btns.size();
                // Walks from the concrete type up to, but not including, ITemsOptions. The arrays
                // that the derived pickers add are compared with the buttons, and the base class's
                // own arrays, Btns among them, are not.
                for (const Engine::TypeInfo* t = &type; t && t != &Game::ITemsOptions::StaticType();
                     t = t->base)
                    for (const Engine::FieldInfo& field : t->fields) {
                        if (field.type->kind != Engine::ValueKind::Array) continue;
                        const size_t n = field.type->size(field.address(const_cast<Engine::Component*>(&c)));
                        // With 4 buttons and an array of 3, the fourth choice has no entry, so it
                        // is reported. Longer arrays pass, and so does a picker without buttons.
                        if (n < buttons)
                            problem(true, oi, field.name,
                                    fmt::format("{} has {} entries for {} option buttons (Btns): the "
                                                "choices past its end change nothing here",
                                                field.name, n, buttons));
                    }
            }

            // Animation events: reports through a handler on this object, and clips that loop.
            const auto* animator = dynamic_cast<const Engine::Animator*>(&c);
            // For a component that is not an animator, and for an animator without a controller,
            // this is null, which keeps the loop below from running.
            const Engine::AnimatorController* controller = animator ? animator->controller : nullptr;
            for (size_t k = 0; controller && k < controller->Clips().size(); ++k) {
                const Engine::AnimationClip& clip = controller->Clips()[k];
                for (const Engine::AnimationEvent& e : clip.events) {
                    // Adds up what one firing of the event reports over all components of the
                    // object that have the method, since each of them receives it. The sum serves
                    // the looping test only; the count per handler is kept in reportsThrough.
                    int parts = 0;
                    for (const auto& other : obj.components) {
                        const Engine::MethodInfo* m = other.instance->Type().FindMethod(e.method);
                        if (!m) continue;
                        parts += m->reportsParts;
                        if (m->reportsParts > 0 &&
                            dynamic_cast<const Game::TaskHendler*>(other.instance.get()))
                            ++reportsThrough[other.instance.get()];
                        // This component reports through its event lists and not by itself.
                        // "Comlete" stands for its OnComplet list, and each other event name for
                        // AnywareInAnimation, so the parts come from the calls bound to that list.
                        if (const auto* relay =
                                dynamic_cast<const Game::AnimationControler*>(other.instance.get()))
                            parts += ReportsOf(e.method == "Comlete" ? relay->OnComplet
                                                                     : relay->AnywareInAnimation);
                    }
                    // An event that reports nothing may repeat as often as it likes, so both
                    // conditions are needed.
                    if (parts > 0 && ClipLoops(*controller, clip))
                        problem(
                            true, oi, "controller",
                            fmt::format("clip '{}' of {} loops, and its event '{}' reports a part on every "
                                        "pass",
                                        clip.name, controller->Path(), e.method));
                }
            }
        }
    }
    for (const auto& [handler, object] : handlerObject) {
        const auto& list = static_cast<const Game::TaskHendler*>(handler)->OnComplete;
        // A handler without bindings can take many reports: nothing runs on them besides the
        // report itself.
        if (list.persistent.empty()) continue;
        // Following OnComplete from handler to handler must not come back.
        std::set<const Engine::Component*> seen;
        // Looking up a handler that completes no other creates an empty set for it, so the search
        // needs no special case for the end of a chain.
        std::vector<const Engine::Component*> todo(completesInto[handler].begin(),
                                                   completesInto[handler].end());
        bool cycle = false;
        while (!todo.empty() && !cycle) {
            const Engine::Component* h = todo.back();
            todo.pop_back();
            cycle = h == handler;
            // Adding the next handlers only on the first visit ends the search in loops that do
            // not pass through this handler.
            if (seen.insert(h).second)
                todo.insert(todo.end(), completesInto[h].begin(), completesInto[h].end());
        }
        // A loop is reported alone, without the message on the number of reports, which would mean
        // little for a handler that never stops. Otherwise more than one report is an error: a
        // script that reports 2 parts counts as 2 here, even if it is the handler's only user.
        if (cycle)
            problem(
                true, object, "OnComplete",
                "calls CompleteTask back into its own handler: every report raises it again, without end");
        else if (reportsThrough[handler] > 1)
            problem(true, object, "OnComplete",
                    fmt::format(
                        "runs on each of the {} reports through this handler (its first call: '{}'); give "
                        "that binding a handler of its own",
                        reportsThrough[handler], list.persistent.front().method));
    }
}

// Calls `found` with each sprite a value holds (itself, in an array or in a record), and the field path.
void ForEachSpriteIn(const Engine::ValueType& type, void* value, const std::string& path,
                     const std::function<void(const Engine::Sprite&, const std::string&)>& found) {
    // Goes down through arrays and records until it meets sprites, and builds the path on the way:
    // a sprite s in the third record of an array a is found as "a[2].s". Value kinds that hold
    // neither an asset nor other values end the descent.
    switch (type.kind) {
        case Engine::ValueKind::Asset:
            // Other kinds of assets are passed over. An unset sprite field gives null and is no
            // problem here, since nothing would be drawn for it.
            if (type.assetKind == Engine::AssetKind::Sprite)
                if (const auto* sprite = static_cast<const Engine::Sprite*>(type.getAsset(value)))
                    found(*sprite, path);
            break;
        case Engine::ValueKind::Array:
            for (size_t i = 0; i < type.size(value); ++i)
                ForEachSpriteIn(*type.element, type.at(value, i), path + "[" + std::to_string(i) + "]",
                                found);
            break;
        case Engine::ValueKind::Record:
            for (const Engine::FieldInfo* field : type.record()->AllFields())
                ForEachSpriteIn(*field->type, field->address(value), path + "." + field->name, found);
            break;
        default:
            break;
    }
}

// A warning for each sprite an object's components or animations use that has no picture: it still
// draws, as a labelled placeholder, but the game must not ship one.
void CheckPictures(const Prototype& p, const std::string& file, std::vector<LevelProblem>& out) {
    // Remembers pairs of object and sprite path. A sprite used by three keys of one object gives
    // one warning, and the same sprite on two objects gives two. The place met first supplies the
    // field name in the message.
    std::set<std::pair<int32_t, std::string>> reported;
    for (size_t o = 0; o < p.objects.size(); ++o) {
        const auto oi = static_cast<int32_t>(o);
        auto warn = [&](const Engine::Sprite& sprite, const std::string& field) {
            // The order of the two tests matters: the pair is stored only for a sprite that lacks
            // a picture.
            if (!sprite.HasImage() && reported.insert({oi, sprite.Path()}).second)
                out.push_back(
                    {false, file, ObjectPath(p, oi), field,
                     "the sprite '" + sprite.Path() + "' has no picture (it draws as a placeholder)"});
        };
        for (const auto& pc : p.objects[o].components) {
            Engine::Component* c = pc.instance.get();
            for (const Engine::FieldInfo* field : c->Type().AllFields())
                ForEachSpriteIn(*field->type, field->address(c), field->name, warn);
            if (const auto* animator = dynamic_cast<const Engine::Animator*>(c))
                if (const Engine::AnimatorController* controller = animator->controller)
                    for (const Engine::AnimationClip& clip : controller->Clips())
                        for (const Engine::AnimationTrack& track : clip.tracks)
                            for (const Engine::AnimationKey& key : track.keys)
                                if (key.sprite) warn(*key.sprite, "controller");
        }
    }
}

// Why the asset just asked for did not load, without the file name the message may start with (the
// problem line names the file itself).
std::string LoadProblem(const Engine::AssetDatabase& assets, const std::string& file) {
    // Must be read straight after the failed load, before another request to the database can
    // replace the text.
    std::string why = assets.LastError();
    if (why.empty()) return "cannot be loaded";
    // Removes the name with and without its extension, for example "Levels/Level3.json: " and then
    // "Levels/Level3: ". The inner loop takes off repeats, which arise when several layers of
    // loading each put the name in front.
    for (const std::string& prefix : {file + ": ", file.substr(0, file.rfind('.')) + ": "})
        while (why.starts_with(prefix))
            why.erase(0, prefix.size());
    return why;
}

}  // namespace

// Leaves out the object and field parts when they are empty. With both set it gives, for instance,
// "error: Levels/Level3.json: object 'A/B', field 'canDrag': message"; a file that does not load
// has neither and gives just the file and the message.
std::string LevelProblem::ToString() const {
    std::string s = (error ? "error: " : "warning: ") + file;
    if (!object.empty()) s += ": object '" + object + "'";
    if (!field.empty()) s += ", field '" + field + "'";
    return s + ": " + message;
}

// Checks one loaded template and returns its problems in the order found. A template without a
// root object or without a LevelManager ends the check early, because the later rules start from
// them. Each other mistake is noted and the check goes on, so one run shows as many problems as
// possible.
std::vector<LevelProblem> LevelChecker::CheckTemplate(const Prototype& p, const std::string& file) {
    std::vector<LevelProblem> out;
    // The sink that the passes share. It adds the file name and turns the object index into a
    // path; -1 stands for the template as a whole and leaves the object empty.
    auto problem = [&](bool error, int32_t object, std::string field, std::string message) {
        out.push_back(
            {error, file, object >= 0 ? ObjectPath(p, object) : "", std::move(field), std::move(message)});
    };
    if (p.roots.empty()) {
        problem(true, -1, "", "the template has no root object");
        return out;
    }
    const int32_t root = p.roots.front();
    const PrototypeObject& r = p.objects[static_cast<size_t>(root)];
    if (!(r.position == Engine::Vector3{}) || r.rotation != 0)
        problem(true, root, "position", "the template root must sit at the origin, unrotated");

    const Game::LevelManager* manager = nullptr;
    // Kept besides the pointer because the fixups belong to the prototype component and not to the
    // instance; they are needed to find each step's group.
    size_t managerIndex = 0;
    for (size_t i = 0; i < r.components.size(); ++i)
        if (auto* m = dynamic_cast<const Game::LevelManager*>(r.components[i].instance.get())) {
            manager = m;
            managerIndex = i;
        }
    if (!manager) {
        problem(true, root, "", "the template root has no LevelManager");
        return out;
    }
    const auto& steps = manager->Steps();
    // No return here: the wiring rules do not depend on steps and still have something to say
    // about the objects.
    if (steps.empty())
        problem(true, root, "levelData", "the level has no steps (levelData[0].stepTasks is empty)");

    // The group object of each step, from the LevelParts references.
    std::vector<int32_t> groups(steps.size(), -1);
    // A step's group is set by a reference, so it is read from the fixup and not from the step
    // itself. Only a path of the form levelData[0].stepTasks[i].LevelParts fits, and i is the
    // step's index. Steps that no fixup names keep -1.
    for (const ReferenceFixup& f : r.components[managerIndex].fixups)
        if (f.path.size() == 3 && f.path[0].field->name == "levelData" && f.path[0].index == 0 &&
            f.path[1].field->name == "stepTasks" && f.path[2].field->name == "LevelParts")
            groups[static_cast<size_t>(f.path[1].index)] = f.targetObject;

    // Who refers to which object (for the activation rule).
    // A group's own member list activates nobody: those references do not count.
    std::map<int32_t, std::set<int32_t>> referrers;
    // Maps each object to the objects that refer to it, by plain references and by event calls
    // alike. A reference from an object to itself is left out, since an object that is not active
    // yet cannot be the one to activate itself.
    for (size_t o = 0; o < p.objects.size(); ++o)
        for (const auto& pc : p.objects[o].components)
            for (const ReferenceFixup& f : pc.fixups)
                if (f.targetObject != static_cast<int32_t>(o) &&
                    !(IsGroupList(pc.instance->Type(), f) &&
                      IsGroupMember(p, f.targetObject, pc.instance->Type())))
                    referrers[f.targetObject].insert(static_cast<int32_t>(o));

    // Each group object once, with the steps that name it (in step order) and the objects under it; and
    // for every object the nearest group above it. Linear in the template's size however many steps a
    // group serves.
    struct StepGroup {
        int32_t object;
        std::vector<size_t> steps;
        std::vector<int32_t> objects;
    };
    std::vector<StepGroup> stepGroups;
    // Leads from a group's object index to its place in stepGroups, which keeps the groups in the
    // order in which the steps first name them.
    std::map<int32_t, size_t> groupIndex;
    for (size_t s = 0; s < steps.size(); ++s) {
        const std::string stepField = fmt::format("levelData[0].stepTasks[{}]", s);
        // Such a step is reported and then left out of stepGroups, so its part count is neither
        // tested nor compared later on.
        if (groups[s] < 0) {
            problem(true, root, stepField + ".LevelParts", "the step has no group object");
            continue;
        }
        if (steps[s].partsCount < 1) problem(true, root, stepField + ".partsCount", "must be at least 1");
        // emplace changes nothing when the group is already known and returns the existing entry.
        // The step is then added to that entry, which is how shared groups come to light further
        // down.
        auto [it, added] = groupIndex.emplace(groups[s], stepGroups.size());
        if (added) stepGroups.push_back({groups[s], {}, {}});
        stepGroups[it->second].steps.push_back(s);
    }
    // For each object, the closest group at or above it; -1 means that the object lies outside the
    // steps, for example on the root.
    std::vector<int32_t> nearestGroup(p.objects.size(), -1);
    for (size_t o = 0; o < p.objects.size(); ++o) {
        int32_t at = static_cast<int32_t>(o);
        // A group object finds itself at once. With group 5 inside group 2, an object 7 under 5
        // gets 5 as its nearest group, and the loop below then adds it to the lists of both 5 and
        // 2.
        while (at >= 0 && !groupIndex.count(at))
            at = p.objects[static_cast<size_t>(at)].parent;
        nearestGroup[o] = at;
        // An object belongs to every group above it (a group inside another is in both).
        for (int32_t up = at; up >= 0; up = p.objects[static_cast<size_t>(up)].parent)
            if (auto g = groupIndex.find(up); g != groupIndex.end())
                stepGroups[g->second].objects.push_back(static_cast<int32_t>(o));
    }
    // A step whose group (or something above it) is scaled to nothing can be neither seen nor pressed.
    for (const StepGroup& g : stepGroups)
        for (int32_t up = g.object; up >= 0; up = p.objects[static_cast<size_t>(up)].parent) {
            const Engine::Vector3& scale = p.objects[static_cast<size_t>(up)].scale;
            // Only x and y count, as the game is flat. The climb goes on past the group to the
            // root, because a parent's scale applies to all that lies under it.
            if (scale.x == 0 || scale.y == 0) {
                problem(true, up, "scale",
                        fmt::format("scaled to nothing: nothing of step {} ('{}') can be seen or pressed",
                                    g.steps.front(), ObjectPath(p, g.object)));
                // The closest object with a zero scale is named; one finding per group is enough.
                break;
            }
        }
    // The problem is set on the second step that names the group, and the text gives the first two
    // and how many more there are. For steps 1, 3 and 4 it says "steps 1 and 3 and 1 more".
    for (const StepGroup& g : stepGroups)
        if (g.steps.size() > 1)
            problem(
                true, root, fmt::format("levelData[0].stepTasks[{}].LevelParts", g.steps[1]),
                fmt::format("{} steps share the group '{}' (steps {} and {}{}): each step needs a group of "
                            "its own",
                            g.steps.size(), ObjectPath(p, g.object), g.steps[0], g.steps[1],
                            g.steps.size() > 2 ? fmt::format(" and {} more", g.steps.size() - 2) : ""));

    for (const StepGroup& stepGroup : stepGroups) {
        const int32_t group = stepGroup.object;
        // The parts that the data under this group can report if each script finishes once and
        // each binding is raised once. The total is compared with partsCount after the object
        // loop.
        int reported = 0;
        // Starts empty for each step group, so a script group inside nested step groups is counted
        // once in each of them.
        std::set<std::set<int32_t>> countedGroups;
        // Scripts played here that report nothing themselves: their parts come from the level's wiring.
        std::set<std::string> silentScripts;
        for (const int32_t oi : stepGroup.objects) {
            const auto o = static_cast<size_t>(oi);
            const PrototypeObject& obj = p.objects[o];
            for (const auto& pc : obj.components) {
                const Engine::TypeInfo& type = pc.instance->Type();
                // Only scripts that the player acts on are noted. The names serve as a hint in the
                // message about missing parts, and the set lists each type once however many
                // objects carry it.
                if (type.EffectiveGesture() != Engine::Gesture::None && type.reportsParts == 0)
                    silentScripts.insert(type.name);
                // Parts the object's scripts report, a group's once.
                const bool reportsNothing = !type.reportsNothingField.empty() &&
                                            BoolField(*pc.instance, type.reportsNothingField.c_str(), false);
                // A flag set in the field that reportsNothingField names takes this one component
                // out of the sum, while others of the same type still count.
                if (type.reportsParts > 0 && !reportsNothing) {
                    if (!type.groupField.empty()) {
                        std::set<int32_t> members;
                        for (const ReferenceFixup& f : pc.fixups)
                            if (!f.path.empty() && f.path[0].field->name == type.groupField)
                                members.insert(f.targetObject);
                        // With the own index added, the members of a group all yield the same set.
                        // Three scripts that list each other and report 1 part add 1 to the sum
                        // and not 3.
                        members.insert(oi);
                        if (countedGroups.insert(members).second) reported += type.reportsParts;
                    } else {
                        reported += type.reportsParts;
                    }
                }
                // Entry points wired from data: event lists calling methods that report.
                for (const Engine::FieldInfo* field : type.AllFields()) {
                    // Each binding is added as if its list were raised once. Lists raised on each
                    // press and clips that loop would break that assumption, which is why other
                    // passes forbid reports there.
                    if (field->type->kind != Engine::ValueKind::Event) continue;
                    const auto& list = *static_cast<const Engine::EventList*>(
                        field->address(const_cast<Engine::Component*>(pc.instance.get())));
                    for (const Engine::PersistentCall& call : list.persistent)
                        if (call.resolved) reported += call.resolved->reportsParts;
                }
                // Animation events that call reporting entry points.
                if (const auto* animator = dynamic_cast<const Engine::Animator*>(pc.instance.get()))
                    if (const Engine::AnimatorController* controller = animator->controller)
                        for (const Engine::AnimationClip& clip : controller->Clips())
                            for (const Engine::AnimationEvent& e : clip.events)
                                if (const Engine::MethodInfo* m = FindOn(obj, e.method))
                                    reported += m->reportsParts;

                // A drop object needs a slot.
                const Engine::Gesture gesture = type.EffectiveGesture();
                // Types that read a slot without being dropped on it are included through
                // usesSlot; the message below differs for them.
                if (gesture == Engine::Gesture::DragToSlot || gesture == Engine::Gesture::Reach ||
                    type.usesSlot) {
                    // One filled entry in possiblePositions is enough; the handler's other
                    // references do not count.
                    bool slot = false;
                    for (const auto& other : obj.components)
                        if (other.instance->Type().name == "PositionHandler")
                            for (const ReferenceFixup& f : other.fixups)
                                slot =
                                    slot || (!f.path.empty() && f.path[0].field->name == "possiblePositions");
                    if (!slot)
                        problem(
                            true, oi, "possiblePositions",
                            type.name + (type.usesSlot
                                             ? " reads its first slot, but its PositionHandler has none"
                                             : " is dropped on a slot, but its PositionHandler has none"));
                }
                // Something must make a playable object draggable.
                if (gesture != Engine::Gesture::None && gesture != Engine::Gesture::Button &&
                    type.FindField("canDrag")) {
                    // One of the three settles the matter without a look at the wiring: a flag in
                    // the data, play at start, or a type that activates itself.
                    const bool preset = BoolField(*pc.instance, "canDrag", false) ||
                                        BoolField(*pc.instance, "IstoPlayAtStart", false) ||
                                        type.activatesItself;
                    // A group is activated as a whole (one entry point on a member activates them all).
                    std::set<int32_t> members{oi};
                    // For a type without groups this adds nothing, and the set holds just the
                    // object itself.
                    for (const ReferenceFixup& f : pc.fixups)
                        if (IsGroupList(type, f)) members.insert(f.targetObject);
                    // A reference counts if it comes from outside the group. With members 4 and 5,
                    // a reference from 5 to 4 does not help, as neither would be active first,
                    // while one from object 9 to either serves both. This shows only that
                    // something could activate the object, not that it does.
                    bool referred = false;
                    for (int32_t member : members)
                        for (int32_t from : referrers[member])
                            referred = referred || !members.contains(from);
                    if (!preset && !referred)
                        problem(
                            true, oi, "canDrag",
                            type.name +
                                (members.size() > 1
                                     ? ": nothing activates this group (bind the entry point that activates "
                                       "every member, or set IstoPlayAtStart or canDrag on each)"
                                     : ": nothing makes this object draggable (set IstoPlayAtStart or "
                                       "canDrag, "
                                       "or hand it over from another object)"));
                }
                // A group member whose collider takes presses before the group is activated acts at
                // once, and the members never activated count as done (the group reports early, then
                // again for each of them).
                if (!type.groupField.empty() && !BoolField(*pc.instance, "canDrag", false) &&
                    !BoolField(*pc.instance, "IstoPlayAtStart", false) && ColliderStartsOn(obj))
                    problem(true, oi, "canDrag",
                            type.name +
                                ": its collider is on before the group is activated, so a release here would "
                                "count the members not yet activated as done (start the collider off and "
                                "activate every member first)");
                // References stay inside the step's own group (or outside every step).
                for (const ReferenceFixup& f : pc.fixups) {
                    // A fixup without a target object has no step to compare, and its index must
                    // not be used.
                    if (f.targetObject < 0) continue;
                    const int32_t into = nearestGroup[static_cast<size_t>(f.targetObject)];
                    // Targets outside the steps are free to use. The last test allows a reference
                    // into a group nested in this one: a script of group 2 may refer to an object
                    // of group 5 inside it. A script of group 5 that refers to an object lying
                    // directly in group 2 is reported.
                    if (into >= 0 && into != group && !IsUnder(p, f.targetObject, group))
                        problem(true, oi, PathText(f),
                                fmt::format("{} refers to '{}' of step {}", type.name,
                                            ObjectPath(p, f.targetObject),
                                            stepGroups[groupIndex[into]].steps.front()));
                }
            }
        }
        // Joins the names with commas for the hint. They come out sorted, because the set keeps
        // them so.
        std::string silent;
        for (const std::string& name : silentScripts)
            silent += (silent.empty() ? "" : ", ") + name;
        // Both directions are errors: with 3 parts needed, a sum of 2 leaves the step unfinished,
        // and a sum of 4 means that it ends early or is reported to once too often. The hint about
        // silent scripts is added only if parts are missing. Counts below 1 already have their own
        // message.
        for (const size_t s : stepGroup.steps)
            if (steps[s].partsCount >= 1 && reported != steps[s].partsCount)
                problem(
                    true, root, fmt::format("levelData[0].stepTasks[{}].partsCount", s),
                    fmt::format("step '{}' needs {} parts, but its scripts and entry points report {}{}",
                                p.objects[static_cast<size_t>(group)].name, steps[s].partsCount, reported,
                                reported < steps[s].partsCount && !silent.empty()
                                    ? " (" + silent +
                                          " report nothing themselves: wire their parts, an event list or a "
                                          "clip event calling TaskHendler.CompleteTask)"
                                    : ""));
    }

    // These passes go over all objects, also those outside the steps, so they run once per
    // template and not once per group.
    CheckScriptWiring(p, problem);
    CheckGroupWiring(p, problem);

    // Animation events must name a method of a component of the animator's object.
    for (size_t o = 0; o < p.objects.size(); ++o)
        for (const auto& pc : p.objects[o].components)
            if (const auto* animator = dynamic_cast<const Engine::Animator*>(pc.instance.get()))
                if (const Engine::AnimatorController* controller = animator->controller)
                    for (const Engine::AnimationClip& clip : controller->Clips())
                        for (const Engine::AnimationEvent& e : clip.events)
                            if (!FindOn(p.objects[o], e.method))
                                problem(
                                    true, static_cast<int32_t>(o), "controller",
                                    fmt::format(
                                        "clip '{}' of {} calls '{}', which no component of this object has",
                                        clip.name, controller->Path(), e.method));
    CheckWiring(p, problem);

    // Takes the list itself instead of the sink, since its findings are all warnings.
    CheckPictures(p, file, out);
    return out;
}

// Starts with the levels that the play scene's table names, goes on to the scenes of the build and
// the level cards, and ends with the level files that the table does not mention. An empty result
// means that no rule was broken.
std::vector<LevelProblem> LevelChecker::CheckAll() {
    std::vector<LevelProblem> out;
    std::set<std::string> checked;
    auto checkFile = [&](const std::string& path) {
        // The path is noted before loading, so a template that several levels share is checked
        // once, and one that does not load is reported once.
        if (!checked.insert(path).second) return;
        const std::string file = path + ".json";
        const Engine::Prototype* level = assets_.LoadTemplate(path);
        if (!level) {
            out.push_back({true, file, "", "", LoadProblem(assets_, file)});
            return;
        }
        auto found = CheckTemplate(*level, file);
        out.insert(out.end(), found.begin(), found.end());
    };

    // The pointer is used again for the level cards, after the other scenes have been loaded, so
    // it relies on the database keeping this scene in memory.
    const Engine::Prototype* scene = assets_.LoadScene("GamePlay");
    if (!scene) {
        out.push_back({true, "Scenes/GamePlay.json", "", "", LoadProblem(assets_, "Scenes/GamePlay.json")});
    } else {
        const Game::GameManager* manager = nullptr;
        for (const PrototypeObject& o : scene->objects)
            for (const auto& pc : o.components)
                if (auto* m = dynamic_cast<const Game::GameManager*>(pc.instance.get())) manager = m;
        if (!manager)
            out.push_back({true, "Scenes/GamePlay.json", "", "", "the play scene has no GameManager"});
        // Without a manager the table cannot be read, and the condition skips the loop; the later
        // checks still run.
        for (size_t i = 0; manager && i < manager->LevelName.size(); ++i) {
            // The table holds template numbers: if its first entry is 7, level 1 plays
            // "Levels/Level7".
            const std::string path = fmt::format("Levels/Level{}", manager->LevelName[i]);
            // Asking for the file first separates the two cases: a missing file is only a warning
            // here, while a file that exists but does not load becomes an error in checkFile.
            if (!assets_.Resolve(path + ".json")) {
                out.push_back({false, "Scenes/GamePlay.json", "GameManager", fmt::format("LevelName[{}]", i),
                               fmt::format("level {} plays {}, which is not shipped yet", i + 1, path)});
                continue;
            }
            checkFile(path);
        }
    }
    // Every scene of the build loads (the game cannot start otherwise), and the level cards the selection
    // shows for each template it plays.
    const std::string buildList = "Scenes/BuildSettings.json";
    // LastError may still hold the text of an earlier load. Only a text that changed during
    // BuildScenes belongs to the build list; with an unchanged text the list was read and is
    // empty.
    const std::string before = assets_.LastError();
    const std::vector<std::string>& built = assets_.BuildScenes();
    if (built.empty())
        out.push_back({true, buildList, "", "",
                       assets_.LastError() != before ? LoadProblem(assets_, buildList) : "lists no scene"});
    for (const std::string& name : built) {
        const std::string file = "Scenes/" + name + ".json";
        // Scenes get the picture check alone, because the rules on steps and groups need a level
        // template with a LevelManager.
        if (const Engine::Prototype* loaded = assets_.LoadScene(name))
            CheckPictures(*loaded, file, out);
        else
            out.push_back({true, file, "", "", LoadProblem(assets_, file)});
    }
    // The numbers go through a set, so a template that several levels play has its two cards
    // looked up once.
    if (scene)
        for (const PrototypeObject& o : scene->objects)
            for (const auto& pc : o.components)
                if (auto* m = dynamic_cast<const Game::GameManager*>(pc.instance.get()))
                    for (int number : std::set<int>(m->LevelName.begin(), m->LevelName.end()))
                        for (const char* folder : {"LevelCards", "LockedLevelCard"}) {
                            const std::string card = fmt::format("{}/Level{}", folder, number);
                            const Engine::Sprite* sprite = assets_.LoadSprite(card);
                            // A card that cannot be loaded and a card without an image are treated
                            // alike, since both leave the selection without a picture.
                            if (!sprite || !sprite->HasImage())
                                out.push_back({false, card, "", "",
                                               "the level card has no picture (it draws as a placeholder)"});
                        }
    // The whole path must match: "Levels/Level12" passes, while "Levels/Level12b" and files in
    // subfolders do not. The expression is static, so it is built on the first call only.
    static const std::regex levelName("Levels/Level[0-9]+");
    for (const std::string& path : assets_.List("Levels", ".json"))
        if (std::regex_match(path, levelName)) checkFile(path);
    return out;
}
