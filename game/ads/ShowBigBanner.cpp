/*
 * Passes show and hide requests straight to the ads facade and keeps no state; the enable and
 * disable callbacks use the same two methods that are registered by name.
 */
#include "game/ads/ShowBigBanner.h"

#include "engine/reflection/TypeBuilder.h"
#include "monetization/Services/Ads.h"

namespace Game {

using Monetization::Runtime::MonetizationServices;

ENGINE_REGISTER(ShowBigBanner)
void ShowBigBanner::Describe(Engine::TypeBuilder<ShowBigBanner>& t) {
    t.Method("MrecShow", &ShowBigBanner::MrecShow).Method("HideMrec", &ShowBigBanner::HideMrec);
}

void ShowBigBanner::MrecShow() {
    MonetizationServices::Ads::ShowMRec();
}

void ShowBigBanner::HideMrec() {
    MonetizationServices::Ads::HideMRec();
}

}  // namespace Game
