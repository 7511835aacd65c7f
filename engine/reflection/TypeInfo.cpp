/*
 * Answers lookups on a type by walking its base links up to the null base, so each type stores
 * only its own members.
 */
#include "engine/reflection/TypeInfo.h"

#include <algorithm>

namespace Engine {

bool TypeInfo::IsA(const TypeInfo& other) const {
    // Compares addresses, not names, so a type must have a single TypeInfo.
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    // The nearest type wins: a derived field hides a base field of the same name.
    for (const TypeInfo* t = this; t; t = t->base)
        for (const FieldInfo& f : t->fields)
            if (f.name == fieldName) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const MethodInfo& m : t->methods)
            if (m.name == methodName) return &m;
    return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t; t = t->base)
        chain.push_back(t);
    std::vector<const FieldInfo*> out;
    // The chain runs derived to base, so reading it backwards puts base fields first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const FieldInfo& f : (*it)->fields)
            out.push_back(&f);
    return out;
}

Gesture TypeInfo::EffectiveGesture() const {
    // None counts as undeclared, so a derived type cannot cancel an inherited gesture with it.
    for (const TypeInfo* t = this; t; t = t->base)
        if (t->gesture != Gesture::None) return t->gesture;
    return Gesture::None;
}

}  // namespace Engine
