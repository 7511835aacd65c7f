/*
 * Answers connection queries and raises the no-internet panel through InternetPanelManager.
 */
#include "monetization/Services/Internet.h"

#include "monetization/Internet/InternetPanelManager.h"

namespace Monetization::Runtime {

bool MonetizationServices::Internet::IsAvaialble() {
    return Runtime::Internet::InternetPanelManager::InternetAvailable();
}

void MonetizationServices::Internet::ShowPanelIfRequired() {
    // Tests the connection afresh on each call; with one, nothing happens.
    if (!IsAvaialble()) Runtime::Internet::InternetPanelManager::TogglePanel(false);
}

}  // namespace Monetization::Runtime
