#pragma once
// VFXControler: the small visual rewards: an emoji beside the kitchen (one at a time), star bursts at
// the end of each step, the win effect, and a sparkle attached to an object on request.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/services/IVfx.h"

namespace Engine {
class ParticleSystem;
class Prototype;
class SceneObject;
}  // namespace Engine

namespace Game {

class VFXControler : public Engine::Component, public IVfx {
    ENGINE_COMPONENT(VFXControler, Engine::Component)
    static void Describe(Engine::TypeBuilder<VFXControler>& t);

    std::vector<Engine::Ref<Engine::ParticleSystem>> StarsEffect;
    const Engine::Prototype* MakeUpParticle = nullptr;
    Engine::Ref<Engine::SceneObject> FinalParticle;
    Engine::Ref<Engine::SceneObject> FinalParticle2;
    Engine::Ref<Engine::SceneObject> FillBarParticleObj;
    // Entries 0 to 2 appear on the right, the others on the left, mirrored.
    std::vector<const Engine::Prototype*> RandomEmojy;
    Engine::Ref<Engine::SceneObject> tempEmojyHolder;

    void ShowEmojys(const Engine::Prototype* EmojyType) override;
    void ShowRandomEmojys() override;
    void GenrateMakeUpParticle(Engine::SceneObject* ThisObj) override;
    void PlayStarParticles() override;
    void PlayLevelCompletParticle() override;
};

}  // namespace Game
