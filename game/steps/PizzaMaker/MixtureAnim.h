#pragma once
// MixtureAnim: a marker on the pizza's mixing clip; it has no behaviour.

#include "engine/core/Component.h"

namespace Game {

class MixtureAnim : public Engine::Component {
    ENGINE_COMPONENT(MixtureAnim, Engine::Component)
    static void Describe(Engine::TypeBuilder<MixtureAnim>& t);
};

}  // namespace Game
