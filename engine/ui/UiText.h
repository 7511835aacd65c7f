#pragma once
// UiText: a line or block of text in the UI.

#include <string>

#include "engine/reflection/EnumInfo.h"
#include "engine/ui/UiGraphic.h"

namespace Engine {

enum class TextAlign : uint8_t { Left, Center, Right };
ENGINE_ENUM(TextAlign, Left, Center, Right)

class UiText : public UiGraphic {
    ENGINE_COMPONENT(UiText, UiGraphic)
    static void Describe(TypeBuilder<UiText>& t);

    UiText() { raycastTarget = false; }

    std::string text;
    int fontSize = 36;
    TextAlign alignment = TextAlign::Center;
    bool bold = false;
};

}  // namespace Engine
