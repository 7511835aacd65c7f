#pragma once
// UiRectMask: the element's UiRect clips its descendants: they are drawn only inside it and take no
// touches outside it (a scrolling list's viewport). Masks nest: an element shows in the overlap of all
// the masks above it. The clip is the rectangle's bounding box on the screen.

#include "engine/core/Component.h"

namespace Engine {

class UiRectMask : public Component {
    ENGINE_COMPONENT(UiRectMask, Component)
    static void Describe(TypeBuilder<UiRectMask>& t);
};

}  // namespace Engine
