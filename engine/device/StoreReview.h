#pragma once
// StoreReview: the store's in-app review as the platform offers it. A client asks the store for a
// review flow (a ticket), then launches the review with that ticket; the store decides whether a prompt
// shows and never tells whether the player rated. Answers arrive on the main thread in a later frame,
// never inside the call. Platform code installs the factory; without one there is no store, and every
// request is answered with PlayStoreNotFound.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/reflection/EnumInfo.h"

namespace Engine {

enum class ReviewErrorCode : uint8_t {
    NoError,
    PlayStoreNotFound,
    NetworkError,
    InvalidRequest,
    InternalError
};
ENGINE_ENUM(ReviewErrorCode, NoError, PlayStoreNotFound, NetworkError, InvalidRequest, InternalError)

// What the store hands back for one review; valid for one launch.
struct ReviewTicket {
    uint64_t id = 0;
};

class IStoreReviewClient {
public:
    virtual ~IStoreReviewClient() = default;
    virtual void RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewTicket)> onAnswer) = 0;
    virtual void LaunchReviewFlow(ReviewTicket ticket, std::function<void(ReviewErrorCode)> onDone) = 0;
};

class StoreReview {
public:
    using Factory = std::function<std::unique_ptr<IStoreReviewClient>()>;

    static void SetFactory(Factory factory) { Factory_() = std::move(factory); }
    // A new client of the installed store, or one that answers PlayStoreNotFound.
    static std::unique_ptr<IStoreReviewClient> CreateClient();

private:
    static Factory& Factory_() {
        static Factory factory;
        return factory;
    }
};

}  // namespace Engine
