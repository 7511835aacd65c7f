/*
 * Turns the "sdk" part of a JSON simulation profile into settings, on top of what the object
 * already holds. Read parses the text, lists on request the members missing from a fixed table,
 * then goes through the sections in turn; both ad networks share one pair of readers, with a flag
 * for the keys that differ. The name of the member being read is passed along, and the first bad
 * value ends the reading with an exception that Read turns into a message. A new member needs both
 * a reader and an entry in the table, or it is reported as unknown.
 */
#include "platform/sdk/core/SimulationSettings.h"

#include <limits>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/data/DataError.h"
#include "engine/data/JsonText.h"

namespace Platform::Sdk {
namespace {

using Monetization::Runtime::Bridge::DependencyStatus;

// Compares the name with that of each status from 0 up to UnavailableOther, so the enumerators
// must stay contiguous with UnavailableOther last. Without a match `out` is left untouched.
bool ParseDependencyStatus(const std::string& name, DependencyStatus& out) {
    for (int i = 0; i <= static_cast<int>(DependencyStatus::UnavailableOther); ++i) {
        const auto s = static_cast<DependencyStatus>(i);
        if (name == Monetization::Runtime::Bridge::DependencyStatusName(s)) {
            out = s;
            return true;
        }
    }
    return false;
}

// A string is taken without its JSON quotes, anything else as compact JSON: true becomes the text
// true, and {"a": 1} becomes {"a":1}.
std::string TextOf(const nlohmann::json& v) {
    return v.is_string() ? v.get<std::string>() : v.dump();
}

// A whole number within [low, high], read without wrapping or rounding.
int CheckedInt(const nlohmann::json& v, int low, int high) {
    // Large unsigned values are turned away before the signed read: 18446744073709551615 would
    // otherwise arrive as -1. A number written as 10.0 is a floating-point value in JSON terms
    // here and is refused too.
    if (v.is_number_integer() &&
        !(v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(high))) {
        const int64_t n = v.get<int64_t>();
        if (n >= low && n <= high) return static_cast<int>(n);
    }
    // Worded to follow "must be" in Read's message, as the other texts thrown here are:
    // "'sdk.max.rewarded.reward' must be a whole number from 0 to 1000000".
    throw std::invalid_argument("a whole number from " + std::to_string(low) + " to " + std::to_string(high));
}

// The members each object of "sdk" may have (the served remote values are free); a format's members
// are listed under "sdk.admob.format" and "sdk.max.format".
const std::map<std::string, std::set<std::string>>& KnownSdkMembers() {
    // Built once, on first use. Each network copies the shared sets and adds its own keys, so
    // "revenue" is known under "sdk.max" but reported under "sdk.admob".
    static const std::map<std::string, std::set<std::string>> known = [] {
        const std::set<std::string> format = {"fill",         "latency",       "show",           "showError",
                                              "watchSeconds", "expirySeconds", "refreshSeconds", "reward"};
        std::set<std::string> admobFormat = format, maxFormat = format;
        admobFormat.insert("paidMicros");
        maxFormat.insert({"revenue", "networkName"});
        const std::set<std::string> network = {"initializes", "initLatency", "interstitial", "rewarded",
                                               "appOpen",     "banner",      "mrec"};
        std::set<std::string> maxNetwork = network;
        maxNetwork.insert({"initSuccess", "countryCode"});
        return std::map<std::string, std::set<std::string>>{
            {"sdk", {"delivery", "firebase", "adjust", "review", "android", "admob", "max", "ump"}},
            {"sdk.firebase",
             {"dependencyStatus", "dependencyLatency", "setDefaultsLatency", "fetchLatency",
              "activateLatency", "fetchStatus", "remoteValues"}},
            {"sdk.adjust", {"attribution", "attributionDelay", "attributionThread"}},
            {"sdk.adjust.attribution",
             {"trackerToken", "trackerName", "network", "campaign", "adgroup", "creative"}},
            {"sdk.review", {"requestLatency", "requestError", "launchLatency", "launchError"}},
            {"sdk.android",
             {"hasActivity", "toastFails", "wifiPickerFails", "anrSupervisorMissing", "advertisingId"}},
            {"sdk.admob", network},
            {"sdk.max", maxNetwork},
            {"sdk.admob.format", admobFormat},
            {"sdk.max.format", maxFormat},
            {"sdk.admob.format.reward", {"type", "amount"}},
            {"sdk.max.format.reward", {"label", "amount"}},
            {"sdk.ump",
             {"region", "formRequired", "answer", "consentPurposes", "refusalPurposes", "updateLatency",
              "updateError", "formLatency", "loadError", "showError", "privacyOptionsError", "thread",
              "focusEvents", "privacyOptionsRequired"}},
        };
    }();
    return known;
}

// Adds the path of every member of `object` (at `path`, checked against `schema`) that no reader knows.
void CollectUnknownSdkMembers(const nlohmann::json& object, const std::string& path,
                              const std::string& schema, std::vector<std::string>& unknown) {
    const auto& known = KnownSdkMembers();
    auto members = known.find(schema);
    // This ends the recursion: plain values have no members, and an object without an entry in the
    // table, such as "sdk.firebase.remoteValues", may hold any names.
    if (members == known.end() || !object.is_object()) return;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& name = it.key();
        if (!members->second.count(name)) {
            unknown.push_back(path + "." + name);
            // An unknown object is reported once, by its own path; what it contains is not looked
            // at.
            continue;
        }
        static const std::set<std::string> formats = {"interstitial", "rewarded", "appOpen", "banner",
                                                      "mrec"};
        // The five formats share one schema entry per network, while the path keeps the real name.
        // For "fil" inside "sdk.admob.banner" the schema is "sdk.admob.format", and the path added
        // is "sdk.admob.banner.fil".
        const bool isFormat = (schema == "sdk.admob" || schema == "sdk.max") && formats.count(name);
        CollectUnknownSdkMembers(it.value(), path + "." + name, schema + "." + (isFormat ? "format" : name),
                                 unknown);
    }
}

using AdFormatSimulation = SimulationSettings::AdFormatSimulation;
using AdNetworkSimulation = SimulationSettings::AdNetworkSimulation;

// One format of "sdk.admob" or "sdk.max"; `member` follows the key being read for the error message.
void ReadAdFormatSimulation(const nlohmann::json& f, bool isMax, const std::string& path, std::string& member,
                            AdFormatSimulation& out) {
    // Moves `member` before the value is converted, so that an exception from the conversion
    // already carries the right name. It does so even when the key is absent, which does no harm
    // because nothing is then read.
    auto key = [&](const char* name) {
        member = path + "." + name;
        return f.contains(name);
    };
    if (!f.is_object()) {
        member = path;
        throw std::invalid_argument("an object");
    }
    if (key("fill")) {
        const nlohmann::json& fill = f["fill"];
        // The profile's entries replace the earlier ones instead of joining them; otherwise the
        // default "ad" would stay at the front and be used by the first load.
        out.fill.clear();
        if (fill.is_string()) {
            out.fill.push_back(fill.get<std::string>());
        } else {
            for (const nlohmann::json& e : fill)
                out.fill.push_back(e.get<std::string>());
        }
        // An empty list and a null both end up here. At least one entry is needed because the last
        // one repeats for later loads.
        if (out.fill.empty())
            throw std::invalid_argument("\"ad\", \"no-fill\", an error text or a list of them");
    }
    if (key("latency")) out.latency = f["latency"].get<double>();
    if (key("show")) {
        const std::string show = f["show"].get<std::string>();
        // Each network accepts only its own pair of words, so "opened" under "sdk.max" is an error
        // even though it is valid under "sdk.admob".
        const char* good = isMax ? "displayed" : "opened";
        const char* bad = isMax ? "displayFailed" : "failedToShow";
        if (show != good && show != bad)
            throw std::invalid_argument(isMax ? "\"displayed\" or \"displayFailed\""
                                              : "\"opened\" or \"failedToShow\"");
        out.showFails = show == bad;
    }
    if (key("showError")) out.showError = f["showError"].get<std::string>();
    const char* paidKey = isMax ? "revenue" : "paidMicros";
    if (key(paidKey)) {
        const nlohmann::json& v = f[paidKey];
        // Absent and null differ: without the key the earlier amount stays (0.0025 by default for
        // MAX), while null removes it, leaving no value at all.
        out.paid = v.is_null() ? std::nullopt : std::optional<double>(v.get<double>());
    }
    // The flag is tested first, so for AdMob the key is neither looked up nor named in `member`,
    // and the name set by DefaultAdMob stays.
    if (isMax && key("networkName")) out.networkName = f["networkName"].get<std::string>();
    if (key("watchSeconds")) out.watchSeconds = f["watchSeconds"].get<double>();
    if (key("expirySeconds")) out.expirySeconds = f["expirySeconds"].get<double>();
    if (key("refreshSeconds")) out.refreshSeconds = f["refreshSeconds"].get<double>();
    if (key("reward")) {
        const nlohmann::json& r = f["reward"];
        const char* typeKey = isMax ? "label" : "type";
        // The two parts are independent: a reward giving only an amount of 25 keeps the type
        // "coins". An error in either is reported under the path of "reward" itself.
        if (r.contains(typeKey)) out.rewardType = r[typeKey].get<std::string>();
        if (r.contains("amount")) out.rewardAmount = CheckedInt(r["amount"], 0, 1000000);
    }
}

void ReadAdNetworkSimulation(const nlohmann::json& n, bool isMax, std::string& member,
                             AdNetworkSimulation& out) {
    const std::string path = isMax ? "sdk.max" : "sdk.admob";
    // Set before the check so that a network that is not an object is reported by its own path.
    member = path;
    if (!n.is_object()) throw std::invalid_argument("an object");
    auto key = [&](const char* name) {
        member = path + "." + name;
        return n.contains(name);
    };
    if (key("initializes")) out.initializes = n["initializes"].get<bool>();
    if (key("initLatency")) out.initLatency = n["initLatency"].get<double>();
    // These two keys are read for MAX only; under "sdk.admob" they change nothing.
    if (isMax && key("initSuccess")) out.initSuccess = n["initSuccess"].get<bool>();
    if (isMax && key("countryCode")) out.countryCode = n["countryCode"].get<std::string>();
    // Pairs each JSON name with the field it fills. A format added here also belongs in the
    // network's member set and in the format names of CollectUnknownSdkMembers, or its members are
    // not checked as those of a format.
    const std::pair<const char*, AdFormatSimulation*> formats[] = {{"interstitial", &out.interstitial},
                                                                   {"rewarded", &out.rewarded},
                                                                   {"appOpen", &out.appOpen},
                                                                   {"banner", &out.banner},
                                                                   {"mrec", &out.mrec}};
    // A format left out keeps its values. The same `member` string is handed down, so an error
    // deep inside, say at "sdk.max.banner.latency", reaches Read with its full path.
    for (const auto& [name, format] : formats)
        if (n.contains(name)) ReadAdFormatSimulation(n[name], isMax, path + "." + name, member, *format);
}

}  // namespace

