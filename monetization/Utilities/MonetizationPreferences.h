#pragma once
// MonetizationPreferences: the layer's persistent facts in the stored settings, each behind a typed
// handle bound to one key. Neither Set nor Get flushes the store.
//
//   bool    stored as the int 1 / 0; reads true when the stored int (0 when absent) is > 0
//   int     the int, 0 when absent          float   the float, 0 when absent
//   string  the text, empty when absent     long    decimal text; 0 when absent or not a number

#include <cstdint>
#include <string>

namespace Monetization::Runtime::Utilities {

// One stored fact: a key and the type it is read and written as.
template <typename T>
class PreferenceHandle {
public:
    explicit constexpr PreferenceHandle(const char* key) : Key(key) {}
    void Set(T value) const;
    T Get() const;
    const char* const Key;
};

class MonetizationPreferences {
public:
    template <typename T>
    using Preferences = PreferenceHandle<T>;

    static constexpr Preferences<bool> PrivacyPolicy{"ZelPrefs_PrivacyPolicy"};
    static constexpr Preferences<bool> HasUserConsent{"ZelPrefs_HasUserConsent"};
    static constexpr Preferences<bool> PersonalizedAds{"ZelPrefs_PersonalizedAds"};
    static constexpr Preferences<bool> ConsentEuropeanArea{"ZelPrefs_ConsentEuropeanArea"};
    static constexpr Preferences<int> SessionCount{"ZelPrefs_SessionCount"};

    // Read and written directly, without a handle.
    static constexpr const char* UseLogsKey = "UseLogs";
    static constexpr const char* RevenueAddKey = "revenue_add";
};

extern template class PreferenceHandle<bool>;
extern template class PreferenceHandle<int>;
extern template class PreferenceHandle<float>;
extern template class PreferenceHandle<std::string>;
extern template class PreferenceHandle<int64_t>;

}  // namespace Monetization::Runtime::Utilities
