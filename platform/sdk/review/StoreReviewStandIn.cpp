/*
 * Simulates the store's review flow in two steps: a request yields a ticket, and a launch with
 * that ticket shows a prompt and completes when it is closed. Clients hold no state of their own;
 * the ticket counter and the call log belong to the store they refer to. Errors and latencies are
 * read from the profile at the call, and the answers are posted to the main thread.
 */
#include "platform/sdk/review/StoreReviewStandIn.h"

#include <fmt/format.h>

#include "engine/reflection/EnumInfo.h"
#include "engine/runtime/Runtime.h"
#include "platform/overlay/OverlaySurfaces.h"

namespace Platform::Sdk {

using Engine::ReviewErrorCode;
using Engine::ReviewTicket;

namespace {
// The null pointer only selects the DescribeEnum overload through its type.
std::string_view ErrorName(ReviewErrorCode error) {
    return DescribeEnum(static_cast<const ReviewErrorCode*>(nullptr)).Name(static_cast<int>(error));
}
}  // namespace

class StoreReviewStandIn::Client final : public Engine::IStoreReviewClient {
public:
    explicit Client(StoreReviewStandIn& store) : store_(store) {}

    void RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewTicket)> onAnswer) override {
        store_.calls.Add("requestReviewFlow");
        const SimulationSettings& s = store_.context_.settings;
        const ReviewErrorCode error = s.reviewRequestError;
        // A number is used up only by a successful request: the first success gets 1, a failure
        // gets 0 and leaves the counter alone, and the next success gets 2. Ticket 0 therefore
        // means "no ticket".
        const ReviewTicket ticket{error == ReviewErrorCode::NoError ? store_.nextTicket_++ : 0};
        // The delivery captures the store and not the client, since a client may be destroyed
        // before its answer arrives.
        store_.context_.scheduler.Post(
            s.reviewRequestLatency, DeliveryThread::Main,
            [&store = store_, error, ticket, cb = std::move(onAnswer)] {
                store.calls.Add(error == ReviewErrorCode::NoError
                                    ? fmt::format("requestReviewFlow -> ticket {}", ticket.id)
                                    : fmt::format("requestReviewFlow -> {}", ErrorName(error)));
                if (cb) cb(error, ticket);
            });
    }

    void LaunchReviewFlow(ReviewTicket ticket, std::function<void(ReviewErrorCode)> onDone) override {
        store_.calls.Add(fmt::format("launchReviewFlow ticket {}", ticket.id));
        const SimulationSettings& s = store_.context_.settings;
        ReviewErrorCode error = s.reviewLaunchError;
        // A launch without a granted ticket fails as InvalidRequest, unless the profile already
        // names an error, which takes precedence.
        if (ticket.id == 0 && error == ReviewErrorCode::NoError) error = ReviewErrorCode::InvalidRequest;
        store_.context_.scheduler.Post(
            s.reviewLaunchLatency, DeliveryThread::Main,
            [&store = store_, error, cb = std::move(onDone)]() mutable {
                if (error != ReviewErrorCode::NoError) {
                    store.calls.Add(fmt::format("launchReviewFlow -> {}", ErrorName(error)));
                    if (cb) cb(error);
                    return;
                }
                ShowPrompt(store, std::move(cb));
            });
    }

private:
    // The prompt on the overlay; the launch completes when either button closes it. Without a running
    // game there is nothing to show it on, and the launch completes at once (the store's own choice
    // not to prompt).
    static void ShowPrompt(StoreReviewStandIn& store, std::function<void(ReviewErrorCode)> onDone) {
        // Looked up at delivery time, so what counts is whether a game is running once the latency
        // has passed.
        Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull();
        if (!runtime) {
            store.calls.Add("launchReviewFlow done (no prompt)");
            if (onDone) onDone(ReviewErrorCode::NoError);
            return;
        }
        OverlaySurfaces& overlay = OverlaySurfaces::Of(*runtime);
        // Both buttons share one completion, so that whichever is pressed first can empty it for
        // the other.
        auto done = std::make_shared<std::function<void(ReviewErrorCode)>>(std::move(onDone));
        // The handlers must exist before ShowPanel returns the panel's id. They share this cell,
        // which is filled in after the panel is shown.
        auto panel = std::make_shared<int>(0);
        auto close = [&store, &overlay, done, panel](const char* label) {
            return [&store, &overlay, done, panel, label] {
                store.calls.Add(fmt::format("prompt closed: {}", label));
                overlay.ClosePanel(*panel);
                store.calls.Add("launchReviewFlow done");
                // Emptied before it is called, so the launch completes at most once. Either button
                // reports NoError, and only the call log tells which one it was.
                if (*done) std::exchange(*done, nullptr)(ReviewErrorCode::NoError);
            };
        };
        PanelContent content;
        content.kind = PanelKind::ReviewPrompt;
        content.size = {560, 380};
        content.title = PromptTitle;
        content.body =
            "\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\n"
            "Tell others what you think of the game.";
        content.buttons.push_back({.label = LaterButton, .onPress = close(LaterButton)});
        content.buttons.push_back({.label = SubmitButton, .onPress = close(SubmitButton)});
        *panel = overlay.ShowPanel(std::move(content));
        store.calls.Add("prompt shown");
    }

    StoreReviewStandIn& store_;
};

std::unique_ptr<Engine::IStoreReviewClient> StoreReviewStandIn::CreateClient() {
    calls.Add("create review manager");
    return std::make_unique<Client>(*this);
}

void StoreReviewStandIn::Reset() {
    calls.Clear();
    // Numbering restarts, so the next successful request gets ticket 1 again.
    nextTicket_ = 1;
}

}  // namespace Platform::Sdk