SimulationSettings::AdNetworkSimulation SimulationSettings::DefaultAdMob() {
    // Starts from the initializers in the struct and changes only what differs for this network;
    // for example, interstitials keep their 5 seconds of watching.
    AdNetworkSimulation n;
    n.initLatency = 0.5;
    for (AdFormatSimulation* f : {&n.interstitial, &n.rewarded, &n.appOpen, &n.banner, &n.mrec}) {
        // In micros, so 1500 stands for 0.0015 of a currency unit. DefaultMax gives its amount in
        // whole units, so the two figures cannot be copied across.
        f->paid = 1500;
        // Needed because the struct's own initializer is "AppLovin", which DefaultMax can leave as
        // it is.
        f->networkName = "Admob";
    }
    n.rewarded.watchSeconds = 15;
    // An app-open advertisement can be left at once.
    n.appOpen.watchSeconds = 0;
    return n;
}

SimulationSettings::AdNetworkSimulation SimulationSettings::DefaultMax() {
    AdNetworkSimulation n;
    n.initLatency = 0.8;
    for (AdFormatSimulation* f : {&n.interstitial, &n.rewarded, &n.appOpen, &n.banner, &n.mrec})
        f->paid = 0.0025;
    // Longer than the 5 seconds of the struct, which the MAX interstitial keeps.
    n.rewarded.watchSeconds = 15;
    // An app-open advertisement can be left at once.
    n.appOpen.watchSeconds = 0;
    return n;
}

