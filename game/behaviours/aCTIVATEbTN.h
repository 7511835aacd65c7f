#pragma once
// aCTIVATEbTN: a button that appears and works only 2 s after its start: its image and button are
// enabled then.

#include "engine/core/Component.h"

namespace Game {

class aCTIVATEbTN : public Engine::Component {
    ENGINE_COMPONENT(aCTIVATEbTN, Engine::Component)
    static void Describe(Engine::TypeBuilder<aCTIVATEbTN>& t);

    void OnStart() override;
    void IncressTheSize();
};

}  // namespace Game
