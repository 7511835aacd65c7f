#include "game/steps/IceCream/wastRemove.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/interaction/IPositionHandler.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

namespace {
// The held waste draws above the bin and everything else.
constexpr int kWasteHeldOrder = 30;
constexpr float kBinUpY = 0;
constexpr float kBinDownY = -6;
}  // namespace

ENGINE_REGISTER(wastRemove)
void wastRemove::Describe(Engine::TypeBuilder<wastRemove>& t) {
    t.Field("Dustbin", &wastRemove::Dustbin)
        .Field("sortingLayer", &wastRemove::sortingLayer, "set at start")
        .Method("ShowBackDustbin", &wastRemove::ShowBackDustbin)
        .Plays(Engine::Gesture::DragToSlot, 1);
}

void wastRemove::OnStart() {
    InputsHandler::OnStart();
    sortingLayer = Engine::Require(Owner().GetComponent<Engine::SpriteRenderer>()).sortingOrder;
}

void wastRemove::OnPress() {
    InputsHandler::OnPress();
    Engine::Tween::LocalMoveY(*Dustbin, kBinUpY, 0.1f);
    Steps::RaiseOrder(*this, kWasteHeldOrder);
}

void wastRemove::OnRelease() {
    InputsHandler::OnRelease();
    Steps::LowerOrder(*this, sortingLayer);
    if (!_positionHandler().IsPosFound()) {
        Engine::Tween::LocalMoveY(*Dustbin, kBinDownY, 0.1f);
        return;
    }
    Audio().PlayDragSound(EffectSound, 1, AudioType::Effect);
    // Thrown away: gone from view and from play, so the same waste cannot be dropped again for another
    // part.
    Steps::DisableSelf(*this);
    HideImage();
    Steps::Report(*this);
}

void wastRemove::ShowBackDustbin() {
    Engine::Tween::LocalMoveY(*Dustbin, kBinDownY, 0.1f).SetDelay(0.6f);
}

}  // namespace Game
