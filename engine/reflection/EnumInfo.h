#pragma once
// EnumInfo: the names of an enumeration's values, so designer data can name them. Declare with
// ENGINE_ENUM(Type, Name0, Name1, ...) right after the enum; the values must be 0, 1, 2, ... in order.

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct EnumInfo {
    std::string typeName;
    std::vector<std::string> names;  // names[i] is the value i

    explicit EnumInfo(std::string type, std::string_view commaSeparated);
    // -1 when the name is unknown.
    int Find(std::string_view name) const;
    std::string_view Name(int value) const;
};

}  // namespace Engine

#define ENGINE_ENUM(Type, ...)                                     \
    inline const ::Engine::EnumInfo& DescribeEnum(const Type*) {   \
        static const ::Engine::EnumInfo info(#Type, #__VA_ARGS__); \
        return info;                                               \
    }
