#include "game/presentation/StoreReviewFlow.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/core/ServiceLocator.h"
#include "game/services/IGameTimer.h"

namespace Game {

using Engine::ReviewErrorCode;

namespace {

std::string_view ReviewErrorName(ReviewErrorCode error) {
    return DescribeEnum(static_cast<const ReviewErrorCode*>(nullptr)).Name(static_cast<int>(error));
}

}  // namespace

ENGINE_REGISTER(StoreReviewFlow)

void StoreReviewFlow::Start(Engine::Ref<Engine::SceneObject> panel,
                            Engine::Ref<Engine::SceneObject> blocker) {
    Engine::World& world = Engine::World::Current();
    StoreReviewFlow* flow = nullptr;
    for (Engine::Component* c : world.ComponentsOf(StaticType()))
        if (!c->Owner().IsPendingDestroy()) flow = static_cast<StoreReviewFlow*>(c);
    if (!flow) {
        Engine::SceneObject& holder = world.CreateObject(ObjectName);
        world.DontDestroyOnLoad(holder);
        flow = &holder.AddComponent<StoreReviewFlow>();
    }
    ++flow->started_;
    flow->StartSequence(flow->Run(std::move(panel), std::move(blocker)));
}

// The store's answers land in shared records that the run waits on. The callbacks and the waits are
// made here, outside the coroutine, so its frame holds no lambda of its own.
std::shared_ptr<StoreReviewFlow::Answer> StoreReviewFlow::RequestFlow(Engine::IStoreReviewClient& client) {
    auto answer = std::make_shared<Answer>();
    client.RequestReviewFlow([answer](ReviewErrorCode error, Engine::ReviewTicket ticket) {
        answer->error = error;
        answer->ticket = ticket;
        answer->arrived = true;
    });
    return answer;
}

std::shared_ptr<StoreReviewFlow::Answer> StoreReviewFlow::LaunchFlow(Engine::IStoreReviewClient& client,
                                                                     Engine::ReviewTicket ticket) {
    auto answer = std::make_shared<Answer>();
    client.LaunchReviewFlow(ticket, [answer](ReviewErrorCode error) {
        answer->error = error;
        answer->arrived = true;
    });
    return answer;
}

Engine::WaitUntilAwaiter StoreReviewFlow::Arrived(std::shared_ptr<Answer> answer) {
    return Engine::WaitUntil([answer] { return answer->arrived; });
}

Engine::Sequence StoreReviewFlow::Run(Engine::Ref<Engine::SceneObject> panel,
                                      Engine::Ref<Engine::SceneObject> blocker) {
    // The run keeps its own client: a later run replaces the field, not this run's store connection.
    std::shared_ptr<Engine::IStoreReviewClient> client = Engine::StoreReview::CreateClient();
    _myReviewManager = client;
    const std::shared_ptr<Answer> request = RequestFlow(*client);
    co_await Arrived(request);
    if (request->error != ReviewErrorCode::NoError) {
        Engine::Log::Warning("store review: no review flow ({})", ReviewErrorName(request->error));
        co_return;
    }
    // The run launches with its own ticket: another run may replace or drop the field meanwhile.
    const std::shared_ptr<Engine::ReviewTicket> ticket =
        std::make_shared<Engine::ReviewTicket>(request->ticket);
    _myPlayReviewInfo = ticket;
    co_await Engine::Wait(0.1f);

    const std::shared_ptr<Answer> launch = LaunchFlow(*client, *ticket);
    co_await Arrived(launch);
    if (_myPlayReviewInfo == ticket) _myPlayReviewInfo.reset();
    if (launch->error != ReviewErrorCode::NoError) {
        Engine::Log::Warning("store review: the review did not launch ({})", ReviewErrorName(launch->error));
        co_return;
    }
    ++launched_;
    // The panel's scene may have been replaced while the store took its time.
    if (!panel.Get()) co_return;
    if (ServiceLocator::HasServices()) ServiceLocator::Services().GameTimer().StartTimer();
    if (Engine::SceneObject* b = blocker.Get()) b->SetActive(false);
    if (Engine::SceneObject* p = panel.Get()) p->SetActive(false);
}

}  // namespace Game
