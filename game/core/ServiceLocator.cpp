/*
 * Hands out the registered services record, or throws when none has been registered.
 */
#include "game/core/ServiceLocator.h"

#include "engine/core/MissingReferenceError.h"

namespace Game {

IGameServices& ServiceLocator::Services() {
    if (!services_) throw Engine::MissingReferenceError(&services_, "IGameServices");
    return *services_;
}

}  // namespace Game
