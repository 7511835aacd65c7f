#pragma once
// MonetizationInitializeOnLoad: the layer's start-up, driven by the engine's two launch hooks.
//
//   before the first scene   Activate: a new process; the session is counted; AppMetrica activated
//   first scene loaded       OnGameInitialized: Initialize, unless the SDK configuration turns
//                            automatic start-up off (the game then calls Initialize itself)
//   Initialize               "MonetizationObject" with its ticking component, screen kept on, remote
//                            defaults registered, privacy policy panel shown (first run) or skipped
//   policy accepted          OnAccepted: waits for a connection (polled every second of unscaled time),
//                            starts analytics, then ads 1 s and consent 2 s later (unscaled)
//
// Initialize runs once per process: a second call logs a warning and does nothing. An exception in a
// step is logged [SDK] and ends the sequence there.

namespace Monetization::Runtime::Sdk {

class MonetizationInitializeOnLoad {
public:
    static constexpr const char* Version = "5.1.1";
    static constexpr const char* Release_Date = "September 30, 2025";

    // False when the sequence stopped on an error or had already run in this process.
    static bool Initialize();
    static void VisitPrivacyPolicy();
    static bool HasInitialized() { return initialized_; }

private:
    friend struct MonetizationLaunchHooks;
    static void Activate();
    static void OnGameInitialized();
    static void BeginProcess();
    static void LoadPrivacyPolicyPanel();
    static void OnAccepted();
    static void InitAds();
    static void GatherConsent();
    static void SetDefaultRemoteValues();

    static inline bool initialized_ = false;
};

}  // namespace Monetization::Runtime::Sdk
