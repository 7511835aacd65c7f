/*
 * Keeps one map from type name to type description and answers lookups from it. The build
 * functions go through NewType, which adds or reuses an entry, then fill in the category and, for
 * scene objects, the fields. The detail helpers shorten compiler type names and point a typed
 * reference at an object.
 */
#include "engine/reflection/TypeRegistry.h"

#include <cstdlib>
#include <map>
#include <memory>

#include <cxxabi.h>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {
namespace {

// The map is created on the first call, so code running during another source file's static
// initialisation can already use it. Entries are held by pointer, so a TypeInfo keeps its address
// as the map grows.
std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>>& Types() {
    static std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> types;
    return types;
}

}  // namespace

TypeInfo& TypeRegistry::NewType(const char* name) {
    auto& types = Types();
    // An existing name is left in place by emplace, so a second registration logs an error and
    // goes on with the first TypeInfo.
    auto [it, inserted] = types.emplace(name, std::make_unique<TypeInfo>());
    if (!inserted) Log::Error("type '{}' is registered twice", name);
    it->second->name = name;
    return *it->second;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& types = Types();
    auto it = types.find(name);
    return it == types.end() ? nullptr : it->second.get();
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> out;
    for (auto& [name, info] : Types())
        out.push_back(info.get());
    return out;
}

const TypeInfo& TypeRegistry::BuildSceneObjectType(void (*describe)(TypeBuilder<SceneObject>&)) {
    TypeInfo& info = NewType("SceneObject");
    info.category = TypeCategory::SceneObject;
    TypeBuilder<SceneObject> builder(info);
    describe(builder);
    return info;
}

const TypeInfo& TypeRegistry::BuildComponentRoot() {
    TypeInfo& info = NewType("Component");
    info.category = TypeCategory::Component;
    return info;
}

const TypeInfo& Component::StaticType() {
    // The static reference makes the root build run once, however often the type is asked for.
    static const TypeInfo& info = TypeRegistry::BuildComponentRoot();
    return info;
}
const TypeInfo& Component::Type() const {
    return StaticType();
}

namespace detail {

std::string ShortTypeName(const char* mangled) {
    int status = 0;
    // The demangled buffer comes from malloc, hence free as the deleter. "N6Engine6CameraE"
    // becomes "Engine::Camera" and then "Camera"; if demangling fails, the mangled text is used.
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                               std::free);
    const std::string full = status == 0 && out ? out.get() : mangled;
    const size_t colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

bool BindRef(void* ref, Object* target, void* (*cast)(Object*), bool toSceneObject,
             void (*assign)(void*, HandleId, void*)) {
    // A null target clears the reference and counts as success. Every false return leaves the
    // reference as it was.
    if (!target) {
        assign(ref, {}, nullptr);
        return true;
    }
    if (toSceneObject) {
        if (auto* c = dynamic_cast<Component*>(target)) {
            if (!c->HasOwner()) return false;
            target = &c->Owner();
        }
        void* p = cast(target);
        if (!p) return false;
        assign(ref, target->Handle(), p);
        return true;
    }
    if (void* p = cast(target)) {
        assign(ref, target->Handle(), p);
        return true;
    }
    // A scene object stands for its first component of the wanted type.
    if (auto* so = dynamic_cast<SceneObject*>(target)) {
        // The transform is tried before the component list, and the handle stored is that of the
        // matching component, not of the scene object.
        if (void* p = cast(&so->GetTransform())) {
            assign(ref, so->GetTransform().Handle(), p);
            return true;
        }
        for (size_t i = 0; i < so->ComponentCount(); ++i) {
            Component& c = so->ComponentAt(i);
            if (void* p = cast(&c)) {
                assign(ref, c.Handle(), p);
                return true;
            }
        }
    }
    return false;
}

}  // namespace detail
}  // namespace Engine
