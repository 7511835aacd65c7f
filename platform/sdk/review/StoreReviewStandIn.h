#pragma once
// StoreReviewStandIn: the store's in-app review as a desktop can offer it. A review flow request is
// answered after the profile's latency with a ticket, or with the profile's error; launching shows the
// store's review prompt on the overlay surfaces (a modal panel with a rating row and "Submit" and
// "Not now"), and the launch is done when the prompt closes, whichever button closed it (the store
// never says whether the player rated). Answers arrive on the main thread at a frame start.
//
//   "sdk": { "review": { "requestLatency": 0.3, "requestError": "NoError",
//                        "launchLatency": 0.2, "launchError": "NoError" } }

#include <cstdint>
#include <memory>

#include "engine/device/StoreReview.h"
#include "platform/sdk/core/CallLog.h"
#include "platform/sdk/core/StandInContext.h"

namespace Platform::Sdk {

class StoreReviewStandIn {
public:
    static constexpr const char* PromptTitle = "Rate this game";
    static constexpr const char* SubmitButton = "Submit";
    static constexpr const char* LaterButton = "Not now";

    explicit StoreReviewStandIn(StandInContext& context) : context_(context) {}

    // A client of this store; clients may outlive each other, the store outlives them all.
    std::unique_ptr<Engine::IStoreReviewClient> CreateClient();
    void Reset();

    // "requestReviewFlow", "requestReviewFlow -> ticket 1", "launchReviewFlow ticket 1", "prompt shown",
    // "prompt closed: Submit", "launchReviewFlow done", or the errors.
    CallLog calls{"InAppReview"};

private:
    class Client;
    StandInContext& context_;
    uint64_t nextTicket_ = 1;
};

}  // namespace Platform::Sdk
