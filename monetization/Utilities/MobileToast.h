#pragma once
// MobileToast: a short or long toast; a failure goes to the platform's debug log, never to the caller.

#include <string>

namespace Monetization::Runtime::Utilities {

class MobileToast {
public:
    static void Show(const std::string& message, bool isLong);
};

}  // namespace Monetization::Runtime::Utilities
