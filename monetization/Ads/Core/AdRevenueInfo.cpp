/*
 * Formats one impression as a single line of text; the currency is printed before the amount,
 * unlike the order of the fields.
 */
#include "monetization/Ads/Core/AdRevenueInfo.h"

#include <fmt/format.h>

namespace Monetization::Runtime::Ads {

std::string AdRevenueInfo::ToString() const {
    return fmt::format(
        "AdFormat : {} Platform : {} AdSource : {} AdUnitName : {} Currency : {} Revenue : {} "
        "AdPlacement : {}",
        AdFormatName(AdFormat), Platform, AdSource, AdUnitName, Currency, Revenue, AdPlacement);
}

}  // namespace Monetization::Runtime::Ads
