/*
 * Simulates the AppLovin MAX SDK: initialization, full-screen ads (interstitial, rewarded,
 * app-open) and banner and MRec views, with outcomes taken from the simulation settings. Loads are
 * posted to the scheduler with the format's latency, store their result under mutex_, then tell
 * subscribers through Raise, which posts again and calls back without the lock. Ad calls pass
 * through Accepts and so need InitializeSdk to have completed with success first. Views add a
 * second path: Present matches the picture on screen to the stored flags, and ScheduleRefresh
 * keeps a repeating round going. A generation number per view lets late events recognize that
 * their view has been destroyed or recreated.
 */
#include "platform/sdk/applovin/AppLovinMaxStandIn.h"

#include <algorithm>

namespace Platform::Sdk {

namespace Bridge = Monetization::Runtime::Bridge;

namespace {

// BottomCenter leaves the switch instead of returning, so it shares the final return with a value
// outside the enum.
AdPresenter::ViewPosition MaxViewPosition(Bridge::MaxAdViewPosition position) {
    using P = AdPresenter::ViewPosition;
    switch (position) {
        case Bridge::MaxAdViewPosition::TopCenter:
            return P::TopCenter;
        case Bridge::MaxAdViewPosition::TopLeft:
            return P::TopLeft;
        case Bridge::MaxAdViewPosition::TopRight:
            return P::TopRight;
        case Bridge::MaxAdViewPosition::BottomLeft:
            return P::BottomLeft;
        case Bridge::MaxAdViewPosition::BottomRight:
            return P::BottomRight;
        case Bridge::MaxAdViewPosition::Centered:
            return P::Centered;
        case Bridge::MaxAdViewPosition::BottomCenter:
            break;
    }
    return P::BottomCenter;
}

// Separates the two kinds of state: view formats live in the view maps and go through LoadView and
// Present, the others in fullScreen_ and go through Load and Show.
bool IsView(Bridge::MaxAdFormat format) {
    return format == Bridge::MaxAdFormat::Banner || format == Bridge::MaxAdFormat::MRec;
}

}  // namespace

// The enum's number picks the name, so this list must keep the order of MaxAdFormat and grow with
// it; the index is not checked. The names also end up in the call records.
const char* AppLovinMaxStandIn::FormatName(MaxAdFormat format) {
    constexpr const char* names[] = {"interstitial", "rewarded", "app-open", "banner", "mrec"};
    return names[static_cast<int>(format)];
}

// The reference points into the context's settings. Interstitial shares the final return with a
// value outside the enum.
const SimulationSettings::AdFormatSimulation& AppLovinMaxStandIn::FormatSettings(MaxAdFormat format) const {
    const SimulationSettings::AdNetworkSimulation& max = context_.settings.max;
    switch (format) {
        case MaxAdFormat::Rewarded:
            return max.rewarded;
        case MaxAdFormat::AppOpen:
            return max.appOpen;
        case MaxAdFormat::Banner:
            return max.banner;
        case MaxAdFormat::MRec:
            return max.mrec;
        case MaxAdFormat::Interstitial:
            break;
    }
    return max.interstitial;
}

// A format without a paid value gets revenue 0 here, which looks the same as a real value of 0.
// Code that raises revenuePaid therefore checks the optional itself and not this number.
Bridge::MaxAdInfo AppLovinMaxStandIn::InfoFor(MaxAdFormat format, const std::string& adUnitId,
                                              const std::string& placement) const {
    const SimulationSettings::AdFormatSimulation& f = FormatSettings(format);
    return {adUnitId, f.networkName, placement, f.paid.value_or(0)};
}

void AppLovinMaxStandIn::SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) {
    // The identifiers themselves are never recorded: an advertising id is not logged.
    calls.Add("setTestDeviceAdvertisingIdentifiers " + std::to_string(ids.size()));
}

// The id comes from the same counter as the ids of Subscribe, so an id belongs to one handler in
// one of the two lists.
int AppLovinMaxStandIn::SubscribeSdkInitialized(
    std::function<void(const Bridge::MaxSdkConfiguration&)> handler) {
    calls.Add("subscribe sdk initialized");
    std::lock_guard lock(mutex_);
    initHandlers_.emplace_back(nextId_, std::move(handler));
    return nextId_++;
}

