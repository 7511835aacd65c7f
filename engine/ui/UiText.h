#pragma once
// UiText: a line or block of text in the UI, optionally outlined: a rim of outlineWidth canvas units in
// outlineColor around every glyph, so text stays readable on a picture. With shrinkToFit a text wider
// than its rectangle on one line is drawn smaller, down to minFontSize, and wraps only below that
// (a button's label).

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
    Color outlineColor = Color::Clear();
    // In canvas units, like fontSize; 0 draws no outline.
    float outlineWidth = 0;
    bool shrinkToFit = false;
    int minFontSize = 18;
};

}  // namespace Engine
