#pragma once
// UiGraphic: a drawn UI element (an image or a text) with a colour. When raycastTarget is on it takes
// touches inside its rectangle and blocks the world behind it.

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Engine {

class UiGraphic : public Component {
    ENGINE_COMPONENT(UiGraphic, Component)
    static void Describe(TypeBuilder<UiGraphic>& t);

    Color color;
    bool raycastTarget = true;
};

}  // namespace Engine
