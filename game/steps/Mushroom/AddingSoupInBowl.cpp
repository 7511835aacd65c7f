/*
 * Counts ladlefuls, one per tap, until kLadlefuls is reached. OnPress turns the collider off and
 * restarts the spoon's clip; 1.1 s later ShowSoupInBowl shows the next soup level, stops the clip
 * and either reports or lets the next tap in.
 */
#include "game/steps/Mushroom/AddingSoupInBowl.h"

#include "engine/anim/Animator.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(AddingSoupInBowl)
void AddingSoupInBowl::Describe(Engine::TypeBuilder<AddingSoupInBowl>& t) {
    t.Field("SoupInBowl", &AddingSoupInBowl::SoupInBowl)
        .Field("SponeAnim", &AddingSoupInBowl::SponeAnim)
        .Field("cout", &AddingSoupInBowl::cout)
        .Method("ShowSoupInBowl", &AddingSoupInBowl::ShowSoupInBowl)
        .Plays(Engine::Gesture::Tap, 1)
        .MinLength("SoupInBowl", kLadlefuls);
}

void AddingSoupInBowl::OnPress() {
    InputsHandler::OnPress();
    boxCollider2D->SetEnabled(false);
    SponeAnim->Restart();
    SponeAnim->SetEnabled(true);
    Invoke("ShowSoupInBowl", 1.1f);
}

void AddingSoupInBowl::ShowSoupInBowl() {
    // A bowl drawn with fewer levels than ladlefuls still counts every ladleful.
    if (cout >= 0 && static_cast<size_t>(cout) < SoupInBowl.size())
        SoupInBowl[static_cast<size_t>(cout)]->SetEnabled(true);
    // Raised after the level is shown: the first ladleful shows level 0 and leaves cout at 1. Once
    // cout reaches kLadlefuls the collider stays off.
    ++cout;
    SponeAnim->SetEnabled(false);
    if (cout >= kLadlefuls)
        Steps::Report(*this);
    else
        boxCollider2D->SetEnabled(true);
}

}  // namespace Game
