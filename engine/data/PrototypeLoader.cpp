/*
 * Builds a Prototype from the JSON text of a scene or template in two passes. Load parses the text
 * and gives the document to a Builder, whose first pass walks the object tree depth first, storing
 * objects, creating component instances and recording ids and paths. The second pass fills the
 * component fields through JsonReader, when every object and component a reference could name
 * already exists. References are not kept as pointers: they become ReferenceFixup entries made of
 * indices. A DataError on the way ends the load, so no partly read prototype is returned.
 */
#include "engine/data/PrototypeLoader.h"

#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/EventList.h"
#include "engine/core/SceneObject.h"
#include "engine/data/DataError.h"
#include "engine/data/JsonReader.h"
#include "engine/data/JsonText.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/reflection/TypeRegistry.h"

namespace Engine {

using nlohmann::json;

namespace {

// Where a reference leads, as indices into the prototype, which stay right while its vectors grow.
struct Target {
    int32_t object = -1;
    int32_t component = -1;  // set when the id named a component
};

// Serves one document: Objects runs both passes, and the maps of ids and paths last only as long
// as the load. It holds references to the prototype and the asset loader, so both must outlive it.
class Builder {
public:
    Builder(Prototype& p, std::string file, const PrototypeLoader::AssetLoader& assets)
        : proto_(p), file_(std::move(file)), assets_(assets) {}

    // root must stay alive and unchanged until this returns, because pending_ holds pointers into
    // it. An empty list is accepted unless singleRoot is set.
    void Objects(const json& root, bool singleRoot) {
        if (!root.is_object()) throw DataError(file_ + ": expected an object with \"objects\"");
        for (auto it = root.begin(); it != root.end(); ++it)
            if (it.key() != "objects")
                throw DataError(file_ + ": unknown member '" + it.key() + "' (expected \"objects\")");
        auto objects = root.find("objects");
        if (objects == root.end() || !objects->is_array())
            throw DataError(file_ + ": \"objects\" must be a list");
        if (singleRoot && objects->size() != 1)
            throw DataError(file_ + ": a template has exactly one root object, found " +
                            std::to_string(objects->size()));
        // Object returns the index of the root itself: with A holding B and C, followed by D,
        // objects becomes A, B, C, D and roots becomes 0, 3.
        for (const json& o : *objects)
            proto_.roots.push_back(Object(o, -1, ""));
        // Fields can be read only now: a component may refer to an object further on in the file,
        // and Fit and Event look into the component instances of the target.
        for (size_t i = 0; i < pending_.size(); ++i)
            Fields(pending_[i]);
    }

private:
    // Object and component are indices because both vectors may still reallocate during the first
    // pass; data points into the parsed document, which stays in place.
    struct PendingComponent {
        int32_t object;
        size_t component;
        const json* data;
    };

    std::string ObjectWhere(int32_t index) const {
        return file_ + ": object '" + paths_[static_cast<size_t>(index)] + "'";
    }

