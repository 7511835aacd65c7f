/*
 * Answers the dependency check with the profile's status after the profile's latency. Status and
 * latency are both read when the check is called, so a later profile change does not alter an
 * answer already on its way.
 */
#include "platform/sdk/firebase/FirebaseAppStandIn.h"

namespace Platform::Sdk {

void FirebaseAppStandIn::CheckAndFixDependenciesAsync(
    std::function<void(Monetization::Runtime::Bridge::DependencyStatus)> onMainThread) {
    calls.Add("checkAndFixDependenciesAsync");
    const auto status = context_.settings.dependencyStatus;
    context_.scheduler.Post(context_.settings.dependencyLatency, DeliveryThread::Main,
                            [this, status, cb = std::move(onMainThread)] {
                                // Logged before the continuation runs, so calls made from inside
                                // it appear after the status in this log.
                                calls.Add(std::string("dependency status ") +
                                          Monetization::Runtime::Bridge::DependencyStatusName(status));
                                if (cb) cb(status);
                            });
}

}  // namespace Platform::Sdk
