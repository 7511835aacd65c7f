/*
 * Passes a toast to the outside toast service and turns whatever it throws into a logged error, so
 * callers can go on without handling a failure.
 */
#include "monetization/Utilities/MobileToast.h"

#include <exception>

#include "engine/log/Log.h"
#include "monetization/Bridge/OutsideSdks.h"

namespace Monetization::Runtime::Utilities {

void MobileToast::Show(const std::string& message, bool isLong) {
    try {
        Bridge::OutsideSdks::Toasts().Show(message, isLong);
    } catch (const std::exception& e) {
        Engine::Log::Error("toast '{}' failed: {}", message, e.what());
    } catch (...) {
        Engine::Log::Error("toast '{}' failed", message);
    }
}

}  // namespace Monetization::Runtime::Utilities
