#pragma once
// IToastService: android.widget.Toast.makeText(activity, text, LENGTH_LONG | LENGTH_SHORT).show().
// Throws when the platform refuses; shows nothing when there is no current activity.

#include <string>

namespace Monetization::Runtime::Bridge {

class IToastService {
public:
    virtual ~IToastService() = default;
    virtual void Show(const std::string& text, bool isLong) = 0;
};

}  // namespace Monetization::Runtime::Bridge