    // Adds o and then its subtree, so a parent's index is below those of its children. paths_
    // grows in step with objects: paths_[i] is the full path of objects[i], which the messages
    // rely on.
    int32_t Object(const json& o, int32_t parent, const std::string& parentPath) {
        const auto index = static_cast<int32_t>(proto_.objects.size());
        proto_.objects.emplace_back();
        // This reference must not be used once the children are read, because the recursion adds
        // to objects and may move them.
        PrototypeObject& po = proto_.objects.back();
        po.parent = parent;
        if (!o.is_object())
            throw DataError(file_ + ": " +
                            (parentPath.empty() ? "a root object" : "a child of '" + parentPath + "'") +
                            " must be an object");
        auto name = o.find("name");
        // The name is needed before the loop, for the path and for the messages. A name that is
        // not a string counts as "Object" for the moment and is refused in the loop.
        po.name = name != o.end() && name->is_string() ? name->get<std::string>() : "Object";
        const std::string path = parentPath.empty() ? po.name : parentPath + "/" + po.name;
        paths_.push_back(path);
        // emplace keeps the first entry: of two siblings both named "Cup" the path reaches only
        // the one read first, and the other has to be named by id.
        byPath_.emplace(path, index);
        // No reference, event or asset callback is set, since only vectors and numbers are read
        // with this context.
        JsonReader::Context c;
        c.where = file_ + ": object '" + path + "'";
        FieldPath none;
        for (auto it = o.begin(); it != o.end(); ++it) {
            const std::string& key = it.key();
            const json& v = it.value();
            PrototypeObject& self = proto_.objects[static_cast<size_t>(index)];
            if (key == "name") {
                if (!v.is_string()) JsonReader::Fail(c, none, "\"name\" must be a string");
            } else if (key == "id") {
                if (!v.is_string()) JsonReader::Fail(c, none, "\"id\" must be a string");
                AddId(v.get<std::string>(), {index, -1}, c);
            } else if (key == "active") {
                if (!v.is_boolean()) JsonReader::Fail(c, none, "\"active\" must be true or false");
                self.active = v.get<bool>();
            } else if (key == "tag") {
                if (!v.is_string()) JsonReader::Fail(c, none, "\"tag\" must be a string");
                self.tag = v.get<std::string>();
            } else if (key == "position") {
                JsonReader::ReadValue(v, ValueTypeOf<Vector3>(), &self.position, c, none);
            } else if (key == "rotation") {
                JsonReader::ReadValue(v, ValueTypeOf<float>(), &self.rotation, c, none);
            } else if (key == "scale") {
                // A single number scales all axes alike: 2 becomes 2, 2, 2.
                if (v.is_number())
                    self.scale = {v.get<float>(), v.get<float>(), v.get<float>()};
                else {
                    self.scale = {1, 1, 1};
                    JsonReader::ReadValue(v, ValueTypeOf<Vector3>(), &self.scale, c, none);
                    // ReadValue assigns a whole new vector, so z has to be put back after a
                    // two-number scale: [2, 3] ends as 2, 3, 1.
                    if (v.is_array() && v.size() == 2) self.scale.z = 1;
                }
            } else if (key == "components") {
                if (!v.is_array()) JsonReader::Fail(c, none, "\"components\" must be a list");
                for (const json& comp : v)
                    Component(comp, index, c);
            } else if (key == "children") {
                // Only the kind is checked here. The recursion waits for the end of the loop, so
                // this object's own ids and components are recorded before those of its children.
                if (!v.is_array()) JsonReader::Fail(c, none, "\"children\" must be a list");
            } else {
                JsonReader::Fail(c, none,
                                 "unknown member '" + key +
                                     "' (objects have name, id, active, tag, position, rotation, scale, "
                                     "components, children)");
            }
        }
        if (auto children = o.find("children"); children != o.end())
            for (const json& child : *children)
                Object(child, index, path);
        return index;
    }

