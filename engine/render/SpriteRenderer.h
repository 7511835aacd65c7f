#pragma once
// SpriteRenderer: draws a sprite at its object's pose. Drawing order: sorting layer, then order in
// layer, then farther from the camera first. Masks limit it when maskInteraction says so.

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/EnumInfo.h"

namespace Engine {

class Sprite;

enum class MaskInteraction : uint8_t { None, VisibleInsideMask, VisibleOutsideMask };
ENGINE_ENUM(MaskInteraction, None, VisibleInsideMask, VisibleOutsideMask)

class SpriteRenderer : public Component {
    ENGINE_COMPONENT(SpriteRenderer, Component)
    static void Describe(TypeBuilder<SpriteRenderer>& t);

    const Sprite* sprite = nullptr;
    Color color;
    bool flipX = false;
    bool flipY = false;
    int sortingLayer = 0;
    int sortingOrder = 0;
    MaskInteraction maskInteraction = MaskInteraction::None;
    // Drawn at this size in world units instead of the sprite's own, when not zero.
    Vector2 size;
};

}  // namespace Engine