// Read when an event is posted, not when it arrives: events already waiting keep the thread they
// were given.
void AppLovinMaxStandIn::SetInvokeEventsOnMainThread(bool onMainThread) {
    calls.Add(std::string("setInvokeEventsOnMainThread ") + (onMainThread ? "true" : "false"));
    eventsOnMain_.store(onMainThread);
}

// Recorded only, as are the two consent settings below: no stored state changes.
void AppLovinMaxStandIn::SetVerboseLogging(bool verbose) {
    calls.Add(std::string("setVerboseLogging ") + (verbose ? "true" : "false"));
}

void AppLovinMaxStandIn::SetDoNotSell(bool doNotSell) {
    calls.Add(std::string("setDoNotSell ") + (doNotSell ? "true" : "false"));
}

void AppLovinMaxStandIn::SetHasUserConsent(bool hasUserConsent) {
    calls.Add(std::string("setHasUserConsent ") + (hasUserConsent ? "true" : "false"));
}

// Completion arrives after initLatency, so ad calls made right after this one are still refused.
// With initializes off nothing is posted and the handlers never hear back from this call; with
// initSuccess off they are told of the failure and the SDK stays unstarted.
void AppLovinMaxStandIn::InitializeSdk() {
    calls.Add("initializeSdk");
    const SimulationSettings::AdNetworkSimulation& max = context_.settings.max;
    if (!max.initializes) return;
    const Bridge::MaxSdkConfiguration configuration{max.initSuccess, max.countryCode};
    context_.scheduler.Post(
        max.initLatency, eventsOnMain_.load() ? DeliveryThread::Main : DeliveryThread::Worker,
        [this, configuration] {
            // Set before the handlers run, so a handler can create or load ads straight away.
            initialized_.store(configuration.isSuccessfullyInitialized);
            calls.Add(std::string("sdk initialized success=") +
                      (configuration.isSuccessfullyInitialized ? "true" : "false") +
                      " country=" + configuration.countryCode);
            // Copied so the handlers run without mutex_; one that subscribes or loads from inside
            // its callback takes that lock itself.
            std::vector<std::pair<int, std::function<void(const Bridge::MaxSdkConfiguration&)>>> handlers;
            {
                std::lock_guard lock(mutex_);
                handlers = initHandlers_;
            }
            for (const auto& [id, handler] : handlers)
                if (handler) handler(configuration);
        });
}

int AppLovinMaxStandIn::Subscribe(MaxAdFormat format, Bridge::MaxAdEvents events) {
    calls.Add(std::string("subscribe ") + FormatName(format) + " events");
    std::lock_guard lock(mutex_);
    subscribers_.push_back({nextId_, {format, std::move(events)}});
    return nextId_++;
}

// Removes ad event subscribers only, and an unknown id changes nothing. A delivery that has
// already copied its list in Raise still calls the removed subscriber once more.
void AppLovinMaxStandIn::Unsubscribe(int id) {
    std::lock_guard lock(mutex_);
    std::erase_if(subscribers_, [id](const Subscriber& s) { return s.first == id; });
}

// Subscribers are looked up at delivery, not here: one that joins before the event arrives gets
// it, one that leaves before then does not. Even with latency 0 the event goes through the
// scheduler, so callers can raise from code whose own work is not finished.
void AppLovinMaxStandIn::Raise(double latency, MaxAdFormat format,
                               std::function<void(const Bridge::MaxAdEvents&)> raise) {
    context_.scheduler.Post(latency, eventsOnMain_.load() ? DeliveryThread::Main : DeliveryThread::Worker,
                            [this, format, raise = std::move(raise)] {
                                // The callbacks are copied out because they may call back into
                                // methods that lock mutex_.
                                std::vector<Bridge::MaxAdEvents> events;
                                {
                                    std::lock_guard lock(mutex_);
                                    for (const Subscriber& s : subscribers_)
                                        if (s.second.first == format) events.push_back(s.second.second);
                                }
                                for (const Bridge::MaxAdEvents& e : events)
                                    raise(e);
                            });
}

// Gate for the ad calls: hands the identifier and the started state to the call log, which
// decides. Callers build the record text first, and on false return without touching state.
bool AppLovinMaxStandIn::Accepts(const std::string& call, const std::string& adUnitId) {
    return calls.AcceptsAdCall(call, adUnitId, initialized_.load());
}

