/*
 * Opens the lid on the first tap and then releases the meat for the player. OnPress uses canDrag
 * as a one-time latch and starts OpenLid, which plays the opening in timed stages. The meat pieces
 * become usable only in the last stage, about 1.2 s after the tap, just before the report.
 */
#include "game/steps/BurgerMaker/MachineCap.h"

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/services/IAudioService.h"
#include "game/steps/BurgerMaker/Meat.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Wait;

ENGINE_REGISTER(MachineCap)
void MachineCap::Describe(Engine::TypeBuilder<MachineCap>& t) {
    t.Field("close_cap", &MachineCap::close_cap)
        .Field("open_cap", &MachineCap::open_cap)
        .Field("cap_close_indication", &MachineCap::cap_close_indication)
        .Field("meat_indication", &MachineCap::meat_indication)
        .Field("meat_in_tray", &MachineCap::meat_in_tray)
        .Plays(Engine::Gesture::Tap, 1)
        .CheckData([](const MachineCap& lid, std::vector<Engine::DataProblem>& problems) {
            // Empty entries are passed over here; a filled one without a Meat script is reported,
            // because OpenLid requires that script on each piece.
            for (size_t i = 0; i < lid.meat_in_tray.size(); ++i)
                if (const Engine::BoxCollider2D* c = lid.meat_in_tray[i].Get(); c && !c->GetComponent<Meat>())
                    problems.push_back({"meat_in_tray[" + std::to_string(i) + "]",
                                        "the collider's object has no Meat script"});
        });
}

void MachineCap::OnStart() {
    InputsHandler::OnStart();
    // The shared activation is run at start, so the lid does not wait for a hand-over.
    BaseInputHandler::StartFunc();
}

void MachineCap::OnPress() {
    // The collider stays on after the first tap; canDrag is what tells a spent lid.
    const bool first = canDrag;
    InputsHandler::OnPress();
    if (!first) return;
    StartSequence(OpenLid());
    // Cleared in the same tap, not at the end of the sequence, so a second tap during the opening
    // already returns above.
    canDrag = false;
}

Engine::Sequence MachineCap::OpenLid() {
    Audio().PlayDragSound(DragSound, 1, AudioType::Drag);
    co_await Wait(0.1f);

    // Only the picture is switched off; the closed lid's object stays active.
    Engine::Require(close_cap->GetComponent<Engine::SpriteRenderer>()).SetEnabled(false);
    cap_close_indication->SetActive(false);
    Steps::ShowWithHop(*open_cap);
    // Leaves the open lid time to hop in before attention moves to the meat.
    co_await Wait(1.1f);

    meat_indication->SetActive(true);
    for (const auto& collider : meat_in_tray) {
        // Each piece gets both its collider and its own canDrag, the two switches this step holds
        // back until the lid is open.
        collider->SetEnabled(true);
        Engine::Require(collider->GetComponent<Meat>()).canDrag = true;
    }
    Steps::Report(*this);
}

}  // namespace Game
