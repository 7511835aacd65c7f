/*
 * Spawns or switches on the reward effects when asked through IVfx. Emojis and sparkles are
 * instantiated from prototypes, while the star bursts and the win effect already exist in the
 * scene and are just started. tempEmojyHolder is the one piece of state carried between calls: it
 * holds back a new random emoji while the last one is still there.
 */
#include "game/presentation/VFXControler.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/data/Prototype.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/StoredSettings.h"
#include "game/core/GameConstants.h"
#include "game/core/ServiceLocator.h"
#include "game/services/IAudioService.h"

namespace Game {

ENGINE_REGISTER(VFXControler)
void VFXControler::Describe(Engine::TypeBuilder<VFXControler>& t) {
    t.Field("StarsEffect", &VFXControler::StarsEffect)
        .Field("MakeUpParticle", &VFXControler::MakeUpParticle)
        .Field("FinalParticle", &VFXControler::FinalParticle)
        .Field("FinalParticle2", &VFXControler::FinalParticle2)
        .Field("FillBarParticleObj", &VFXControler::FillBarParticleObj)
        .Field("RandomEmojy", &VFXControler::RandomEmojy)
        .Field("tempEmojyHolder", &VFXControler::tempEmojyHolder)
        .Method("ShowRandomEmojys", &VFXControler::ShowRandomEmojys)
        .Method("GenrateMakeUpParticle", &VFXControler::GenrateMakeUpParticle)
        .Method("PlayStarParticles", &VFXControler::PlayStarParticles)
        .Method("PlayLevelCompletParticle", &VFXControler::PlayLevelCompletParticle);
}

// Does not touch tempEmojyHolder, so it neither waits for a random emoji nor blocks one.
void VFXControler::ShowEmojys(const Engine::Prototype* EmojyType) {
    if (EmojyType) Engine::World::Current().Instantiate(*EmojyType, GetTransform().Position(), 0);
}

void VFXControler::ShowRandomEmojys() {
    if (tempEmojyHolder) return;
    if (RandomEmojy.empty()) return;
    // The upper bound has to be exclusive: with 5 entries k runs from 0 to 4.
    const int k = Engine::Random::Range(0, static_cast<int>(RandomEmojy.size()));
    const Engine::Prototype* emoji = RandomEmojy[static_cast<size_t>(k)];
    if (!emoji) return;
    // k = 1 gives x = 2.69 unflipped; k = 4 gives x = -2.69 with flipX set.
    const Engine::Vector3 at = k <= 2 ? Engine::Vector3{2.69f, 4.02f, 0} : Engine::Vector3{-2.69f, 4.02f, 0};
    Engine::SceneObject* instance = Engine::World::Current().Instantiate(*emoji, at, 0);
    tempEmojyHolder = Engine::Ref<Engine::SceneObject>(instance);
    if (instance)
        if (auto* sprite = instance->GetComponent<Engine::SpriteRenderer>()) sprite->flipX = k > 2;
    // A stored 0 means sound is on. The same k picks the sound, so the sound order must follow
    // RandomEmojy.
    if (Engine::StoredSettings::GetInt(GameConstants::soundStatus) == 0)
        ServiceLocator::Services().Audio().PlayEmojySoundEffect(k);
}

void VFXControler::GenrateMakeUpParticle(Engine::SceneObject* ThisObj) {
    if (!MakeUpParticle || !ThisObj) return;
    Engine::SceneObject* sparkle =
        Engine::World::Current().Instantiate(*MakeUpParticle, GetTransform().Position(), 0);
    if (!sparkle) return;
    // Parent first: the local position set next is relative to ThisObj, which puts the sparkle on
    // its origin.
    sparkle->SetParent(ThisObj);
    sparkle->GetTransform().SetLocalPosition({0, 0, 0});
}

// An empty list does nothing and a single entry is played directly. With two or more, a call is
// dropped while either of the first two is playing.
void VFXControler::PlayStarParticles() {
    if (StarsEffect.size() < 2) {
        if (!StarsEffect.empty()) StarsEffect.front()->Play();
        return;
    }
    if (StarsEffect[0]->IsPlaying() || StarsEffect[1]->IsPlaying()) return;
    StarsEffect[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(StarsEffect.size())))]->Play();
}

void VFXControler::PlayLevelCompletParticle() {
    FinalParticle->SetActive(true);
}

}  // namespace Game
