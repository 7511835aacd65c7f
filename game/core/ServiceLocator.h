#pragma once
// ServiceLocator: where every part of the game finds the services of the play scene now loaded. The
// game manager registers a fresh record at each load; the record of the previous load is replaced,
// never cleared.

#include <memory>

#include "game/services/IGameServices.h"

namespace Game {

class ServiceLocator {
public:
    // The registered record. Using it before any play scene registered one is a missing reference.
    static IGameServices& Services();
    static bool HasServices() { return services_ != nullptr; }
    static void Register(std::shared_ptr<IGameServices> services) { services_ = std::move(services); }

private:
    static inline std::shared_ptr<IGameServices> services_;
};

}  // namespace Game