    // Creates the instance and queues its JSON for the second pass. "$enabled" and "$id" are
    // handled at once, the id because references from other components must be able to find it.
    void Component(const json& comp, int32_t object, const JsonReader::Context& c) {
        FieldPath none;
        if (!comp.is_object()) JsonReader::Fail(c, none, "a component must be an object with \"$type\"");
        auto type = comp.find("$type");
        if (type == comp.end() || !type->is_string())
            JsonReader::Fail(c, none, "a component without \"$type\"");
        const std::string typeName = type->get<std::string>();
        const TypeInfo* info = TypeRegistry::Find(typeName);
        if (!info || info->category != TypeCategory::Component)
            JsonReader::Fail(c, none, "unknown component type '" + typeName + "'");
        // Loading itself only calls create, but a component in a prototype is there to be copied,
        // so a type without clone is refused as well.
        if (!info->create || !info->clone)
            JsonReader::Fail(c, none, "component type '" + typeName + "' cannot be created from data");
        PrototypeObject& po = proto_.objects[static_cast<size_t>(object)];
        const size_t index = po.components.size();
        // The unique_ptr takes ownership of the new instance at once. The type needs its namespace
        // here because Component alone means this method.
        po.components.push_back({std::unique_ptr<Engine::Component>(info->create()), {}});
        if (auto enabled = comp.find("$enabled"); enabled != comp.end()) {
            if (!enabled->is_boolean()) JsonReader::Fail(c, none, "\"$enabled\" must be true or false");
            po.components.back().instance->SetEnabled(enabled->get<bool>());
        }
        if (auto id = comp.find("$id"); id != comp.end()) {
            if (!id->is_string()) JsonReader::Fail(c, none, "\"$id\" must be a string");
            AddId(id->get<std::string>(), {object, static_cast<int32_t>(index)}, c);
        }
        pending_.push_back({object, index, &comp});
    }

    // Objects and components share one set of ids, so a component cannot reuse the id of an
    // object.
    void AddId(const std::string& id, Target t, const JsonReader::Context& c) {
        if (!ids_.emplace(id, t).second)
            JsonReader::Fail(c, {}, "the id '" + id + "' is used twice in this file");
    }

    // "#bowl" looks up the id "bowl", which may name an object or a component. Other text is taken
    // as a full path from a root, such as "Level1/Step1/Bowl", never as relative to the referring
    // object, and leads to an object only.
    Target Resolve(const json& v, const JsonReader::Context& c, const FieldPath& p) {
        if (!v.is_string())
            JsonReader::Fail(
                c, p, "expected a reference (\"#id\" or an object path), got " + JsonReader::Describe(v));
        const std::string s = v.get<std::string>();
        if (!s.empty() && s[0] == '#') {
            auto it = ids_.find(s.substr(1));
            if (it == ids_.end())
                JsonReader::Fail(c, p, "no object or component with id '" + s.substr(1) + "'");
            return it->second;
        }
        auto it = byPath_.find(s);
        if (it == byPath_.end()) JsonReader::Fail(c, p, "no object at path '" + s + "'");
        return {it->second, -1};
    }

    // Which of the target object's components a reference of this type binds to: the transform (-2),
    // the object (-1) or a component index; as GetComponent would pick.
    int32_t Fit(const ValueType& type, void* address, Target t, const JsonReader::Context& c,
                const FieldPath& p) {
        PrototypeObject& target = proto_.objects[static_cast<size_t>(t.object)];
        // A reference to a scene object takes the object even when the id named one of its
        // components.
        if (type.refToSceneObject) return -1;
        // The test binds the candidate to the real field and then resets it to null, so the
        // prototype's own field holds no pointer afterwards, whether the candidate fits or not.
        auto fits = [&](Engine::Object* o) {
            const bool ok = type.bindRef(address, o);
            type.bindRef(address, nullptr);
            return ok;
        };
        if (t.component >= 0) {
            // An id names one exact component, so no other component of the object is tried. The
            // message cuts four characters from the front of the type name and one from the end:
            // "Ref<Bowl>" would give "Bowl".
            if (!fits(target.components[static_cast<size_t>(t.component)].instance.get()))
                JsonReader::Fail(
                    c, p, "the component with that id is not a " + type.name.substr(4, type.name.size() - 5));
            return t.component;
        }
        // A PrototypeObject keeps its placement in plain fields and has no Transform to test, so
        // the probe stands in for it. It comes before the components, of which the first that
        // fits, in file order, is taken.
        if (fits(&probeTransform_)) return -2;
        for (size_t i = 0; i < target.components.size(); ++i)
            if (fits(target.components[i].instance.get())) return static_cast<int32_t>(i);
        JsonReader::Fail(c, p,
                         "object '" + paths_[static_cast<size_t>(t.object)] + "' has no " +
                             type.name.substr(4, type.name.size() - 5));
    }