// Full-screen load: marks the unit as loading, picks the outcome now and delivers it after the
// format's latency. A unit that is loading or already holds an ad ignores further loads, without
// using up a script entry.
void AppLovinMaxStandIn::Load(MaxAdFormat format, const std::string& adUnitId) {
    if (IsView(format)) return LoadView(format, adUnitId);
    const std::string call = std::string("load ") + FormatName(format) + " " + adUnitId;
    if (!Accepts(call, adUnitId)) return;
    const SimulationSettings::AdFormatSimulation& f = FormatSettings(format);
    std::string fill;
    {
        std::lock_guard lock(mutex_);
        FullScreenUnit& unit = fullScreen_[static_cast<int>(format)][adUnitId];
        // The loaded flag does not know about expiry, so an expired ad still counts as loaded here
        // until Show clears it.
        if (unit.loading || unit.loaded) {
            calls.Add(call + " ignored: " + (unit.loading ? "already loading" : "already loaded"));
            return;
        }
        unit.loading = true;
        // Offline the load fails with the network error and leaves the fill script alone.
        fill = !context_.online.load()
                   ? NetworkError
                   : f.fill[std::min(loads_[static_cast<int>(format)]++, f.fill.size() - 1)];
    }
    calls.Add(call);
    // Expiry counts from the end of the load, not its request: a load asked for at 10 with latency
    // 2 is dated 12.
    const double loadedAt = context_.Now() + f.latency;
    // No placement is known at load time; Show builds its own info with the one it is given.
    const Bridge::MaxAdInfo info = InfoFor(format, adUnitId, "");
    context_.scheduler.Post(f.latency, eventsOnMain_.load() ? DeliveryThread::Main : DeliveryThread::Worker,
                            [this, format, adUnitId, fill, loadedAt, info, call] {
                                {
                                    std::lock_guard lock(mutex_);
                                    // Looked up again by id: no reference into the map is carried
                                    // across the delay, as Reset may have emptied it meanwhile.
                                    FullScreenUnit& unit = fullScreen_[static_cast<int>(format)][adUnitId];
                                    unit.loading = false;
                                    // Stored before the event is raised, so a subscriber that
                                    // calls IsReady or Show from its loaded callback finds the ad.
                                    unit.loaded = fill == "ad";
                                    unit.loadedAt = loadedAt;
                                }
                                // Only "ad" and "no-fill" have a meaning of their own; other
                                // script text, the network error included, is passed on as the
                                // error message.
                                const std::string message = fill == "no-fill" ? "No Fill" : fill;
                                calls.Add(call + (fill == "ad" ? " loaded" : " failed: " + message));
                                if (fill == "ad")
                                    Raise(0, format, [adUnitId, info](const Bridge::MaxAdEvents& e) {
                                        if (e.loaded) e.loaded(adUnitId, info);
                                    });
                                else
                                    Raise(0, format, [adUnitId, message](const Bridge::MaxAdEvents& e) {
                                        if (e.loadFailed)
                                            e.loadFailed(adUnitId, Bridge::MaxErrorInfo{message});
                                    });
                            });
}

// Answers without recording the call, and is false for view formats, which have no ready state.
// Takes mutex_ itself, so it must not be called with the lock held.
bool AppLovinMaxStandIn::IsReady(MaxAdFormat format, const std::string& adUnitId) {
    if (adUnitId.empty() || !initialized_.load() || IsView(format)) return false;
    const SimulationSettings::AdFormatSimulation& f = FormatSettings(format);
    std::lock_guard lock(mutex_);
    auto& units = fullScreen_[static_cast<int>(format)];
    auto it = units.find(adUnitId);
    if (it == units.end() || !it->second.loaded) return false;
    // An expiry of 0 or less means the ad does not expire. With loadedAt 12 and expirySeconds 60
    // the ad is ready up to, but not at, 72.
    return f.expirySeconds <= 0 || context_.Now() < it->second.loadedAt + f.expirySeconds;
}