// Values go straight into this object, so a second call lays its profile over the first: a member
// left out keeps its current value, which need not be the default. "fill", "remoteValues" and
// "attribution" are replaced as a whole when given.
bool SimulationSettings::Read(std::string_view profileText, std::string& problem,
                              std::vector<std::string>* unknownMembers) {
    nlohmann::json profile;
    try {
        profile = Engine::JsonText::Parse(profileText, "the profile");
    } catch (const Engine::DataError& e) {
        // A text that cannot be parsed is reported in the parser's own words, with no member name,
        // and no setting has changed yet.
        problem = e.what();
        return false;
    }
    // A profile without an "sdk" member is valid and changes nothing, and so is one whose top
    // level is not an object.
    if (!profile.is_object() || !profile.contains("sdk")) return true;
    const nlohmann::json& sdk = profile["sdk"];
    // Done before any value is read, so the unknown members are listed even when a bad value stops
    // the reading further down.
    if (unknownMembers) CollectUnknownSdkMembers(sdk, "sdk", "sdk", *unknownMembers);
    // Follows the reading and is used only for the message, so each step has to update it before
    // it converts or checks a value. A step that forgot would blame the member read before it.
    std::string member = "sdk";
    try {
        if (!sdk.is_object()) throw std::invalid_argument("an object");
        if (sdk.contains("delivery")) {
            member = "sdk.delivery";
            const std::string d = sdk["delivery"].get<std::string>();
            if (d != "frames" && d != "free") throw std::invalid_argument("\"frames\" or \"free\"");
            // Assigned after the check, so a wrong word leaves the delivery mode as it was.
            freeRunning = d == "free";
        }
        if (sdk.contains("firebase")) {
            const nlohmann::json& f = sdk["firebase"];
            member = "sdk.firebase.dependencyStatus";
            if (f.contains("dependencyStatus") &&
                !ParseDependencyStatus(f["dependencyStatus"].get<std::string>(), dependencyStatus))
                throw std::invalid_argument("a Firebase dependency status such as \"Available\"");
            // Accepts whole numbers as well as fractions, so 1 and 1.0 give the same latency; a
            // number in quotes is refused by the conversion.
            auto number = [&](const char* key, double& out) {
                member = std::string("sdk.firebase.") + key;
                if (f.contains(key)) out = f[key].get<double>();
            };
            number("dependencyLatency", dependencyLatency);
            number("setDefaultsLatency", setDefaultsLatency);
            number("fetchLatency", fetchLatency);
            number("activateLatency", activateLatency);
            member = "sdk.firebase.fetchStatus";
            if (f.contains("fetchStatus")) {
                fetchStatus = f["fetchStatus"].get<std::string>();
                if (fetchStatus != "Success" && fetchStatus != "Failure" && fetchStatus != "Pending" &&
                    fetchStatus != "Incomplete")
                    throw std::invalid_argument("\"Success\", \"Failure\", \"Pending\" or \"Incomplete\"");
            }
            member = "sdk.firebase.remoteValues";
            if (f.contains("remoteValues")) {
                // The served values are replaced, not merged: names from an earlier profile
                // disappear, and an empty object leaves no remote values.
                remoteValues.clear();
                for (auto it = f["remoteValues"].begin(); it != f["remoteValues"].end(); ++it)
                    remoteValues[it.key()] = TextOf(it.value());
            }
        }
        if (sdk.contains("adjust")) {
            const nlohmann::json& a = sdk["adjust"];
            member = "sdk.adjust.attribution";
            if (a.contains("attribution")) {
                const nlohmann::json& v = a["attribution"];
                // Filled from scratch, so a field left out becomes empty instead of keeping an
                // earlier value. It is stored only after all six reads have succeeded, and a
                // failure in one of them is reported as "sdk.adjust.attribution".
                Monetization::Runtime::Bridge::AdjustAttribution at;
                at.trackerToken = v.value("trackerToken", "");
                at.trackerName = v.value("trackerName", "");
                at.network = v.value("network", "");
                at.campaign = v.value("campaign", "");
                at.adgroup = v.value("adgroup", "");
                at.creative = v.value("creative", "");
                attribution = at;
            }
            member = "sdk.adjust.attributionDelay";
            if (a.contains("attributionDelay")) attributionDelay = a["attributionDelay"].get<double>();
            member = "sdk.adjust.attributionThread";
            if (a.contains("attributionThread")) {
                const std::string t = a["attributionThread"].get<std::string>();
                if (t != "worker" && t != "main") throw std::invalid_argument("\"worker\" or \"main\"");
                // Only the two checked words get this far, so everything but "main" means the
                // worker.
                attributionThread = t == "main" ? DeliveryThread::Main : DeliveryThread::Worker;
            }
        }
        if (sdk.contains("review")) {
            const nlohmann::json& r = sdk["review"];
            auto latency = [&](const char* key, double& out) {
                member = std::string("sdk.review.") + key;
                if (r.contains(key)) out = r[key].get<double>();
            };
            // Looks the text up among the enum's names; an absent key returns early and keeps the
            // current code.
            auto error = [&](const char* key, Engine::ReviewErrorCode& out) {
                member = std::string("sdk.review.") + key;
                if (!r.contains(key)) return;
                // The null pointer only carries the enum's type, which selects the description to
                // use.
                const Engine::EnumInfo& names =
                    DescribeEnum(static_cast<const Engine::ReviewErrorCode*>(nullptr));
                // A negative result means there is no such name. Any other result is cast to the
                // enum below, so it has to be the enumerator's value.
                const int value = names.Find(r[key].get<std::string>());
                if (value < 0)
                    throw std::invalid_argument("a review error such as \"NoError\" or \"NetworkError\"");
                out = static_cast<Engine::ReviewErrorCode>(value);
            };
            latency("requestLatency", reviewRequestLatency);
            error("requestError", reviewRequestError);
            latency("launchLatency", reviewLaunchLatency);
            error("launchError", reviewLaunchError);
        }
        if (sdk.contains("android")) {
            const nlohmann::json& d = sdk["android"];
            // Only a JSON true or false passes; 1 or "true" makes the conversion throw.
            auto flag = [&](const char* key, bool& out) {
                member = std::string("sdk.android.") + key;
                if (d.contains(key)) out = d[key].get<bool>();
            };
            flag("hasActivity", hasActivity);
            flag("toastFails", toastFails);
            flag("wifiPickerFails", wifiPickerFails);
            flag("anrSupervisorMissing", anrSupervisorMissing);
            member = "sdk.android.advertisingId";
            if (d.contains("advertisingId")) advertisingId = d["advertisingId"].get<std::string>();
        }
        // The flag selects the key names and the path prefix, so it must match the section and the
        // field passed with it.
        if (sdk.contains("admob")) ReadAdNetworkSimulation(sdk["admob"], false, member, admob);
        if (sdk.contains("max")) ReadAdNetworkSimulation(sdk["max"], true, member, max);
        if (sdk.contains("ump")) ump.Read(sdk["ump"], member);
    } catch (const std::exception& e) {
        // Gives, for a "delivery" of "fast", the text 'sdk.delivery' must be "frames" or "free".
        // Errors thrown by the JSON library's conversions arrive here too, with the library's
        // wording after "must be". Sections read before the failure keep their new values, and
        // later ones are not reached.
        problem = "'" + member + "' must be " + e.what();
        return false;
    }
    return true;
}

}  // namespace Platform::Sdk
