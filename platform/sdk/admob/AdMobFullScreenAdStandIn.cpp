/*
 * Plays the life of one loaded full-screen ad: both Show overloads lead to Present, which checks
 * the ad, marks it used and hands it to the shared presenter. The presenter's callbacks and the
 * failures become SDK events through Deliver, so they reach the handlers later and not from inside
 * Show. The closures hold a shared pointer to the ad, which keeps it alive until they are
 * released.
 */
#include "platform/sdk/admob/AdMobFullScreenAdStandIn.h"

#include <cmath>

namespace Platform::Sdk {

namespace Bridge = Monetization::Runtime::Bridge;

AdMobFullScreenAdStandIn::AdMobFullScreenAdStandIn(AdMobStandIn& sdk, AdMobStandIn::FullScreenKind kind,
                                                   std::string adUnitId,
                                                   SimulationSettings::AdFormatSimulation format,
                                                   double loadedAt)
    : sdk_(sdk),
      kind_(kind),
      adUnitId_(std::move(adUnitId)),
      format_(std::move(format)),
      loadedAt_(loadedAt) {}

void AdMobFullScreenAdStandIn::SetEvents(Bridge::AdMobFullScreenEvents events) {
    std::lock_guard lock(mutex_);
    events_ = std::move(events);
}

// Copies the handlers under the lock, so they are called without it and may call back into the ad.
Bridge::AdMobFullScreenEvents AdMobFullScreenAdStandIn::Events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

// An expiry of zero or less means the ad does not expire. With loadedAt_ 10 and an expiry of 60 it
// can be shown up to, but not at, time 70.
bool AdMobFullScreenAdStandIn::CanShowAd() const {
    std::lock_guard lock(mutex_);
    const bool expired =
        format_.expirySeconds > 0 && sdk_.Context().Now() >= loadedAt_ + format_.expirySeconds;
    return !shown_ && !destroyed_ && !expired;
}

void AdMobFullScreenAdStandIn::Show() {
    Present(nullptr);
}

void AdMobFullScreenAdStandIn::Show(std::function<void(const Bridge::AdMobReward&)> onEarnedReward) {
    Present(std::move(onEarnedReward));
}

void AdMobFullScreenAdStandIn::Destroy() {
    sdk_.calls.Add(std::string("destroy ") + AdMobStandIn::KindName(kind_) + " " + adUnitId_);
    std::lock_guard lock(mutex_);
    destroyed_ = true;
}

// The message goes both to the log and to failedToShow. Present returns through here for each kind
// of failure, so the caller learns of it from the event.
void AdMobFullScreenAdStandIn::FailToShow(const std::string& message) {
    sdk_.calls.Add(std::string("show ") + AdMobStandIn::KindName(kind_) + " " + adUnitId_ +
                   " failed: " + message);
    sdk_.Deliver(0, [self = shared_from_this(), message] {
        if (auto cb = self->Events().failedToShow) cb(Bridge::AdMobAdError{message});
    });
}

void AdMobFullScreenAdStandIn::Present(std::function<void(const Bridge::AdMobReward&)> onEarnedReward) {
    // Read in its own scope, because CanShowAd below locks the same non-recursive mutex. Asking
    // for it separately gives a second show its own message.
    const bool wasShown = [&] {
        std::lock_guard lock(mutex_);
        return shown_;
    }();
    if (wasShown) return FailToShow("The ad has already been shown.");
    if (!CanShowAd()) return FailToShow("The ad has expired or was destroyed.");
    {
        std::lock_guard lock(mutex_);
        // Set before the failures below, so a show that the profile fails or the presenter refuses
        // also uses up the ad. The next try reports that it was already shown.
        shown_ = true;
    }
    if (format_.showFails) return FailToShow(format_.showError);
    const bool rewarded = kind_ == AdMobStandIn::FullScreenKind::Rewarded;
    AdPresenter::FullScreen ad;
    // Indexed by the kind's numeric value, so the order must match FullScreenKind, as in KindName.
    const char* titles[] = {"AdMob Interstitial", "AdMob Rewarded", "AdMob App Open"};
    ad.title = std::string("Test Ad: ") + titles[static_cast<int>(kind_)];
    ad.body = rewarded ? "Watch to the end for your reward\n" + adUnitId_ : adUnitId_;
    ad.watchSeconds = format_.watchSeconds;
    ad.closableEarly = rewarded || kind_ == AdMobStandIn::FullScreenKind::AppOpen;
    // A rewarded countdown leads to the reward; an app-open one, closable at once, to its end.
    if (ad.closableEarly) ad.countdownLabel = rewarded ? "Reward in" : "Ends in";
    auto self = shared_from_this();
    // Only a rewarded ad gets onWatched. The reward is built from the profile's type and amount,
    // and the delivery allows for Show having been called without a reward callback.
    if (rewarded)
        ad.onWatched = [self, reward = std::move(onEarnedReward)] {
            self->sdk_.calls.Add("earned reward " + self->adUnitId_);
            const Bridge::AdMobReward value{self->format_.rewardType,
                                            static_cast<double>(self->format_.rewardAmount)};
            self->sdk_.Deliver(0, [reward, value] {
                if (reward) reward(value);
            });
        };
    // The flag is ignored: closed is raised whether or not a reward was earned.
    ad.onClosed = [self](bool) {
        self->sdk_.calls.Add(std::string("closed ") + AdMobStandIn::KindName(self->kind_) + " " +
                             self->adUnitId_);
        self->sdk_.Deliver(0, [self] {
            if (auto cb = self->Events().closed) cb();
        });
    };
    // The presenter can refuse the ad. The show is logged as a success, and opened and paid are
    // raised, only when it accepts.
    if (!sdk_.Presenter().ShowFullScreen(std::move(ad))) return FailToShow("No activity to show the ad in.");
    sdk_.calls.Add(std::string("show ") + AdMobStandIn::KindName(kind_) + " " + adUnitId_);
    const std::optional<Bridge::AdMobAdValue> value =
        format_.paid ? std::optional(Bridge::AdMobAdValue{std::llround(*format_.paid), "USD"}) : std::nullopt;
    sdk_.Deliver(0, [self, value] {
        // One copy of the handlers serves both events in one delivery, so opened comes before paid
        // and a SetEvents in between cannot split the pair.
        const Bridge::AdMobFullScreenEvents events = self->Events();
        if (events.opened) events.opened();
        if (events.paid) events.paid(value);
    });
}

}  // namespace Platform::Sdk