    // Reads the data of one queued component into its instance. objects and components no longer
    // grow in this pass, so the references and the fixups pointer taken here stay valid.
    void Fields(const PendingComponent& pc) {
        PrototypeObject& po = proto_.objects[static_cast<size_t>(pc.object)];
        Engine::Component& instance = *po.components[pc.component].instance;
        std::vector<ReferenceFixup>* fixups = &po.components[pc.component].fixups;
        JsonReader::Context c;
        c.where = ObjectWhere(pc.object) + ", component '" + instance.Type().name + "'";
        c.asset = assets_;
        // The callbacks capture c and other locals by reference, so they may run only while this
        // method does; ReadFields calls them before it returns.
        c.reference = [&](const json& v, const ValueType& type, void* address, const FieldPath& p) {
            const Target t = Resolve(v, c, p);
            ReferenceFixup f;
            // The steps are copied because the reader goes on changing p. A reference in the third
            // element of a list keeps the list field with index 2, then the field inside the
            // record.
            f.path = p.steps;
            f.targetObject = t.object;
            f.targetComponent = Fit(type, address, t, c, p);
            fixups->push_back(std::move(f));
        };
        c.event = [&](const json& v, void* address, const FieldPath& p) {
            Event(v, *static_cast<EventList*>(address), c, p, *fixups);
        };
        FieldPath path;
        // The three "$" members were dealt with by Component; without the skip list ReadFields
        // would refuse them as unknown fields.
        JsonReader::ReadFields(*pc.data, instance.Type(), static_cast<Engine::Component*>(&instance), c, path,
                               {"$type", "$id", "$enabled"});
    }

