#pragma once
// UiButton: clicked when a press and its release both land on it (on its object's graphic or a
// descendant's) while it is enabled and interactable.

#include "engine/core/Component.h"
#include "engine/core/EventList.h"

namespace Engine {

class UiButton : public Component {
    ENGINE_COMPONENT(UiButton, Component)
    static void Describe(TypeBuilder<UiButton>& t);

    EventList onClick;
    bool interactable = true;
    // A button that is not interactable is drawn dimmed, unless the designer keeps its look (one that
    // waits behind a rewarded advertisement's tap target still looks pressable).
    bool dimWhenDisabled = true;

    // Runs the click as a tap on it would.
    void Click();
};

}  // namespace Engine