// Uses up the loaded ad, then either hands a full-screen picture to the presenter or raises
// displayFailed. The later events come from the presenter's callbacks: the reward from onWatched,
// hidden from onClosed.
void AppLovinMaxStandIn::Show(MaxAdFormat format, const std::string& adUnitId, const std::string& placement,
                              const std::string&) {
    const std::string call =
        std::string("show ") + FormatName(format) + " " + adUnitId + " placement " + placement;
    if (IsView(format) || !Accepts(call, adUnitId)) return;
    const SimulationSettings::AdFormatSimulation& f = FormatSettings(format);
    const Bridge::MaxAdInfo info = InfoFor(format, adUnitId, placement);
    // Readiness is read before the flag is cleared below; the other way round no ad would ever be
    // ready.
    const bool ready = IsReady(format, adUnitId);
    {
        std::lock_guard lock(mutex_);
        // Cleared whatever happens next, so a failed show also costs the ad. For an expired one
        // this is what lets the next Load through.
        fullScreen_[static_cast<int>(format)][adUnitId].loaded = false;
    }
    // Captures by reference because it only runs inside this call; the event it raises outlives
    // the call and so copies what it needs.
    auto failDisplay = [&](const std::string& message) {
        calls.Add(call + " failed: " + message);
        Raise(0, format, [adUnitId, message, info](const Bridge::MaxAdEvents& e) {
            if (e.displayFailed) e.displayFailed(adUnitId, Bridge::MaxErrorInfo{message}, info);
        });
    };
    if (!ready) return failDisplay("Ad not ready");
    if (f.showFails) return failDisplay(f.showError);
    const bool rewarded = format == MaxAdFormat::Rewarded;
    AdPresenter::FullScreen ad;
    const char* titles[] = {"MAX Interstitial", "MAX Rewarded", "MAX App Open"};
    // Three titles are enough because view formats were turned away above; the full-screen formats
    // must stay the first three enum values, in this order.
    ad.title = std::string("Test Ad: ") + titles[static_cast<int>(format)];
    ad.body = (rewarded ? "Watch to the end for your reward\n" : "") + placement + "\n" + adUnitId;
    ad.watchSeconds = f.watchSeconds;
    // An interstitial gets neither early closing nor a countdown label.
    ad.closableEarly = rewarded || format == MaxAdFormat::AppOpen;
    // A rewarded countdown leads to the reward; an app-open one, closable at once, to its end.
    if (ad.closableEarly) ad.countdownLabel = rewarded ? "Reward in" : "Ends in";
    if (rewarded) {
        const Bridge::MaxReward reward{f.rewardType, f.rewardAmount};
        ad.onWatched = [this, adUnitId, reward, info] {
            calls.Add("received reward " + adUnitId);
            Raise(0, MaxAdFormat::Rewarded, [adUnitId, reward, info](const Bridge::MaxAdEvents& e) {
                if (e.receivedReward) e.receivedReward(adUnitId, reward, info);
            });
        };
    }
    // The argument is ignored: hidden is raised however the ad was closed, and only onWatched
    // brings a reward.
    ad.onClosed = [this, format, adUnitId, info](bool) {
        calls.Add(std::string("hidden ") + FormatName(format) + " " + adUnitId);
        Raise(0, format, [adUnitId, info](const Bridge::MaxAdEvents& e) {
            if (e.hidden) e.hidden(adUnitId, info);
        });
    };
    // A refusal by the presenter is reported like any other failed show, and the ad is already
    // used up by then.
    if (!presenter_.ShowFullScreen(std::move(ad))) return failDisplay("No activity to show the ad in");
    calls.Add(call);
    const bool paid = f.paid.has_value();
    // One event carries both callbacks, so a subscriber always hears displayed before revenuePaid.
    Raise(0, format, [adUnitId, info, paid](const Bridge::MaxAdEvents& e) {
        if (e.displayed) e.displayed(adUnitId, info);
        if (paid && e.revenuePaid) e.revenuePaid(adUnitId, info);
    });
}

// The caller must hold mutex_ and use the pointer only while it does, since it points into the
// map. A destroyed view keeps its entry with created off, and is treated like an id that was never
// created.
AppLovinMaxStandIn::ViewUnit* AppLovinMaxStandIn::FindView(MaxAdFormat format, const std::string& adUnitId,
                                                           const std::string& call) {
    auto& views = Views(format);
    auto it = views.find(adUnitId);
    if (it == views.end() || !it->second.created) {
        calls.Add(call + " ignored: no " + FormatName(format) + " was created for this id");
        return nullptr;
    }
    return &it->second;
}

