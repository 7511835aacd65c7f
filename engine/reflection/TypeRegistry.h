#pragma once
// TypeRegistry: every reflected type by name. Component types register with ENGINE_REGISTER(Class) in
// their source file, records with ENGINE_REGISTER_RECORD(Class); data names types by these names.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflection/TypeInfo.h"

namespace Engine {

template <typename C>
class TypeBuilder;
class SceneObject;

class TypeRegistry {
public:
    static const TypeInfo* Find(std::string_view name);
    static std::vector<const TypeInfo*> All();

    template <typename C>
    static const TypeInfo& Build(const char* name);
    template <typename R>
    static const TypeInfo& BuildRecord(const char* name);
    static const TypeInfo& BuildSceneObjectType(void (*describe)(TypeBuilder<SceneObject>&));
    static const TypeInfo& BuildComponentRoot();

private:
    static TypeInfo& NewType(const char* name);
};

}  // namespace Engine
