/*
 * Builds the shared list on first use, so static initialisation order cannot matter.
 */
#include "monetization/Utilities/DelayedActionManager.h"

namespace Monetization::Runtime::Utilities {

ConcurrentActions& DelayedActionManager::Actions() {
    static ConcurrentActions actions;
    return actions;
}

}  // namespace Monetization::Runtime::Utilities