    // Replaces the list with the calls from the data and records a fixup for each target, and one
    // for each object argument. These share the path of the event field and are told apart by the
    // index of the call.
    void Event(const json& v, EventList& list, const JsonReader::Context& c, const FieldPath& p,
               std::vector<ReferenceFixup>& fixups) {
        // Cleared before the null test, so null empties the list instead of leaving earlier calls
        // in it.
        list.persistent.clear();
        if (v.is_null()) return;
        if (!v.is_array())
            JsonReader::Fail(c, p, "an event is a list of calls {\"target\", \"method\", \"arg\"}");
        for (const json& call : v) {
            if (!call.is_object()) JsonReader::Fail(c, p, "an event call must be an object");
            for (auto it = call.begin(); it != call.end(); ++it)
                if (it.key() != "target" && it.key() != "method" && it.key() != "arg" &&
                    it.key() != "component")
                    JsonReader::Fail(c, p, "unknown member '" + it.key() + "' in an event call");
            auto target = call.find("target");
            auto method = call.find("method");
            if (target == call.end() || method == call.end() || !method->is_string())
                JsonReader::Fail(c, p, "an event call needs \"target\" and \"method\"");
            Target t = Resolve(*target, c, p);
            const std::string name = method->get<std::string>();
            PrototypeObject& obj = proto_.objects[static_cast<size_t>(t.object)];
            const MethodInfo* m = nullptr;
            int32_t component = t.component;
            std::string wanted;
            if (auto ct = call.find("component"); ct != call.end() && ct->is_string())
                wanted = ct->get<std::string>();
            // An id that names a component limits the search to that component's type, and
            // "component" in the call then plays no part in the choice.
            if (component >= 0) {
                m = obj.components[static_cast<size_t>(component)].instance->Type().FindMethod(name);
            } else {
                // Methods of the scene object go before those of its components, unless the call
                // names a component type. Among the components the first with the method wins, so
                // with two candidates of different types "component" decides.
                if (wanted.empty() && (m = SceneObject::StaticType().FindMethod(name))) component = -1;
                for (size_t i = 0; !m && i < obj.components.size(); ++i) {
                    const TypeInfo& ti = obj.components[i].instance->Type();
                    if (!wanted.empty() && ti.name != wanted) continue;
                    if ((m = ti.FindMethod(name))) component = static_cast<int32_t>(i);
                }
            }
            if (!m)
                JsonReader::Fail(c, p,
                                 "object '" + paths_[static_cast<size_t>(t.object)] + "' has no method '" +
                                     name + "'" + (wanted.empty() ? "" : " on " + wanted));
            PersistentCall pcall;
            pcall.method = name;
            pcall.resolved = m;
            // The size before the push is the index this call will get, which the argument's fixup
            // needs before the call is in the list.
            const size_t callIndex = list.persistent.size();
            // A null argument is treated as an absent one.
            if (auto arg = call.find("arg"); arg != call.end() && !arg->is_null()) {
                const json& a = *arg;
                switch (m->arg) {
                    case ArgKind::None:
                        // Fail does not return, so control cannot run on into the Int case.
                        JsonReader::Fail(c, p, "method '" + name + "' takes no argument");
                    case ArgKind::Int:
                        if (!a.is_number_integer())
                            JsonReader::Fail(c, p, "method '" + name + "' takes a whole number");
                        pcall.arg = a.get<int>();
                        break;
                    case ArgKind::Float:
                        if (!a.is_number()) JsonReader::Fail(c, p, "method '" + name + "' takes a number");
                        pcall.arg = a.get<float>();
                        break;
                    case ArgKind::Bool:
                        if (!a.is_boolean())
                            JsonReader::Fail(c, p, "method '" + name + "' takes true or false");
                        pcall.arg = a.get<bool>();
                        break;
                    case ArgKind::String:
                        if (!a.is_string()) JsonReader::Fail(c, p, "method '" + name + "' takes a string");
                        pcall.arg = a.get<std::string>();
                        break;
                    case ArgKind::Object: {
                        const Target at = Resolve(a, c, p);
                        ReferenceFixup f;
                        f.path = p.steps;
                        f.eventCall = static_cast<int32_t>(callIndex);
                        f.eventArg = true;
                        f.targetObject = at.object;
                        // The argument is the scene object itself, even when the id names one of
                        // its components.
                        f.targetComponent = -1;
                        fixups.push_back(std::move(f));
                        break;
                    }
                }
            } else if (m->arg != ArgKind::None && m->arg != ArgKind::Object) {
                JsonReader::Fail(c, p,
                                 "method '" + name + "' needs an argument (" + ArgKindName(m->arg) + ")");
            }
            list.persistent.push_back(std::move(pcall));
            ReferenceFixup f;
            f.path = p.steps;
            f.eventCall = static_cast<int32_t>(callIndex);
            f.targetObject = t.object;
            // Either -1 for the scene object or the index of the component whose type supplied the
            // method.
            f.targetComponent = component;
            fixups.push_back(std::move(f));
        }
    }

    Prototype& proto_;
    std::string file_;
    const PrototypeLoader::AssetLoader& assets_;
    std::vector<std::string> paths_;
    std::unordered_map<std::string, int32_t> byPath_;
    std::unordered_map<std::string, Target> ids_;
    std::vector<PendingComponent> pending_;
    Transform probeTransform_;
};

}  // namespace

// resourcePath becomes the path of the asset, while file is used only to name the text in
// messages. The caller owns the result.
std::unique_ptr<Prototype> PrototypeLoader::Load(const std::string& resourcePath, const std::string& file,
                                                 const std::string& text, bool singleRoot,
                                                 const AssetLoader& assets) {
    const json root = JsonText::Parse(text, file);
    auto proto = std::make_unique<Prototype>(resourcePath);
    // The Builder is a temporary that ends with this statement, before root is destroyed, so its
    // pointers into the document never dangle.
    Builder(*proto, file, assets).Objects(root, singleRoot);
    return proto;
}

}  // namespace Engine
