/*
 * Simulates the AdMob entry points: initialisation, full-screen loads, banner views and app state
 * notices. Each load takes its outcome from the profile's fill script, one step per load and
 * format, and Deliver posts the result to the main or the worker thread as last configured. The
 * initialised flag, set by the delivered completion, decides which loads are accepted. The mutex
 * covers the load counters and the handler list, while the two flags are atomic. Reset returns the
 * object to its state before initialisation for the next run.
 */
#include "platform/sdk/admob/AdMobStandIn.h"

#include <algorithm>

#include "platform/sdk/admob/AdMobBannerViewStandIn.h"
#include "platform/sdk/admob/AdMobFullScreenAdStandIn.h"

namespace Platform::Sdk {

namespace Bridge = Monetization::Runtime::Bridge;

namespace {

// An absent entry reads as "unset", so the log tells it apart from an empty value.
std::string NpaOf(const Bridge::AdMobAdRequest& request) {
    auto it = request.extras.find("npa");
    return it == request.extras.end() ? "unset" : it->second;
}

// Returns a reference into the settings, which are replaced at a process start. An ad that
// outlives the call therefore takes its own copy.
const SimulationSettings::AdFormatSimulation& AdMobFormatOf(const SimulationSettings& settings,
                                                            AdMobStandIn::FullScreenKind kind) {
    switch (kind) {
        case AdMobStandIn::FullScreenKind::Rewarded:
            return settings.admob.rewarded;
        case AdMobStandIn::FullScreenKind::AppOpen:
            return settings.admob.appOpen;
        case AdMobStandIn::FullScreenKind::Interstitial:
            break;
    }
    return settings.admob.interstitial;
}

}  // namespace

const char* AdMobStandIn::KindName(FullScreenKind kind) {
    // The order must match FullScreenKind, whose numeric value is the index here and also picks
    // the load counter.
    constexpr const char* names[] = {"interstitial", "rewarded", "app-open"};
    return names[static_cast<int>(kind)];
}

void AdMobStandIn::SetRequestConfiguration(const Bridge::AdMobRequestConfiguration& c) {
    calls.Add(std::string("setRequestConfiguration tagForUnderAgeOfConsent=") +
              (c.tagForUnderAgeOfConsent ? "true" : "false") +
              " tagForChildDirectedTreatment=" + (c.tagForChildDirectedTreatment ? "true" : "false"));
}

void AdMobStandIn::SetiOSAppPauseOnBackground(bool pause) {
    calls.Add(std::string("setiOSAppPauseOnBackground ") + (pause ? "true" : "false"));
}

void AdMobStandIn::SetRaiseAdEventsOnMainThread(bool onMainThread) {
    calls.Add(std::string("setRaiseAdEventsOnMainThread ") + (onMainThread ? "true" : "false"));
    // Takes effect for events posted from now on; those already posted keep the thread chosen at
    // the time.
    eventsOnMain_.store(onMainThread);
}

void AdMobStandIn::Initialize(std::function<void(const Bridge::AdMobInitializationStatus&)> onComplete) {
    calls.Add("initialize");
    const SimulationSettings::AdNetworkSimulation& network = context_.settings.admob;
    // A network that the profile does not let initialise stays silent: onComplete is not called
    // and initialized_ stays false.
    if (!network.initializes) return;
    Deliver(network.initLatency, [this, cb = std::move(onComplete)] {
        // Set before the callback, so that a load started from inside it finds the SDK
        // initialised.
        initialized_.store(true);
        calls.Add("initialization complete");
        if (cb) cb(Bridge::AdMobInitializationStatus{{{"GADMobileAds", true}}});
    });
}

// The common way out for ad events. The thread is chosen when the event is posted, and a latency
// of 0 still goes through the scheduler.
void AdMobStandIn::Deliver(double latencySeconds, std::function<void()> event) {
    context_.scheduler.Post(latencySeconds,
                            eventsOnMain_.load() ? DeliveryThread::Main : DeliveryThread::Worker,
                            std::move(event));
}

// Returns the number of loads made before this one, so the first gets 0. Slots 0 to 2 belong to
// the full-screen kinds and slot 3 to banners, shared by all banner views.
size_t AdMobStandIn::NextLoad(size_t formatIndex) {
    std::lock_guard lock(mutex_);
    return loads_[formatIndex]++;
}

// A refused load ends here: LoadFullScreen returns without calling onLoaded.
bool AdMobStandIn::Accepts(const std::string& call, const std::string& adUnitId) {
    return calls.AcceptsAdCall(call, adUnitId, initialized_.load());
}

// Decides the outcome at the call and delivers it after the format's latency, so a connection that
// changes meanwhile does not alter it. The script's last entry repeats: with two entries, loads 0,
// 1 and 2 take entries 0, 1 and 1.
void AdMobStandIn::LoadFullScreen(FullScreenKind kind, const std::string& adUnitId,
                                  const Bridge::AdMobAdRequest& request, FullScreenLoaded onLoaded) {
    const std::string call = std::string("load ") + KindName(kind) + " " + adUnitId;
    if (!Accepts(call, adUnitId)) return;
    calls.Add(call + " npa=" + NpaOf(request));
    const SimulationSettings::AdFormatSimulation& format = AdMobFormatOf(context_.settings, kind);
    // Offline the load fails with the network error and leaves the fill script alone.
    const std::string fill =
        !context_.online.load()
            ? std::string(NetworkError)
            : format.fill[std::min(NextLoad(static_cast<size_t>(kind)), format.fill.size() - 1)];
    // Exactly one of the two is set below, and the callback relies on it: it reads the error's
    // message only when there is no ad. The ad exists from now, but its load time is that of the
    // delivery: at time 10 with a latency of 2 it counts as loaded at 12.
    std::shared_ptr<Bridge::IAdMobFullScreenAd> ad;
    std::optional<Bridge::AdMobLoadAdError> error;
    if (fill == "ad")
        ad = std::make_shared<AdMobFullScreenAdStandIn>(*this, kind, adUnitId, format,
                                                        context_.Now() + format.latency);
    else
        error = Bridge::AdMobLoadAdError{fill == "no-fill" ? "No fill." : fill};
    Deliver(format.latency, [this, call, ad, error, cb = std::move(onLoaded)] {
        calls.Add(call + (ad ? " loaded" : " failed: " + error->message));
        if (cb) cb(ad, error);
    });
}

void AdMobStandIn::LoadInterstitial(const std::string& adUnitId, const Bridge::AdMobAdRequest& request,
                                    FullScreenLoaded onLoaded) {
    LoadFullScreen(FullScreenKind::Interstitial, adUnitId, request, std::move(onLoaded));
}

void AdMobStandIn::LoadRewarded(const std::string& adUnitId, const Bridge::AdMobAdRequest& request,
                                FullScreenLoaded onLoaded) {
    LoadFullScreen(FullScreenKind::Rewarded, adUnitId, request, std::move(onLoaded));
}

void AdMobStandIn::LoadAppOpen(const std::string& adUnitId, const Bridge::AdMobAdRequest& request,
                               FullScreenLoaded onLoaded) {
    LoadFullScreen(FullScreenKind::AppOpen, adUnitId, request, std::move(onLoaded));
}

std::shared_ptr<Bridge::IAdMobBannerView> AdMobStandIn::CreateBannerView(const std::string& adUnitId,
                                                                         Bridge::AdMobAdSizeKind size,
                                                                         Bridge::AdMobAdPosition position) {
    const std::string call = "create banner view " + adUnitId;
    // An empty id gives a null view, so callers must check the result. Initialisation is not
    // tested here but in the view's LoadAd.
    if (adUnitId.empty()) {
        calls.Add(call + " ignored: empty ad unit id");
        return nullptr;
    }
    calls.Add(call + (size == Bridge::AdMobAdSizeKind::Standard320x50 ? " 320x50" : " adaptive") +
              " position " + std::to_string(static_cast<int>(position)));
    return std::make_shared<AdMobBannerViewStandIn>(*this, adUnitId, size, position);
}

int AdMobStandIn::SubscribeAppState(AppStateHandler handler) {
    calls.Add("subscribe app state");
    // The engine is watched once for the object's lifetime. Reset leaves this flag alone, because
    // the engine's handler stays in place and a second one would deliver each change twice.
    if (!watchingEngineState_) {
        // The application's own state changes reach the notifier's subscribers on the next frame.
        watchingEngineState_ = true;
        Engine::Application::StateChanged().Add([this](Engine::AppState state) { InjectAppState(state); });
    }
    std::lock_guard lock(mutex_);
    appStateHandlers_.emplace_back(nextAppStateHandler_, std::move(handler));
    // Ids keep counting across Reset, so an id kept from an earlier run does not match a newer
    // subscription.
    return nextAppStateHandler_++;
}

void AdMobStandIn::UnsubscribeAppState(int id) {
    calls.Add("unsubscribe app state");
    std::lock_guard lock(mutex_);
    // An unknown id removes nothing.
    std::erase_if(appStateHandlers_, [id](const auto& h) { return h.first == id; });
}

// The subscribers are looked up at delivery, not when the state is posted. They are called from a
// copy without the lock, so a handler may subscribe or unsubscribe; one removed during the round
// still gets this state.
void AdMobStandIn::InjectAppState(Engine::AppState state) {
    context_.scheduler.Post(0, DeliveryThread::Main, [this, state] {
        std::vector<std::pair<int, AppStateHandler>> handlers;
        {
            std::lock_guard lock(mutex_);
            handlers = appStateHandlers_;
        }
        for (const auto& [id, handler] : handlers)
            if (handler) handler(state);
    });
}

// Clears the object's own state but does not withdraw posted events; ProcessStarted empties the
// scheduler before it calls this.
void AdMobStandIn::Reset() {
    calls.Clear();
    initialized_.store(false);
    // Until SetRaiseAdEventsOnMainThread is called again, events go to the worker thread.
    eventsOnMain_.store(false);
    std::lock_guard lock(mutex_);
    std::fill(std::begin(loads_), std::end(loads_), 0);
    appStateHandlers_.clear();
}

}  // namespace Platform::Sdk
