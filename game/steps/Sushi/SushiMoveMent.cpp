/*
 * Makes an object jump onto a target's position when it is enabled, then swaps the two by showing
 * the target and hiding the jumper.
 */
#include "game/steps/Sushi/SushiMoveMent.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/core/ServiceLocator.h"
#include "game/services/IAudioService.h"
#include "game/services/IGameServices.h"

namespace Game {

ENGINE_REGISTER(SushiMoveMent)
void SushiMoveMent::Describe(Engine::TypeBuilder<SushiMoveMent>& t) {
    t.Field("targetSushi", &SushiMoveMent::targetSushi);
}

void SushiMoveMent::OnEnable() {
    // Captured as a Ref and not as a raw pointer, so the callback can check that the piece still
    // resolves before it lands.
    const Engine::Ref<SushiMoveMent> self(this);
    Engine::Tween::Jump(GetTransform(), targetSushi->GetTransform().Position(), 1, 1, 0.5f)
        .SetLink(*this)
        .OnComplete([self] {
            if (SushiMoveMent* piece = self.Get()) piece->Landed();
        });
}

void SushiMoveMent::Landed() {
    ServiceLocator::Services().Audio().PlayCommonSound(SoundType::CoinCount, 1);
    targetSushi->SetActive(true);
    Owner().SetActive(false);
}

}  // namespace Game
