/*
 * Simulates a banner view whose loads, refreshes and impressions run as callbacks on the shared
 * scheduler. LoadAd decides the outcome at once and delivers it after the latency; a success then
 * makes the view visible, presents it and starts a chain of refreshes. The mutex guards the state
 * flags, the generation and the event handlers, and is released before a handler is called. Each
 * load and Destroy raise the generation, which is how callbacks posted earlier find out that they
 * are stale.
 */
#include "platform/sdk/admob/AdMobBannerViewStandIn.h"

#include <algorithm>
#include <cmath>

namespace Platform::Sdk {

namespace Bridge = Monetization::Runtime::Bridge;

namespace {

// Bottom leaves the switch and shares the final return, so a value outside the enum also lands at
// the bottom centre.
AdPresenter::ViewPosition AdMobViewPosition(Bridge::AdMobAdPosition position) {
    using P = AdPresenter::ViewPosition;
    switch (position) {
        case Bridge::AdMobAdPosition::Top:
            return P::TopCenter;
        case Bridge::AdMobAdPosition::TopLeft:
            return P::TopLeft;
        case Bridge::AdMobAdPosition::TopRight:
            return P::TopRight;
        case Bridge::AdMobAdPosition::BottomLeft:
            return P::BottomLeft;
        case Bridge::AdMobAdPosition::BottomRight:
            return P::BottomRight;
        case Bridge::AdMobAdPosition::Center:
            return P::Centered;
        case Bridge::AdMobAdPosition::Bottom:
            break;
    }
    return P::BottomCenter;
}

}  // namespace

AdMobBannerViewStandIn::AdMobBannerViewStandIn(AdMobStandIn& sdk, std::string adUnitId,
                                               Bridge::AdMobAdSizeKind size, Bridge::AdMobAdPosition position)
    : sdk_(sdk),
      adUnitId_(std::move(adUnitId)),
      size_(size),
      position_(position),
      viewKey_(sdk.Presenter().NewView()),
      format_(sdk.Context().settings.admob.banner) {}

void AdMobBannerViewStandIn::SetEvents(Bridge::AdMobBannerEvents events) {
    std::lock_guard lock(mutex_);
    events_ = std::move(events);
}

// Returns a copy, so the caller invokes a handler without holding the mutex. A handler may then
// call Show, Hide or LoadAd, which lock the same non-recursive mutex.
Bridge::AdMobBannerEvents AdMobBannerViewStandIn::Events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

// On screen takes all three: shown, loaded and not destroyed. Present relies on this, so Show
// before a load has arrived puts nothing up.
bool AdMobBannerViewStandIn::Visible() const {
    std::lock_guard lock(mutex_);
    return visible_ && loaded_ && !destroyed_;
}

void AdMobBannerViewStandIn::LoadAd(const Bridge::AdMobAdRequest& request) {
    const std::string call = "load banner " + adUnitId_;
    if (!sdk_.Initialized()) {
        sdk_.calls.Add(call + " ignored: the SDK is not initialized");
        return;
    }
    auto npa = request.extras.find("npa");
    sdk_.calls.Add(call + " npa=" + (npa == request.extras.end() ? "unset" : npa->second));
    // Read once, so that the step of the fill script and the choice of outcome below agree even if
    // the connection changes in between.
    const bool online = sdk_.Context().online.load();
    // Offline the load fails with the network error and leaves the fill script alone.
    const size_t load = online ? sdk_.NextLoad(3) : 0;
    uint64_t generation = 0;
    {
        std::lock_guard lock(mutex_);
        if (destroyed_) return;
        // Makes callbacks of earlier loads stale. If load 1 is still pending when load 2 starts,
        // the generation goes from 1 to 2; load 1's callback then compares 1 with 2 and returns
        // without raising an event.
        generation = ++generation_;
    }
    // The last entry of the script repeats. With three entries, loads 0, 1, 2 and 3 take entries
    // 0, 1, 2 and 2.
    const std::string fill = online ? format_.fill[std::min(load, format_.fill.size() - 1)]
                                    : std::string(AdMobStandIn::NetworkError);
    // The callbacks hold this strong reference, so the view outlives its owner's pointer until
    // they have run. It needs the view to be owned by a shared_ptr.
    auto self = shared_from_this();
    if (fill != "ad") {
        const std::string message = fill == "no-fill" ? "No fill." : fill;
        sdk_.Deliver(format_.latency, [self, message, generation, call] {
            {
                std::lock_guard lock(self->mutex_);
                if (self->destroyed_ || generation != self->generation_) return;
                self->loaded_ = false;
            }
            self->sdk_.calls.Add(call + " failed: " + message);
            if (auto cb = self->Events().loadFailed) cb(Bridge::AdMobLoadAdError{message});
        });
        return;
    }
    sdk_.Deliver(format_.latency, [self, generation, call] {
        {
            std::lock_guard lock(self->mutex_);
            if (self->destroyed_ || generation != self->generation_) return;
            // The state is set before the loaded handler runs. The impression is only marked here;
            // RaisePaidIfSeen pays it once the view is visible and online.
            self->loaded_ = true;
            self->impressionPending_ = true;
        }
        self->sdk_.calls.Add(call + " loaded");
        if (auto cb = self->Events().loaded) cb();
    });
    // A loaded view shows itself (on the main thread, right after the loaded event).
    sdk_.Context().scheduler.Post(format_.latency, DeliveryThread::Main, [self, generation] {
        {
            std::lock_guard lock(self->mutex_);
            if (self->destroyed_ || generation != self->generation_) return;
            self->visible_ = true;
        }
        self->Present();
        self->ScheduleRefresh(generation);
    });
}

// Each round posts the next one, so a single chain runs per load. It ends when the view is
// destroyed, loaded again or no longer loaded; a hidden view keeps its chain. An interval of zero
// or less means no refreshes.
void AdMobBannerViewStandIn::ScheduleRefresh(uint64_t generation) {
    if (format_.refreshSeconds <= 0) return;
    auto self = shared_from_this();
    sdk_.Deliver(format_.refreshSeconds, [self, generation] {
        bool refresh = false;
        const bool online = self->sdk_.Context().online.load();
        {
            std::lock_guard lock(self->mutex_);
            if (self->destroyed_ || generation != self->generation_ || !self->loaded_) return;
            // Like AdMob, a hidden view waits for the next round instead of refreshing unseen.
            refresh = self->visible_;
            // Offline no new impression is marked, so a failed round has nothing to pay later.
            if (refresh && online) self->impressionPending_ = true;
        }
        if (refresh && !online) {
            // The view keeps its advertisement; the round brings nothing.
            self->sdk_.calls.Add("refresh banner " + self->adUnitId_ +
                                 " failed: " + AdMobStandIn::NetworkError);
        } else if (refresh) {
            self->sdk_.calls.Add("refresh banner " + self->adUnitId_);
            if (auto cb = self->Events().loaded) cb();
            self->RaisePaidIfSeen();
        }
        self->ScheduleRefresh(generation);
    });
}

void AdMobBannerViewStandIn::RaisePaidIfSeen() {
    // Offline the impression is not counted; it is when the view is shown again online.
    if (!sdk_.Context().online.load()) return;
    {
        std::lock_guard lock(mutex_);
        if (!impressionPending_ || !visible_ || !loaded_ || destroyed_) return;
        // Cleared under the lock that tested it, so an impression is paid once however often the
        // view is presented. Load, Hide and Show raise one paid event; the next comes after a
        // refresh has marked a new impression.
        impressionPending_ = false;
    }
    // Rounded to a whole number, for example 1234.6 to 1235. Without a paid value in the profile
    // the event is still raised, with an empty value.
    const std::optional<Bridge::AdMobAdValue> value =
        format_.paid ? std::optional(Bridge::AdMobAdValue{std::llround(*format_.paid), "USD"}) : std::nullopt;
    sdk_.Deliver(0, [self = shared_from_this(), value] {
        if (auto cb = self->Events().paid) cb(value);
    });
}

// Brings the screen in line with the state, so Show, Hide, Destroy and a finished load change
// their flags first and then call it.
void AdMobBannerViewStandIn::Present() {
    if (Visible()) {
        AdPresenter::View view;
        view.position = AdMobViewPosition(position_);
        view.size = {size_ == Bridge::AdMobAdSizeKind::Standard320x50 ? 320.0f : 0.0f,
                     size_ == Bridge::AdMobAdSizeKind::Standard320x50 ? 50.0f : 56.0f};
        view.title = "Test Ad: AdMob Banner";
        view.body = adUnitId_;
        // Holds a weak reference, so the presenter's copy of the handler does not keep the view
        // alive. A click after the view is gone does nothing.
        view.onClick = [weak = weak_from_this()] {
            auto self = weak.lock();
            if (!self) return;
            self->sdk_.calls.Add("clicked banner " + self->adUnitId_);
            self->sdk_.Deliver(0, [self] {
                if (auto cb = self->Events().clicked) cb();
            });
        };
        // A view already on screen is left as it is, so repeated calls do not put it up twice.
        if (!sdk_.Presenter().IsViewShown(viewKey_)) sdk_.Presenter().ShowView(viewKey_, std::move(view));
        RaisePaidIfSeen();
    } else {
        sdk_.Presenter().HideView(viewKey_);
    }
}

float AdMobBannerViewStandIn::GetHeightInPixels() {
    return sdk_.Presenter().ViewHeightPixels(viewKey_);
}

void AdMobBannerViewStandIn::Show() {
    sdk_.calls.Add("show banner " + adUnitId_);
    {
        std::lock_guard lock(mutex_);
        visible_ = true;
    }
    Present();
}

void AdMobBannerViewStandIn::Hide() {
    sdk_.calls.Add("hide banner " + adUnitId_);
    {
        std::lock_guard lock(mutex_);
        visible_ = false;
    }
    Present();
}

void AdMobBannerViewStandIn::Destroy() {
    sdk_.calls.Add("destroy banner " + adUnitId_);
    {
        std::lock_guard lock(mutex_);
        // Final, as nothing sets it back. Visible is false from here on, so the Present below
        // takes the view off the screen, and the raised generation stops the pending load and
        // refresh callbacks.
        destroyed_ = true;
        ++generation_;
    }
    Present();
}

}  // namespace Platform::Sdk
