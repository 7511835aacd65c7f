/*
 * Gives each choice the same sprinkling effect: the option number only marks the button and does
 * not change the chilli.
 */
#include "game/steps/Fries/Applychilly.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace Game {

ENGINE_REGISTER(Applychilly)
void Applychilly::Describe(Engine::TypeBuilder<Applychilly>& t) {
    t.Field("ChillySprite", &Applychilly::ChillySprite)
        .Field("chillyParticles", &Applychilly::chillyParticles)
        .Method("ApplayChilyFunction", &Applychilly::ApplayChilyFunction);
}

void Applychilly::ApplayChilyFunction(int no) {
    SetSelectedBtn(no);
    // Target alpha 1, over 1 s. Once the chilli is opaque, a further choice changes nothing here
    // and only the particles visibly repeat.
    Engine::Tween::Fade(*ChillySprite, 1, 1);
    // Hidden and shown again, the particles start over.
    chillyParticles->SetActive(false);
    chillyParticles->SetActive(true);
}

}  // namespace Game
