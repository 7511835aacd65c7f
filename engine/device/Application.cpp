/*
 * Falls back to harmless defaults when no platform code has been installed. Device() returns the
 * installed device or one shared quiet one, and CreateClient() calls the installed factory or
 * builds a client with no store behind it. That client never calls back directly: both of its
 * answers go through the Scheduler.
 */
#include "engine/device/Application.h"

#include "engine/device/StoreReview.h"
#include "engine/log/Log.h"
#include "engine/time/Scheduler.h"

namespace Engine {
namespace {

// Used until a front end provides the real device: a quiet, online desktop.
class NoDevice final : public DeviceServices {
public:
    NetworkReachability Reachability() const override { return NetworkReachability::ReachableViaLocalArea; }
    std::string SystemLanguage() const override { return "English"; }
    int SystemMemoryMegabytes() const override { return 4096; }
    bool OpenUrl(const std::string& url) override {
        Log::Info("open url not available on this platform: {}", url);
        return false;
    }
    void SetKeepScreenOn(bool) override {}
    void Vibrate(int) override {}
    void CancelVibration() override {}
    std::string ApplicationVersion() const override { return "0.0.0"; }
    bool IsDevelopmentBuild() const override { return true; }
};

// The answer of a platform without a store: no review flow, told in the next frame.
class NoStoreReview final : public IStoreReviewClient {
public:
    void RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewTicket)> onAnswer) override {
        Log::Info("store review not available on this platform");
        // The callback is moved into the scheduled closure, so it outlives this call and the
        // caller has returned before it runs.
        Scheduler::Current().After(0, [cb = std::move(onAnswer)] {
            if (cb) cb(ReviewErrorCode::PlayStoreNotFound, {});
        });
    }
    void LaunchReviewFlow(ReviewTicket, std::function<void(ReviewErrorCode)> onDone) override {
        Scheduler::Current().After(0, [cb = std::move(onDone)] {
            if (cb) cb(ReviewErrorCode::PlayStoreNotFound);
        });
    }
};

}  // namespace

std::unique_ptr<IStoreReviewClient> StoreReview::CreateClient() {
    // The first call pair tests for an installed factory, the second runs it.
    if (Factory_()) return Factory_()();
    return std::make_unique<NoStoreReview>();
}

DeviceServices& Application::Device() {
    // Built on first use and never replaced, so references to it stay valid.
    static NoDevice none;
    return device_ ? *device_ : none;
}

}  // namespace Engine
