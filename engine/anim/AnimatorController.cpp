/*
 * Turns the JSON text of a controller file into a filled AnimatorController and provides the name
 * lookups that this work relies on. Load parses the text and hands the root to one reader, which
 * checks each part and writes it straight into the controller. Names in the file become indexes
 * into the controller's lists, so a part can only refer to parts read before it, and the reading
 * order matters. Times become whole microseconds on the way in. The first problem throws a
 * DataError that names the place, and the half-filled controller is then discarded.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>

#include <nlohmann/json.hpp>

#include "engine/data/DataError.h"
#include "engine/data/JsonReader.h"
#include "engine/data/JsonText.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"

namespace Engine {

using nlohmann::json;

namespace {

// Both the lookup of a track's "property" and the list in its error message run over this table. A
// new property has to be added here, or files that use it are rejected, and it also needs a case
// in KeyValue, or its keys are accepted with no value read.
constexpr AnimatedProperty kAnimAllProperties[] = {
    AnimatedProperty::LocalPosition, AnimatedProperty::LocalPositionX, AnimatedProperty::LocalPositionY,
    AnimatedProperty::LocalRotation, AnimatedProperty::LocalScale,     AnimatedProperty::SpriteColor,
    AnimatedProperty::SpriteAlpha,   AnimatedProperty::Sprite,         AnimatedProperty::Active,
};

// Longest time a clip may describe; keeps the microsecond arithmetic far from overflow.
constexpr double kAnimMaxSeconds = 1e9;

// Rounds to the nearest microsecond, so a product that lands just under a whole number is not cut
// down by one. Very small times can become 0: 0.0000004 s gives 0.4 and then 0, which Clip refuses
// as a duration. Callers pass values already limited by Seconds, at most 1e15 microseconds, well
// inside int64_t.
int64_t AnimMicros(double seconds) {
    return std::llround(seconds * 1e6);
}

// The index counts from 0, so "tracks[1]" in a message is the second track of the list.
std::string AnimIndexed(const char* list, size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

}  // namespace

// Reads one controller file. Every message starts with the file and names the part being read
// ("state 'Open'", "clip 'Open', tracks[1] (localPosition of 'Lid')", "transitions[0] (Idle -> Open)")
// and the member within it.
class AnimatorControllerReader {
public:
    AnimatorControllerReader(AnimatorController& out, const std::string& file,
                             const AnimatorController::AssetLoader& assets)
        : out_(out), file_(file), assets_(assets) {}

    // The order of the sections is fixed by what they look up: states name clips, the default
    // state names a state, and transitions name states and parameters. It does not depend on the
    // order of members in the file. Moving a section ahead of one it refers to would make valid
    // names fail as unknown.
    void Read(const json& root) {
        if (!root.is_object()) Fail(file_, "", "expected an object with \"states\"");
        Members(root, file_, {"parameters", "states", "defaultState", "transitions", "clips"},
                "controllers have");
        if (auto p = root.find("parameters"); p != root.end()) {
            if (!p->is_array()) Fail(file_, "parameters", "expected a list, got " + JsonReader::Describe(*p));
            for (size_t i = 0; i < p->size(); ++i)
                Parameter((*p)[i], file_ + ": " + AnimIndexed("parameters", i));
        }
        if (auto c = root.find("clips"); c != root.end()) {
            if (!c->is_object())
                Fail(file_, "clips", "expected an object of clips by name, got " + JsonReader::Describe(*c));
            // The JSON library keeps object members sorted by key, so these clips are stored in
            // name order, not in file order. Their indexes can shift when a clip is added or
            // renamed, which is harmless here because states find them by name at each load.
            for (auto it = c->begin(); it != c->end(); ++it)
                out_.clips_.push_back(Clip(it.value(), it.key(), file_ + ": clip '" + it.key() + "'"));
        }
        auto states = root.find("states");
        if (states == root.end() || !states->is_array() || states->empty())
            Fail(file_, "states", "a controller needs a list of at least one state");
        for (size_t i = 0; i < states->size(); ++i)
            State((*states)[i], file_ + ": " + AnimIndexed("states", i));
        // Without this member the controller keeps the default state it was constructed with. The
        // lookup needs the finished state list, so any state can be named, not just the first.
        if (auto d = root.find("defaultState"); d != root.end()) {
            if (!d->is_string())
                Fail(file_, "defaultState", "expected a state name, got " + JsonReader::Describe(*d));
            out_.defaultState_ = out_.FindState(d->get<std::string>());
            if (out_.defaultState_ < 0)
                Fail(file_, "defaultState", "no state '" + d->get<std::string>() + "'");
        }
        if (auto t = root.find("transitions"); t != root.end()) {
            if (!t->is_array())
                Fail(file_, "transitions", "expected a list, got " + JsonReader::Describe(*t));
            for (size_t i = 0; i < t->size(); ++i)
                Transition((*t)[i], file_ + ": " + AnimIndexed("transitions", i));
        }
    }

private:
    // "<file>: member 'm': problem" for the file's own members, "<file>: <part>, member 'm': problem" within.
    [[noreturn]] void Fail(const std::string& where, const std::string& member,
                           const std::string& problem) const {
        // The file's name is followed by a colon and a part within it by a comma. The two are told
        // apart by comparing text, so callers that report a top-level problem must pass file_
        // unchanged.
        const char* joint = where == file_ ? ": " : ", ";
        throw DataError(where + (member.empty() ? "" : joint + ("member '" + member + "'")) + ": " + problem);
    }

    // Refuses members outside the known list, so a misspelling such as "exittime" is reported
    // instead of being silently ignored. The value must already be known to be an object, because
    // asking an array's iterator for a key throws the library's own exception; callers therefore
    // test is_object first. A new member must be added to the list its part passes here.
    void Members(const json& o, const std::string& where, std::initializer_list<const char*> known,
                 const char* what) const {
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (std::any_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; }))
                continue;
            std::string list;
            for (const char* k : known)
                list += (list.empty() ? "" : ", ") + std::string(k);
            Fail(where, "", "unknown member '" + it.key() + "' (" + what + " " + list + ")");
        }
    }

    std::string Name(const json& o, const std::string& where) const {
        auto n = o.find("name");
        if (n == o.end() || !n->is_string() || n->get<std::string>().empty())
            Fail(where, "name", "expected a non-empty name");
        return n->get<std::string>();
    }

    bool Bool(const json& v, const std::string& where, const std::string& member) const {
        if (!v.is_boolean()) Fail(where, member, "expected true or false, got " + JsonReader::Describe(v));
        return v.get<bool>();
    }

    // Whole numbers pass as well, so 1 and 1.0 read the same. Range checks are left to the
    // callers.
    double Number(const json& v, const std::string& where, const std::string& member) const {
        if (!v.is_number()) Fail(where, member, "expected a number, got " + JsonReader::Describe(v));
        return v.get<double>();
    }

    // The range is checked on the double, before AnimMicros converts it, because a value too large
    // for the integer type would have no defined result there.
    double Seconds(const json& v, const std::string& where, const std::string& member) const {
        const double s = Number(v, where, member);
        if (s < 0 || s > kAnimMaxSeconds)
            Fail(where, member, "expected a time in seconds from 0, got " + v.dump());
        return s;
    }

    // The place is taken by value because it is rewritten: until the name is known, messages use
    // the position, as in "parameters[2]", and after that the name.
    void Parameter(const json& p, std::string where) {
        if (!p.is_object()) Fail(where, "", "a parameter is an object with \"name\" and \"type\"");
        const std::string name = Name(p, where);
        where = file_ + ": parameter '" + name + "'";
        Members(p, where, {"name", "type", "default"}, "parameters have");
        // FindParameter sees just the parameters stored so far, so it is the later of two
        // duplicates that is reported. Unique names matter because conditions keep an index, and a
        // lookup would never reach the second one.
        if (out_.FindParameter(name) >= 0) Fail(where, "name", "a second parameter with this name");
        AnimatorParameter param;
        param.name = name;
        auto type = p.find("type");
        const std::string typeName = type != p.end() && type->is_string() ? type->get<std::string>() : "";
        if (typeName == "bool")
            param.type = AnimatorParameterType::Bool;
        else if (typeName == "trigger")
            param.type = AnimatorParameterType::Trigger;
        else
            Fail(where, "type",
                 "expected \"bool\" or \"trigger\"" +
                     (type == p.end() ? std::string() : ", got " + JsonReader::Describe(*type)));
        // A trigger with a default is an error even when the default is false. A bool without one
        // keeps the initial value of AnimatorParameter.
        if (auto d = p.find("default"); d != p.end()) {
            if (param.type == AnimatorParameterType::Trigger)
                Fail(where, "default", "triggers start unset and have no default");
            param.defaultValue = Bool(*d, where, "default");
        }
        out_.parameters_.push_back(std::move(param));
    }

    void State(const json& s, std::string where) {
        if (!s.is_object()) Fail(where, "", "a state is an object with \"name\" and \"clip\"");
        AnimatorState state;
        state.name = Name(s, where);
        where = file_ + ": state '" + state.name + "'";
        Members(s, where, {"name", "clip", "speed", "loop"}, "states have");
        // Transition treats the source name "Any" as a wildcard before looking up states, so a
        // state of that name could never be the source of a transition.
        if (state.name == "Any") Fail(where, "name", "\"Any\" stands for every state in transitions");
        if (out_.FindState(state.name) >= 0) Fail(where, "name", "a second state with this name");
        // The clip is either shared by name or written inside the state. Both end as an index into
        // clips_, not a pointer, because that vector can still grow and move its elements while
        // later states are read.
        auto clip = s.find("clip");
        if (clip == s.end())
            Fail(where, "clip", "a state needs a clip (a name from \"clips\" or a clip object)");
        if (clip->is_string()) {
            state.clip = out_.FindClip(clip->get<std::string>());
            if (state.clip < 0)
                Fail(where, "clip", "no clip '" + clip->get<std::string>() + "' in \"clips\"");
        } else if (clip->is_object()) {
            // A clip written inside a state is stored under the state's name. Its index is the
            // last position, taken after the push.
            out_.clips_.push_back(Clip(*clip, state.name, where + ", clip"));
            state.clip = static_cast<int>(out_.clips_.size()) - 1;
        } else {
            Fail(where, "clip", "expected a clip name or a clip object, got " + JsonReader::Describe(*clip));
        }
        // The clip's own loop setting is the starting point and the state's "loop" overrides it,
        // so two states can share one clip with one looping and the other not. This has to follow
        // the clip lookup, since state.clip is the index used.
        state.loop = out_.clips_[static_cast<size_t>(state.clip)].loop;
        if (auto l = s.find("loop"); l != s.end()) state.loop = Bool(*l, where, "loop");
        if (auto sp = s.find("speed"); sp != s.end()) {
            const double speed = Number(*sp, where, "speed");
            if (speed < 0 || speed > 1000)
                Fail(where, "speed", "expected a speed from 0 to 1000, got " + sp->dump());
            state.speed = static_cast<float>(speed);
        }
        out_.states_.push_back(std::move(state));
    }

    AnimationClip Clip(const json& c, const std::string& name, const std::string& where) {
        if (!c.is_object())
            Fail(where, "", "a clip is an object with \"duration\", \"tracks\" and \"events\"");
        Members(c, where, {"duration", "loop", "tracks", "events"}, "clips have");
        AnimationClip clip;
        clip.name = name;
        if (auto l = c.find("loop"); l != c.end()) clip.loop = Bool(*l, where, "loop");
        // The value -1 means that no duration was given. Track and Event then accept any time, and
        // the length is worked out from the contents below. The duration is read before both
        // because they check their times against it.
        int64_t limit = -1;
        if (auto d = c.find("duration"); d != c.end()) {
            limit = AnimMicros(Seconds(*d, where, "duration"));
            if (limit <= 0) Fail(where, "duration", "a clip lasts more than 0 seconds");
        }
        int64_t last = 0;
        if (auto t = c.find("tracks"); t != c.end()) {
            if (!t->is_array()) Fail(where, "tracks", "expected a list, got " + JsonReader::Describe(*t));
            for (size_t i = 0; i < t->size(); ++i) {
                clip.tracks.push_back(Track((*t)[i], where + ", " + AnimIndexed("tracks", i), limit));
                // Track returns at least one key and keeps keys in time order, so the last key
                // exists and is the latest.
                last = std::max(last, clip.tracks.back().keys.back().time);
            }
        }
        if (auto e = c.find("events"); e != c.end()) {
            if (!e->is_array()) Fail(where, "events", "expected a list, got " + JsonReader::Describe(*e));
            for (size_t i = 0; i < e->size(); ++i) {
                clip.events.push_back(Event((*e)[i], where, i, limit));
                last = std::max(last, clip.events.back().time);
            }
            // Unlike keys, events may be listed in any order, and playback needs them by time. The
            // stable sort keeps events at the same time in the order the file gives them.
            std::stable_sort(
                clip.events.begin(), clip.events.end(),
                [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        }
        // A given duration wins even when the contents end sooner: with "duration" 2 and a last
        // key at 0.5 s the clip lasts 2000000 microseconds. With none given, a last key at 0.5 s
        // and an event at 0.75 s make it 750000.
        clip.duration = limit > 0 ? limit : last;
        // This can only fail when no duration was given and there is nothing after time 0. A clip
        // of length 0 would leave normalized time, which is time over length, without a meaning.
        if (clip.duration <= 0)
            Fail(where, "duration",
                 "a clip lasts more than 0 seconds (give a duration, or keys or events after 0)");
        return clip;
    }

    AnimationTrack Track(const json& t, std::string where, int64_t limit) {
        if (!t.is_object()) Fail(where, "", "a track is an object with \"path\", \"property\" and \"keys\"");
        Members(t, where, {"path", "property", "keys"}, "tracks have");
        AnimationTrack track;
        if (auto p = t.find("path"); p != t.end()) {
            if (!p->is_string())
                Fail(where, "path", "expected an object path (\"\" for the animator's object)");
            track.path = p->get<std::string>();
        }
        auto prop = t.find("property");
        const std::string propName = prop != t.end() && prop->is_string() ? prop->get<std::string>() : "";
        // Names are compared with what AnimatedPropertyName returns, so the spelling is kept in
        // one place and the message below lists exactly the names accepted here.
        const auto* found =
            std::find_if(std::begin(kAnimAllProperties), std::end(kAnimAllProperties),
                         [&](AnimatedProperty p) { return propName == AnimatedPropertyName(p); });
        if (found == std::end(kAnimAllProperties)) {
            std::string list;
            for (AnimatedProperty p : kAnimAllProperties)
                list += (list.empty() ? "" : ", ") + std::string(AnimatedPropertyName(p));
            Fail(where, "property",
                 (prop == t.end() ? std::string("missing") : "unknown property " + prop->dump()) +
                     " (one of " + list + ")");
        }
        track.property = *found;
        where += " (" + propName +
                 (track.path.empty() ? " of the animator's object" : " of '" + track.path + "'") + ")";
        auto keys = t.find("keys");
        if (keys == t.end() || !keys->is_array() || keys->empty())
            Fail(where, "keys", "a track needs a list of at least one key {\"time\", \"value\"}");
        // Counts the keys that gave a z. In a track of three keys where one is [1, 2, 3] and two
        // are [1, 2], the count is 1, neither 0 nor 3, and the track is refused.
        size_t withZ = 0;
        for (size_t i = 0; i < keys->size(); ++i) {
            const json& k = (*keys)[i];
            const std::string member = AnimIndexed("keys", i);
            if (!k.is_object()) Fail(where, member, "a key is an object with \"time\" and \"value\"");
            Members(k, where + ", member '" + member + "'", {"time", "value"}, "keys have");
            auto time = k.find("time");
            auto value = k.find("value");
            if (time == k.end() || value == k.end())
                Fail(where, member, "a key needs \"time\" and \"value\"");
            AnimationKey key;
            key.time = AnimMicros(Seconds(*time, where, member + ".time"));
            // A key exactly at the end of the clip is allowed; only later ones are refused, and
            // only when a duration was given.
            if (limit > 0 && key.time > limit) Fail(where, member + ".time", "after the end of the clip");
            // Equal times pass, so two keys may share a moment. Going back in time is an error and
            // is not sorted away, unlike with events.
            if (!track.keys.empty() && key.time < track.keys.back().time)
                Fail(where, member + ".time", "keys go in time order");
            if (KeyValue(*value, track.property, key, where, member + ".value")) ++withZ;
            track.keys.push_back(key);
        }
        if (withZ != 0 && withZ != track.keys.size())
            Fail(where, "keys", "some keys give z and some do not (give it in every key or in none)");
        // After the check above this means that every key gave a z, so one flag is enough for the
        // whole track.
        track.writesZ = withZ != 0;
        track.binding = Binding(track.path, IsSpriteRendererProperty(track.property));
        return track;
    }

    // Reads a key's value into it; true when the value gives a z.
    bool KeyValue(const json& v, AnimatedProperty property, AnimationKey& key, const std::string& where,
                  const std::string& member) {
        JsonReader::Context c;
        c.where = where + ", member '" + member + "'";
        FieldPath none;
        switch (property) {
            case AnimatedProperty::LocalScale:
                // A single number scales all three axes, so 2 becomes (2, 2, 2), and it counts as
                // giving z. A track that mixes it with [2, 2] therefore fails the check in Track.
                // Other forms are read as a vector by the next case.
                if (v.is_number()) {
                    const auto s = static_cast<float>(v.get<double>());
                    key.value[0] = key.value[1] = key.value[2] = s;
                    return true;
                }
                [[fallthrough]];
            case AnimatedProperty::LocalPosition: {
                Vector3 p;
                JsonReader::ReadValue(v, ValueTypeOf<Vector3>(), &p, c, none);
                key.value[0] = p.x;
                key.value[1] = p.y;
                key.value[2] = p.z;
                // The answer comes from the JSON form, because the vector that was read cannot
                // show whether its z was given or simply left at its initial value.
                return (v.is_array() && v.size() == 3) || (v.is_object() && v.contains("z"));
            }
            case AnimatedProperty::LocalPositionX:
            case AnimatedProperty::LocalPositionY:
            case AnimatedProperty::LocalRotation:
            case AnimatedProperty::SpriteAlpha:
                // Single-number properties use slot 0, including the y position, which is not put
                // in slot 1 as it is for a full position.
                key.value[0] = static_cast<float>(Number(v, where, member));
                return false;
            case AnimatedProperty::SpriteColor: {
                Color col;
                JsonReader::ReadValue(v, ValueTypeOf<Color>(), &col, c, none);
                key.value[0] = col.r;
                key.value[1] = col.g;
                key.value[2] = col.b;
                key.value[3] = col.a;
                return false;
            }
            case AnimatedProperty::Sprite: {
                // Null is a valid key that names no sprite; the key's sprite stays as AnimationKey
                // initialised it.
                if (v.is_null()) return false;
                if (!v.is_string())
                    Fail(where, member,
                         "expected the path of a sprite or null, got " + JsonReader::Describe(v));
                const std::string path = v.get<std::string>();
                const Asset* a = nullptr;
                // A DataError from the loader is thrown again with the clip, track and key in
                // front, since the loader knows only the path. With no loader set, every sprite
                // path ends as "no sprite".
                try {
                    a = assets_ ? assets_(AssetKind::Sprite, path) : nullptr;
                } catch (const DataError& e) {
                    Fail(where, member, "no sprite '" + path + "' (" + e.what() + ")");
                }
                if (!a) Fail(where, member, "no sprite '" + path + "'");
                // The cast is not checked at run time: the loader has to return a Sprite when
                // asked for AssetKind::Sprite.
                key.sprite = static_cast<const Sprite*>(a);
                return false;
            }
            case AnimatedProperty::Active:
                key.value[0] = Bool(v, where, member) ? 1.0f : 0.0f;
                return false;
        }
        return false;
    }

    AnimationEvent Event(const json& e, const std::string& clipWhere, size_t index, int64_t limit) {
        const std::string where = clipWhere + ", " + AnimIndexed("events", index);
        if (!e.is_object())
            Fail(where, "", "an event is an object with \"time\", \"method\" and an optional \"arg\"");
        Members(e, where, {"time", "method", "arg"}, "events have");
        AnimationEvent event;
        auto time = e.find("time");
        if (time == e.end()) Fail(where, "time", "an event needs a time");
        event.time = AnimMicros(Seconds(*time, where, "time"));
        if (limit > 0 && event.time > limit) Fail(where, "time", "after the end of the clip");
        auto method = e.find("method");
        if (method == e.end() || !method->is_string() || method->get<std::string>().empty())
            Fail(where, "method", "expected the name of a method");
        event.method = method->get<std::string>();
        // The text is put together once at load, in keeping with the rule that frame work
        // allocates nothing.
        event.action = "animation event " + event.method;
        // The JSON type picks the type of the argument: 1 becomes an int, 1.0 a float. A null
        // counts the same as no argument.
        if (auto a = e.find("arg"); a != e.end() && !a->is_null()) {
            if (a->is_boolean()) {
                event.arg = a->get<bool>();
            } else if (a->is_number_integer()) {
                const auto i = a->get<int64_t>();
                // The unsigned test is needed because reading a huge value as int64_t wraps:
                // 18446744073709551615 comes out as -1 and would pass the first two tests. A value
                // such as 2147483648 is caught by the plain comparison with INT_MAX.
                if (i < INT_MIN || i > INT_MAX || (a->is_number_unsigned() && a->get<uint64_t>() > INT_MAX))
                    Fail(where, "arg", "a whole number out of range: " + a->dump());
                event.arg = static_cast<int>(i);
            } else if (a->is_number()) {
                event.arg = static_cast<float>(a->get<double>());
            } else if (a->is_string()) {
                event.arg = a->get<std::string>();
            } else {
                Fail(where, "arg",
                     "expected a number, a string or true/false, got " + JsonReader::Describe(*a));
            }
        }
        return event;
    }

    void Transition(const json& t, std::string where) {
        if (!t.is_object()) Fail(where, "", "a transition is an object with \"from\" and \"to\"");
        Members(t, where, {"from", "to", "conditions", "exitTime", "duration", "canTransitionToSelf"},
                "transitions have");
        AnimatorTransition tr;
        auto from = t.find("from");
        auto to = t.find("to");
        if (from == t.end() || !from->is_string()) Fail(where, "from", "expected a state name or \"Any\"");
        if (to == t.end() || !to->is_string()) Fail(where, "to", "expected a state name");
        const std::string fromName = from->get<std::string>(), toName = to->get<std::string>();
        // For "Any" the source keeps its initial value, which the canTransitionToSelf check below
        // compares with kAnyState. Other names must be existing states.
        if (fromName != "Any") {
            tr.from = out_.FindState(fromName);
            if (tr.from < 0) Fail(where, "from", "no state '" + fromName + "'");
        }
        tr.to = out_.FindState(toName);
        if (tr.to < 0) Fail(where, "to", "no state '" + toName + "'");
        where += " (" + fromName + " -> " + toName + ")";
        if (auto c = t.find("conditions"); c != t.end()) {
            if (!c->is_array()) Fail(where, "conditions", "expected a list, got " + JsonReader::Describe(*c));
            for (size_t i = 0; i < c->size(); ++i)
                tr.conditions.push_back(Condition((*c)[i], where, AnimIndexed("conditions", i)));
        }
        if (auto e = t.find("exitTime"); e != t.end()) {
            // A negative exitTime stands for none given, which the last check of this method
            // relies on, so the file may not supply a negative one itself.
            tr.exitTime = Number(*e, where, "exitTime");
            if (tr.exitTime < 0 || tr.exitTime > kAnimMaxSeconds)
                Fail(where, "exitTime", "expected a normalized time from 0, got " + e->dump());
        }
        // A duration of 0 is accepted and not stored. Number runs first, so a value that is not a
        // number gets its own message.
        if (auto d = t.find("duration"); d != t.end() && Number(*d, where, "duration") != 0)
            Fail(where, "duration", "transitions are instant: the duration can only be 0");
        if (auto s = t.find("canTransitionToSelf"); s != t.end()) {
            tr.canTransitionToSelf = Bool(*s, where, "canTransitionToSelf");
            // The member is refused on a transition from a named state whatever its value, so even
            // false is an error there.
            if (tr.from != AnimatorTransition::kAnyState)
                Fail(where, "canTransitionToSelf", "only transitions from \"Any\" can restart their state");
        }
        // With neither, nothing would say when the transition is to be taken.
        if (tr.conditions.empty() && tr.exitTime < 0)
            Fail(where, "conditions", "a transition needs conditions or an exitTime");
        out_.transitions_.push_back(std::move(tr));
    }

    AnimatorCondition Condition(const json& c, const std::string& where, const std::string& member) {
        if (!c.is_object()) Fail(where, member, "a condition is an object {\"parameter\", \"value\"}");
        Members(c, where + ", member '" + member + "'", {"parameter", "value"}, "conditions have");
        auto p = c.find("parameter");
        if (p == c.end() || !p->is_string()) Fail(where, member + ".parameter", "expected a parameter name");
        const int index = out_.FindParameter(p->get<std::string>());
        if (index < 0) Fail(where, member + ".parameter", "no parameter '" + p->get<std::string>() + "'");
        AnimatorCondition cond;
        cond.parameter = static_cast<uint16_t>(index);
        auto v = c.find("value");
        // The parameter's type decides whether "value" is forbidden or required. A trigger
        // condition that gives one is refused even if it says true, and a bool condition has no
        // assumed value.
        if (out_.parameters_[static_cast<size_t>(index)].type == AnimatorParameterType::Trigger) {
            if (v != c.end())
                Fail(where, member + ".value",
                     "a trigger condition holds while the trigger is set; it has no value");
        } else {
            if (v == c.end())
                Fail(where, member + ".value", "a bool condition needs the wanted value, true or false");
            cond.value = Bool(*v, where, member + ".value");
        }
        return cond;
    }

    // Gives each object path one entry, shared by the tracks of all clips, and returns its index.
    // The flag only ever turns on: a localPosition track on "Lid" adds the entry with false, a
    // later spriteColor track on "Lid" gets the same index and sets it to true.
    uint16_t Binding(const std::string& path, bool needsSpriteRenderer) {
        auto& bindings = out_.bindings_;
        auto it = std::find_if(bindings.begin(), bindings.end(),
                               [&](const AnimationBinding& b) { return b.path == path; });
        if (it == bindings.end()) {
            // Stops at 65535 entries, so the largest index is 65534 and fits the uint16_t
            // returned.
            if (bindings.size() >= UINT16_MAX) throw DataError(file_ + ": too many animated objects");
            bindings.push_back({path, false});
            // Adding an entry can move the vector's storage and invalidate the iterator, so it is
            // taken again from the end.
            it = bindings.end() - 1;
        }
        it->needsSpriteRenderer = it->needsSpriteRenderer || needsSpriteRenderer;
        return static_cast<uint16_t>(it - bindings.begin());
    }

    // The reader owns none of these. The file name and the loader must outlive it, which holds in
    // Load, where it is a temporary used for a single Read.
    AnimatorController& out_;
    const std::string& file_;
    const AnimatorController::AssetLoader& assets_;
};

// The path is stored in the controller, while the file name only serves the messages. If reading
// throws, the unique_ptr destroys what was built so far, so callers get a complete controller or
// an exception.
std::unique_ptr<AnimatorController> AnimatorController::Load(std::string path, const std::string& file,
                                                             const std::string& text,
                                                             const AssetLoader& assets) {
    const json root = JsonText::Parse(text, file);
    auto controller = std::make_unique<AnimatorController>(std::move(path));
    AnimatorControllerReader(*controller, file, assets).Read(root);
    return controller;
}

// Compares names exactly, upper and lower case included, and returns -1 when nothing matches.
// During loading it sees only the states already stored, which is how State detects duplicates.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

// The first match wins. Clips from "clips" are stored before those written inside states, so if a
// state's own clip has the same name as one of them, the name leads to the one from "clips".
int AnimatorController::FindClip(std::string_view name) const {
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Each method name appears once, in order of first use: clips in stored order, and within a clip
// its events by time. The result is empty when no clip has events.
std::vector<std::string> AnimatorController::EventMethods() const {
    std::vector<std::string> out;
    for (const AnimationClip& clip : clips_)
        for (const AnimationEvent& e : clip.events)
            if (std::find(out.begin(), out.end(), e.method) == out.end()) out.push_back(e.method);
    return out;
}

}  // namespace Engine