// Creates a view or revives a destroyed one under the same id; a second create of a living view is
// ignored. The placement replaces the whole entry, so flags from an earlier life do not carry
// over.
void AppLovinMaxStandIn::CreateView(MaxAdFormat format, const std::string& adUnitId, ViewUnit placement) {
    const std::string call = std::string("create ") + FormatName(format) + " " + adUnitId;
    if (!Accepts(call, adUnitId)) return;
    {
        std::lock_guard lock(mutex_);
        ViewUnit& view = Views(format)[adUnitId];
        if (view.created) {
            calls.Add(call + " ignored: already created");
            return;
        }
        // Key and generation are saved first because the assignment below overwrites them. The key
        // is reused so a revived view keeps its place with the presenter; 0 means none was handed
        // out yet.
        const int key = view.viewKey ? view.viewKey : presenter_.NewView();
        // Say a load is waiting with generation 4: destroying the view makes it 5, creating it
        // again 6, and the waiting load is dropped on arrival because 4 no longer matches.
        const uint64_t generation = view.generation + 1;
        view = placement;
        view.created = true;
        view.viewKey = key;
        view.generation = generation;
    }
    calls.Add(call + (placement.atPoint
                          ? " at " + std::to_string(placement.x) + "," + std::to_string(placement.y)
                          : " position " + std::to_string(static_cast<int>(placement.position))));
    // A created banner or MRec loads by itself.
    LoadView(format, adUnitId);
}

// Loads a view and posts two tasks with the same latency: one stores the result and raises the
// events, the other brings the picture up to date. Unlike Load, it does not turn away a view that
// is loading or loaded, so each accepted call uses a script entry while online.
void AppLovinMaxStandIn::LoadView(MaxAdFormat format, const std::string& adUnitId) {
    const std::string call = std::string("load ") + FormatName(format) + " " + adUnitId;
    if (!Accepts(call, adUnitId)) return;
    const SimulationSettings::AdFormatSimulation& f = FormatSettings(format);
    std::string fill;
    uint64_t generation = 0;
    {
        std::lock_guard lock(mutex_);
        ViewUnit* view = FindView(format, adUnitId, call);
        if (!view) return;
        view->loading = true;
        generation = view->generation;
        fill = !context_.online.load()
                   ? NetworkError
                   : f.fill[std::min(loads_[static_cast<int>(format)]++, f.fill.size() - 1)];
    }
    calls.Add(call);
    const Bridge::MaxAdInfo info = InfoFor(format, adUnitId, "");
    const std::string message = fill == "no-fill" ? "No Fill" : fill;
    const double refreshSeconds = f.refreshSeconds;
    const bool paid = f.paid.has_value();
    context_.scheduler.Post(
        f.latency, eventsOnMain_.load() ? DeliveryThread::Main : DeliveryThread::Worker,
        [this, format, adUnitId, fill, message, generation, info, call, refreshSeconds, paid] {
            bool startRefresh = false;
            {
                std::lock_guard lock(mutex_);
                ViewUnit& view = Views(format)[adUnitId];
                // The view was destroyed or recreated while this load was waiting: its result must
                // not touch the new one, and no event is raised.
                if (!view.created || view.generation != generation) return;
                view.loading = false;
                // A failed reload also clears the flag, so Present then takes down the ad that was
                // showing.
                view.loaded = fill == "ad";
                // Each successful load owes one impression, which Present pays when the view is
                // first visible and online.
                view.impressionPending = view.loaded;
                // Only one chain of rounds runs per view: without the refreshing flag every reload
                // would start another and the refresh events would multiply.
                startRefresh = view.loaded && !view.refreshing;
                if (startRefresh) view.refreshing = true;
            }
            calls.Add(call + (fill == "ad" ? " loaded" : " failed: " + message));
            if (fill == "ad")
                Raise(0, format, [adUnitId, info](const Bridge::MaxAdEvents& e) {
                    if (e.loaded) e.loaded(adUnitId, info);
                });
            else
                Raise(0, format, [adUnitId, message](const Bridge::MaxAdEvents& e) {
                    if (e.loadFailed) e.loadFailed(adUnitId, Bridge::MaxErrorInfo{message});
                });
            if (startRefresh) ScheduleRefresh(format, adUnitId, generation, refreshSeconds, info, paid);
        });
    // The view's picture follows its state on the main thread once the load has ended.
    context_.scheduler.Post(f.latency, DeliveryThread::Main,
                            [this, format, adUnitId] { Present(format, adUnitId); });
}

