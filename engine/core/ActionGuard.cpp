/*
 * Turns an error from an action into one log line and adds one to the error count. For a missing
 * reference it works from the address of the empty handle: it searches the reflected fields of the
 * context component, then those of components in the active and persistent scenes, and logs the
 * path of the field at that address. If neither search finds it, the message names the demangled
 * type instead. Report rethrows a stored exception to choose between the same two reporting
 * methods.
 */
#include "engine/core/ActionGuard.h"

#include <cstdlib>
#include <memory>
#include <string>

#include <cxxabi.h>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflection/TypeInfo.h"

namespace Engine {
namespace {

std::string Demangle(const char* name) {
    int status = 0;
    // The demangler returns a buffer from malloc, so it is released with free rather than delete.
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                               std::free);
    std::string s = status == 0 && out ? out.get() : name;
    // 8 is the length of the prefix, so "Engine::Sprite" becomes "Sprite"; a name that could not
    // be demangled passes through as it is.
    if (s.rfind("Engine::", 0) == 0) s = s.substr(8);
    return s;
}

bool FindIn(const ValueType& type, void* address, const void* where, std::string& path);

// Searches the fields of an owner (a component, or a record) for the handle at `where`.
bool FindInFields(const TypeInfo& info, void* owner, const void* where, std::string& path) {
    // path is written only on a match, so a failed search leaves the caller's text untouched.
    for (const FieldInfo* f : info.AllFields()) {
        std::string sub = f->name;
        if (FindIn(*f->type, f->address(owner), where, sub)) {
            path = path.empty() ? sub : path + "." + sub;
            return true;
        }
    }
    return false;
}

bool FindIn(const ValueType& type, void* address, const void* where, std::string& path) {
    switch (type.kind) {
        case ValueKind::Ref:
            // Compares where the handle itself is stored, not what it refers to: empty handles all
            // look alike, but each has its own address.
            return address == where;
        case ValueKind::Array:
            for (size_t i = 0, n = type.size(address); i < n; ++i) {
                // Each level adds its part on the way back: for field "slots", element 2 and its
                // record field "icon", the result is "slots[2].icon".
                std::string sub = path + "[" + std::to_string(i) + "]";
                if (FindIn(*type.element, type.at(address, i), where, sub)) {
                    path = sub;
                    return true;
                }
            }
            return false;
        case ValueKind::Record: {
            // Starts empty so that the record's fields build their own path, which is then joined
            // to the outer one with a dot.
            std::string sub;
            if (FindInFields(*type.record(), address, where, sub)) {
                path += "." + sub;
                return true;
            }
            return false;
        }
        default:
            return false;
    }
}

// The loaded component whose fields hold the handle at `where`: an action that ran outside a component
// (a tween or event callback) used a handle of the component it captured.
const Component* FindHolder(const void* where, std::string& field) {
    World* world = World::CurrentOrNull();
    if (!world) return nullptr;
    const Component* holder = nullptr;
    // The lambda receives itself as an argument because it cannot name itself to recurse. It
    // checks an object's own components before its children, and true ends the whole walk.
    auto visit = [&](auto&& self, const SceneObject& o) -> bool {
        for (size_t i = 0; i < o.ComponentCount(); ++i) {
            Component& c = o.ComponentAt(i);
            if (FindInFields(c.Type(), &c, where, field)) {
                holder = &c;
                return true;
            }
        }
        for (size_t i = 0; i < o.ChildCount(); ++i)
            if (self(self, *o.Child(i))) return true;
        return false;
    };
    // The active scene is searched before the persistent one, and the first match wins.
    for (Scene* scene : {&world->ActiveScene(), &world->PersistentScene()})
        for (size_t i = 0; i < scene->RootCount(); ++i)
            if (visit(visit, *scene->Root(i))) return holder;
    return nullptr;
}

}  // namespace

void ActionGuard::ReportMissing(const Object* context, std::string_view action,
                                const MissingReferenceError& e) {
    ++errorCount_;
    auto* c = dynamic_cast<const Component*>(context);
    std::string field;
    // The context is tried first because that costs one component's fields rather than a walk over
    // both scenes. The const_cast is there because field addresses are computed from a non-const
    // owner; the search only compares them.
    if (c && FindInFields(c->Type(), const_cast<Component*>(c), e.Where(), field)) {
        Log::Error("missing reference: field '{}' of {} is not set ({} stopped)", field, c->DebugName(),
                   action);
        return;
    }
    field.clear();
    if (const Component* holder = FindHolder(e.Where(), field)) {
        Log::Error("missing reference: field '{}' of {} is not set ({} stopped)", field, holder->DebugName(),
                   action);
        return;
    }
    if (c)
        Log::Error("missing reference to a {} in {} ({} stopped)", Demangle(e.TypeName()), c->DebugName(),
                   action);
    else
        Log::Error("missing reference to a {} ({} stopped)", Demangle(e.TypeName()), action);
}

void ActionGuard::ReportError(const Object* context, std::string_view action, std::string_view what) {
    ++errorCount_;
    if (auto* c = dynamic_cast<const Component*>(context))
        Log::Error("{} failed in {}: {}", action, c->DebugName(), what);
    else
        Log::Error("{} failed: {}", action, what);
}

void ActionGuard::Report(const Object* context, std::string_view action, std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const MissingReferenceError& e) {
        // This handler must stay ahead of the std::exception one, or a missing reference that
        // derives from it would lose its field search.
        ReportMissing(context, action, e);
    } catch (const std::exception& e) {
        ReportError(context, action, e.what());
    } catch (...) {
        ReportError(context, action, "unknown error");
    }
}

}  // namespace Engine
