/*
 * Stores and logs each requested address, then reports success without opening it.
 */
#include "platform/headless/HeadlessDevice.h"

#include "engine/log/Log.h"

namespace Platform {

bool HeadlessDevice::OpenUrl(const std::string& url) {
    openedUrls.push_back(url);
    Engine::Log::Info("open url (headless, not opened): {}", url);
    return true;
}

}  // namespace Platform
