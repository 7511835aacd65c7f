/*
 * Gives Firebase status values printable names and turns remote configuration text into typed
 * values. The three conversions share one contract: empty text yields false or 0, and text that
 * does not convert as a whole throws std::invalid_argument, so a caller has to expect the
 * exception.
 */
#include "monetization/Bridge/FirebaseTypes.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace Monetization::Runtime::Bridge {

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached by a number outside the enumeration, which is possible because
    // FirebaseAnalyticsNetwork casts the status from an int.
    return "UnavailableOther";
}

const char* LastFetchStatusName(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success:
            return "Success";
        case LastFetchStatus::Failure:
            return "Failure";
        case LastFetchStatus::Pending:
            return "Pending";
    }
    return "Pending";
}

bool ConfigValue::BooleanValue() const {
    // The comparison is exact and case-sensitive, so "True" or "yes" matches neither line and
    // throws.
    if (text.empty() || text == "false" || text == "0") return false;
    if (text == "true" || text == "1") return true;
    throw std::invalid_argument("'" + text + "' is not a boolean");
}

int64_t ConfigValue::LongValue() const {
    if (text.empty()) return 0;
    // strtoll reports overflow through errno and never clears it, so an older error would
    // otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    // The end pointer has to reach the end of the text: "12" passes, while "12abc" stops after two
    // characters and throws.
    if (errno != 0 || end != text.c_str() + text.size())
        throw std::invalid_argument("'" + text + "' is not a long");
    return v;
}

double ConfigValue::DoubleValue() const {
    if (text.empty()) return 0;
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // Checked as in LongValue: "1e3" gives 1000, while "1e400" overflows, sets errno and throws.
    if (errno != 0 || end != text.c_str() + text.size())
        throw std::invalid_argument("'" + text + "' is not a double");
    return v;
}

}  // namespace Monetization::Runtime::Bridge
