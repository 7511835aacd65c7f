/*
 * Reads two stored flags once, when the object starts, and if either is 1 switches the sounds and
 * both animators over. A flag stored later has no effect until OnStart runs again.
 */
#include "game/behaviours/CharacterHandler.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/StoredSettings.h"

namespace Game {

ENGINE_REGISTER(CharacterHandler)
void CharacterHandler::Describe(Engine::TypeBuilder<CharacterHandler>& t) {
    t.Field("Woman", &CharacterHandler::Woman)
        .Field("Baby", &CharacterHandler::Baby)
        .Field("SighSound", &CharacterHandler::SighSound)
        .Field("FreezeSound", &CharacterHandler::FreezeSound)
        .Field("CrySound", &CharacterHandler::CrySound);
}

void CharacterHandler::OnStart() {
    using Engine::StoredSettings;
    // One flag is enough. Any other value, such as 0 or 2, leaves sounds and animators as they
    // were.
    if (StoredSettings::GetInt("FirePlace_Comp") != 1 && StoredSettings::GetInt("SinkComp") != 1) return;
    CrySound->Stop();
    FreezeSound->Stop();
    SighSound->Play();
    Woman->SetBool("Sigh", true);
    Baby->SetBool("Sigh", true);
}

}  // namespace Game
