/*
 * Splits the text of an enumerator list into names and maps between a name and its index, which
 * serves as the value.
 */
#include "engine/reflection/EnumInfo.h"

namespace Engine {

EnumInfo::EnumInfo(std::string type, std::string_view list) : typeName(std::move(type)) {
    size_t start = 0;
    // With "None, Tap" (size 9) the last part ends at 9 and start becomes 10, which ends the loop.
    while (start <= list.size()) {
        size_t end = list.find(',', start);
        if (end == std::string_view::npos) end = list.size();
        std::string_view part = list.substr(start, end - start);
        while (!part.empty() && part.front() == ' ')
            part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ')
            part.remove_suffix(1);
        // Dropped empty parts take no index, so a trailing comma shifts nothing.
        if (!part.empty()) names.emplace_back(part);
        start = end + 1;
    }
}

int EnumInfo::Find(std::string_view name) const {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

std::string_view EnumInfo::Name(int value) const {
    if (value < 0 || static_cast<size_t>(value) >= names.size()) return {};
    return names[static_cast<size_t>(value)];
}

}  // namespace Engine
