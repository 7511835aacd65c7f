#pragma once
// MonetizationServices::Internet: the connection and the no-internet panel.

#include "monetization/Services/MonetizationServices.h"

namespace Monetization::Runtime {

class MonetizationServices::Internet {
public:
    // The spelling is the one callers use.
    static bool IsAvaialble();
    // Without a connection, shows the no-internet panel (when the remote settings allow it).
    static void ShowPanelIfRequired();
};

}  // namespace Monetization::Runtime
