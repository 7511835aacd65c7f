#pragma once
// PrivacyPanelDriver: how a headless run gets past a first launch: it presses the privacy policy
// panel's accept button through the real pointer path, as a player would.

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "platform/headless/HeadlessFrontEnd.h"

namespace Platform::Sdk {

class PrivacyPanelDriver {
public:
    // The path of the accept button in the shipped panel template.
    static constexpr const char* AcceptButton = "PrivacyPolicyPanel/Panel/AcceptButton";

    // Taps the accept button when the panel shows; false when there is no panel to accept.
    static bool Accept(HeadlessFrontEnd& game) {
        Engine::SceneObject* button = game.Find(AcceptButton);
        if (!button || !button->ActiveInHierarchy()) return false;
        const Engine::Canvas* canvas = Engine::Canvas::Of(*button);
        if (!canvas || !canvas->IsActiveAndEnabled()) return false;
        game.Tap(game.ScreenOf(*button));
        return true;
    }
};

}  // namespace Platform::Sdk