// Posts one refresh round, which posts the next. An interval of 0 or less means no refresh.
void AppLovinMaxStandIn::ScheduleRefresh(MaxAdFormat format, const std::string& adUnitId, uint64_t generation,
                                         double refreshSeconds, const Bridge::MaxAdInfo& info, bool paid) {
    if (refreshSeconds <= 0) return;
    context_.scheduler.Post(refreshSeconds,
                            eventsOnMain_.load() ? DeliveryThread::Main : DeliveryThread::Worker,
                            [this, format, adUnitId, generation, refreshSeconds, info, paid] {
                                bool refresh = false;
                                {
                                    std::lock_guard lock(mutex_);
                                    ViewUnit& view = Views(format)[adUnitId];
                                    if (!view.created || view.generation != generation) {
                                        view.refreshing = false;
                                        return;
                                    }
                                    // A round that may not refresh is skipped but the chain goes
                                    // on, so turning refresh back on needs no restart. With a load
                                    // at 0 and a 30 second interval, stopping at 40 and starting
                                    // at 70 skips the round at 60 and refreshes at 90.
                                    refresh = view.autoRefresh && view.loaded && view.visible;
                                }
                                if (refresh && !context_.online.load()) {
                                    // The view keeps its advertisement; the round brings nothing.
                                    calls.Add(std::string("refresh ") + FormatName(format) + " " + adUnitId +
                                              " failed: " + NetworkError);
                                } else if (refresh) {
                                    calls.Add(std::string("refresh ") + FormatName(format) + " " + adUnitId);
                                    // A refresh always succeeds online: it takes nothing from the
                                    // fill script and pays its own impression, apart from
                                    // impressionPending.
                                    Raise(0, format, [adUnitId, info, paid](const Bridge::MaxAdEvents& e) {
                                        if (e.loaded) e.loaded(adUnitId, info);
                                        if (paid && e.revenuePaid) e.revenuePaid(adUnitId, info);
                                    });
                                }
                                // Posted by the round itself, so the chain ends where a round
                                // returns early, on a changed generation.
                                ScheduleRefresh(format, adUnitId, generation, refreshSeconds, info, paid);
                            });
}

// Makes the screen match the stored state: hides a view that is not created, loaded and visible,
// and shows one that is. It works on a copy, so the presenter is called without mutex_. Calling it
// again without a change does nothing, since a shown view is left alone and the impression is paid
// once.
void AppLovinMaxStandIn::Present(MaxAdFormat format, const std::string& adUnitId) {
    ViewUnit view;
    bool payImpression = false;
    {
        std::lock_guard lock(mutex_);
        auto& views = Views(format);
        auto it = views.find(adUnitId);
        if (it == views.end()) return;
        view = it->second;
        // Offline the impression is not counted; it is when the view is shown again online.
        payImpression =
            view.created && view.loaded && view.visible && view.impressionPending && context_.online.load();
        // Cleared under the same lock that tested it, so two calls at once cannot both pay for one
        // load.
        if (payImpression) it->second.impressionPending = false;
    }
    if (!(view.created && view.loaded && view.visible)) {
        presenter_.HideView(view.viewKey);
        return;
    }
    // A picture already up is not rebuilt, so a width or adaptive setting changed meanwhile
    // applies only to the next one built.
    if (!presenter_.IsViewShown(view.viewKey)) {
        const bool mrec = format == MaxAdFormat::MRec;
        AdPresenter::View picture;
        picture.mediumRectangle = mrec;
        picture.position = view.atPoint ? AdPresenter::ViewPosition::AtPoint : MaxViewPosition(view.position);
        picture.point = {view.x, view.y};
        // An MRec is 300 by 250. A banner of width 400 is 400 by 50, one without a width 320 by
        // 50, and an adaptive one is 0 by 56 whatever its width.
        picture.size = mrec ? Engine::Vector2{300, 250}
                            : Engine::Vector2{view.adaptive ? 0.0f : (view.width > 0 ? view.width : 320.0f),
                                              view.adaptive ? 56.0f : 50.0f};
        picture.title = mrec ? "Test Ad: MAX MRec" : "Test Ad: MAX Banner";
        picture.body = adUnitId;
        picture.onClick = [this, format, adUnitId] { InjectClick(format, adUnitId); };
        presenter_.ShowView(view.viewKey, std::move(picture));
    }
    if (payImpression && FormatSettings(format).paid) {
        const Bridge::MaxAdInfo info = InfoFor(format, adUnitId, "");
        Raise(0, format, [adUnitId, info](const Bridge::MaxAdEvents& e) {
            if (e.revenuePaid) e.revenuePaid(adUnitId, info);
        });
    }
}

