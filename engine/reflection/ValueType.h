#pragma once
// ValueType: what the engine knows about the C++ type of a designer-set field, enough to load it from
// data, bind its references and walk into arrays and nested records without knowing the type itself.

#include <cstddef>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/reflection/EnumInfo.h"

namespace Engine {

class Object;
class TypeInfo;

enum class ValueKind : uint8_t {
    Bool,
    Int,
    Float,
    String,
    Vector2,
    Vector3,
    Color,
    Enum,
    Ref,
    Asset,
    Event,
    Array,
    Record
};

struct ValueType {
    ValueKind kind{};
    std::string name;  // for messages: "float", "Ref<Transform>", "Sprite", "array of int", ...

    // Enum
    const EnumInfo* enumInfo = nullptr;
    int (*getEnum)(const void*) = nullptr;
    void (*setEnum)(void*, int) = nullptr;

    // Ref: binds the handle at the address to the target (a scene object or a component); a scene
    // object target binds a component handle to the first matching component on it. False when the
    // target does not fit.
    bool (*bindRef)(void* ref, Object* target) = nullptr;
    Object* (*getRef)(const void* ref) = nullptr;
    bool refToSceneObject = false;

    // Asset
    AssetKind assetKind{};
    void (*setAsset)(void*, const Asset*) = nullptr;
    const Asset* (*getAsset)(const void*) = nullptr;
    // For record assets: the record type the pointer expects (null for other assets).
    const TypeInfo* (*assetRecord)() = nullptr;

    // Array (std::vector)
    const ValueType* element = nullptr;
    size_t (*size)(const void*) = nullptr;
    void (*resize)(void*, size_t) = nullptr;
    void* (*at)(void*, size_t) = nullptr;

    // Record
    const TypeInfo* (*record)() = nullptr;
};

}  // namespace Engine
