/*
 * Maps each handle's type onto the three kinds of value used in the stored settings: int, float
 * and string. The branch is picked at compile time, and the five instantiations at the end are the
 * ones the header declares extern. A further type needs a branch in both Set and Get, plus an
 * instantiation here and its extern line in the header.
 */
#include "monetization/Utilities/MonetizationPreferences.h"

#include <cerrno>
#include <cstdlib>

#include "engine/runtime/StoredSettings.h"

namespace Monetization::Runtime::Utilities {

using Engine::StoredSettings;

template <typename T>
void PreferenceHandle<T>::Set(T value) const {
    if constexpr (std::is_same_v<T, bool>)
        StoredSettings::SetInt(Key, value ? 1 : 0);
    else if constexpr (std::is_same_v<T, int>)
        StoredSettings::SetInt(Key, value);
    else if constexpr (std::is_same_v<T, float>)
        StoredSettings::SetFloat(Key, value);
    else if constexpr (std::is_same_v<T, std::string>)
        StoredSettings::SetString(Key, std::move(value));
    else if constexpr (std::is_same_v<T, int64_t>)
        StoredSettings::SetString(Key, std::to_string(value));
}

template <typename T>
T PreferenceHandle<T>::Get() const {
    if constexpr (std::is_same_v<T, bool>) {
        return StoredSettings::GetInt(Key, 0) > 0;
    } else if constexpr (std::is_same_v<T, int>) {
        return StoredSettings::GetInt(Key, 0);
    } else if constexpr (std::is_same_v<T, float>) {
        return StoredSettings::GetFloat(Key, 0);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return StoredSettings::GetString(Key, "");
    } else if constexpr (std::is_same_v<T, int64_t>) {
        const std::string text = StoredSettings::GetString(Key, "");
        if (text.empty()) return 0;
        // strtoll sets errno on overflow but does not clear it on success, so an old error would
        // otherwise turn a good number into 0.
        errno = 0;
        char* end = nullptr;
        const long long v = std::strtoll(text.c_str(), &end, 10);
        // The whole text must be the number: "42" gives 42, while "42x" stops at the x and gives
        // 0, as does a value too large for 64 bits.
        return (errno != 0 || end != text.c_str() + text.size()) ? 0 : v;
    } else {
        return T{};
    }
}

template class PreferenceHandle<bool>;
template class PreferenceHandle<int>;
template class PreferenceHandle<float>;
template class PreferenceHandle<std::string>;
template class PreferenceHandle<int64_t>;

}  // namespace Monetization::Runtime::Utilities
