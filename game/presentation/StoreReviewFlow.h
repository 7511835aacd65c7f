#pragma once
// StoreReviewFlow: one run of the store's in-app review: create the review client, ask it for a review
// flow, and when a ticket comes back launch the review with it 0.1 s later. It runs on an object of the
// persistent scene, so a slow store still gets its launch after the rate-us panel that asked for it has
// closed. When the launch is done, the timer runs again and the panel and its touch blocker hide,
// unless the scene they belonged to has gone by then. Store errors end the run quietly (logged).

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/device/StoreReview.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class StoreReviewFlow : public Engine::Component {
    ENGINE_COMPONENT(StoreReviewFlow, Engine::Component)

    static constexpr const char* ObjectName = "StoreReview";

    // Starts a run on the persistent review object (made on first use).
    static void Start(Engine::Ref<Engine::SceneObject> panel, Engine::Ref<Engine::SceneObject> blocker);

    // The store review client of the run in progress, and the ticket until the review is launched.
    std::shared_ptr<Engine::IStoreReviewClient> _myReviewManager;
    std::shared_ptr<Engine::ReviewTicket> _myPlayReviewInfo;

    // Runs started and runs whose review was launched to the end.
    int Started() const { return started_; }
    int Launched() const { return launched_; }

private:
    // What the store answered, filled in by its callback.
    struct Answer {
        bool arrived = false;
        Engine::ReviewErrorCode error = Engine::ReviewErrorCode::NoError;
        Engine::ReviewTicket ticket;
    };
    static std::shared_ptr<Answer> RequestFlow(Engine::IStoreReviewClient& client);
    static std::shared_ptr<Answer> LaunchFlow(Engine::IStoreReviewClient& client,
                                              Engine::ReviewTicket ticket);
    static Engine::WaitUntilAwaiter Arrived(std::shared_ptr<Answer> answer);
    Engine::Sequence Run(Engine::Ref<Engine::SceneObject> panel, Engine::Ref<Engine::SceneObject> blocker);
    int started_ = 0;
    int launched_ = 0;
};

}  // namespace Game