// Sets one boolean of an existing view, chosen by member pointer, and returns whether it was set,
// so callers can skip their follow-up for a refused id. Setting the value it already has still
// counts and is recorded.
bool AppLovinMaxStandIn::SetViewFlag(MaxAdFormat format, const std::string& adUnitId, bool ViewUnit::*flag,
                                     bool value, const char* verb) {
    const std::string call = std::string(verb) + " " + FormatName(format) + " " + adUnitId;
    if (!Accepts(call, adUnitId)) return false;
    {
        std::lock_guard lock(mutex_);
        ViewUnit* view = FindView(format, adUnitId, call);
        if (!view) return false;
        view->*flag = value;
    }
    calls.Add(call);
    return true;
}

void AppLovinMaxStandIn::SetViewVisible(MaxAdFormat format, const std::string& adUnitId, bool visible,
                                        const char* verb) {
    // The lock is released by the time Present runs, which takes it again. Showing before the load
    // has ended is fine: the flag stays and the load's own Present call puts the view up.
    if (SetViewFlag(format, adUnitId, &ViewUnit::visible, visible, verb)) Present(format, adUnitId);
}

void AppLovinMaxStandIn::SetViewRefresh(MaxAdFormat format, const std::string& adUnitId, bool on,
                                        const char* verb) {
    // The result is not needed: nothing on screen changes, and the running chain reads the flag at
    // its next round.
    SetViewFlag(format, adUnitId, &ViewUnit::autoRefresh, on, verb);
}

void AppLovinMaxStandIn::CreateBanner(const std::string& adUnitId, MaxAdViewPosition position) {
    ViewUnit placement;
    placement.position = position;
    CreateView(MaxAdFormat::Banner, adUnitId, placement);
}

// The record cuts the width to a whole number while the view keeps the exact one: 320.7 is logged
// as 320.
void AppLovinMaxStandIn::SetBannerWidth(const std::string& adUnitId, float width) {
    const std::string call = "setBannerWidth " + adUnitId + " " + std::to_string(static_cast<int>(width));
    if (!Accepts(call, adUnitId)) return;
    std::lock_guard lock(mutex_);
    if (ViewUnit* view = FindView(MaxAdFormat::Banner, adUnitId, call)) {
        view->width = width;
        calls.Add(call);
    }
}

void AppLovinMaxStandIn::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                                 const std::string& value) {
    const std::string call = "setBannerExtraParameter " + adUnitId + " " + key + "=" + value;
    if (!Accepts(call, adUnitId)) return;
    std::lock_guard lock(mutex_);
    if (ViewUnit* view = FindView(MaxAdFormat::Banner, adUnitId, call)) {
        // The one key with an effect here; others are only recorded. The comparison is exact, so
        // any value but "true" turns adaptive off.
        if (key == "adaptive_banner") view->adaptive = value == "true";
        calls.Add(call);
    }
}

void AppLovinMaxStandIn::StartBannerAutoRefresh(const std::string& adUnitId) {
    SetViewRefresh(MaxAdFormat::Banner, adUnitId, true, "startBannerAutoRefresh");
}
void AppLovinMaxStandIn::StopBannerAutoRefresh(const std::string& adUnitId) {
    SetViewRefresh(MaxAdFormat::Banner, adUnitId, false, "stopBannerAutoRefresh");
}
// Asks for a load beyond the one CreateBanner already started.
void AppLovinMaxStandIn::LoadBanner(const std::string& adUnitId) {
    LoadView(MaxAdFormat::Banner, adUnitId);
}
void AppLovinMaxStandIn::ShowBanner(const std::string& adUnitId) {
    SetViewVisible(MaxAdFormat::Banner, adUnitId, true, "show");
}
void AppLovinMaxStandIn::HideBanner(const std::string& adUnitId) {
    SetViewVisible(MaxAdFormat::Banner, adUnitId, false, "hide");
}

void AppLovinMaxStandIn::CreateMRec(const std::string& adUnitId, MaxAdViewPosition position) {
    ViewUnit placement;
    placement.position = position;
    CreateView(MaxAdFormat::MRec, adUnitId, placement);
}

// With atPoint set, Present uses x and y and ignores the named position.
void AppLovinMaxStandIn::CreateMRec(const std::string& adUnitId, float x, float y) {
    ViewUnit placement;
    placement.atPoint = true;
    placement.x = x;
    placement.y = y;
    CreateView(MaxAdFormat::MRec, adUnitId, placement);
}

void AppLovinMaxStandIn::StartMRecAutoRefresh(const std::string& adUnitId) {
    SetViewRefresh(MaxAdFormat::MRec, adUnitId, true, "startMRecAutoRefresh");
}
void AppLovinMaxStandIn::StopMRecAutoRefresh(const std::string& adUnitId) {
    SetViewRefresh(MaxAdFormat::MRec, adUnitId, false, "stopMRecAutoRefresh");
}
void AppLovinMaxStandIn::ShowMRec(const std::string& adUnitId) {
    SetViewVisible(MaxAdFormat::MRec, adUnitId, true, "show");
}
void AppLovinMaxStandIn::HideMRec(const std::string& adUnitId) {
    SetViewVisible(MaxAdFormat::MRec, adUnitId, false, "hide");
}

// The entry stays in the map with its flags off, because Present needs the viewKey in it to hide
// the picture, and a later create reuses it.
void AppLovinMaxStandIn::DestroyMRec(const std::string& adUnitId) {
    const std::string call = "destroy mrec " + adUnitId;
    if (!Accepts(call, adUnitId)) return;
    {
        std::lock_guard lock(mutex_);
        ViewUnit* view = FindView(MaxAdFormat::MRec, adUnitId, call);
        if (!view) return;
        view->created = false;
        view->loaded = false;
        view->visible = false;
        view->refreshing = false;
        // Makes waiting loads and refresh rounds of this view stale.
        ++view->generation;
    }
    calls.Add(call);
    Present(MaxAdFormat::MRec, adUnitId);
}

// Also the click callback of the shown picture. It does not check that the view exists or the SDK
// has started.
void AppLovinMaxStandIn::InjectClick(MaxAdFormat format, const std::string& adUnitId) {
    calls.Add(std::string("clicked ") + FormatName(format) + " " + adUnitId);
    const Bridge::MaxAdInfo info = InfoFor(format, adUnitId, "");
    Raise(0, format, [adUnitId, info](const Bridge::MaxAdEvents& e) {
        if (e.clicked) e.clicked(adUnitId, info);
    });
}

// Returns 0 for an id without a banner entry. The presenter is asked after the lock is released.
float AppLovinMaxStandIn::GetBannerHeightInPixels(const std::string& adUnitId) {
    int key = 0;
    {
        std::lock_guard lock(mutex_);
        auto& views = Views(MaxAdFormat::Banner);
        auto it = views.find(adUnitId);
        if (it == views.end()) return 0;
        key = it->second.viewKey;
    }
    return presenter_.ViewHeightPixels(key);
}

bool AppLovinMaxStandIn::ViewShown(MaxAdFormat format, const std::string& adUnitId) {
    int key = 0;
    {
        std::lock_guard lock(mutex_);
        auto& views = Views(format);
        auto it = views.find(adUnitId);
        if (it == views.end()) return false;
        key = it->second.viewKey;
    }
    return presenter_.IsViewShown(key);
}

// Back to the unstarted state: InitializeSdk and the subscriptions are needed again, and the fill
// scripts begin at their first entry. The id counter goes on, so an id from before cannot remove a
// later subscriber.
void AppLovinMaxStandIn::Reset() {
    calls.Clear();
    initialized_.store(false);
    eventsOnMain_.store(false);
    std::lock_guard lock(mutex_);
    std::fill(std::begin(loads_), std::end(loads_), 0);
    initHandlers_.clear();
    subscribers_.clear();
    for (auto& units : fullScreen_)
        units.clear();
    banners_.clear();
    mrecs_.clear();
}

}  // namespace Platform::Sdk
