#pragma once
// CorrectItem: a right item of the serving choice. Dropped on its place it shows there, its outline
// goes and it reports one part; elsewhere it drops back to its drawing order and stays draggable.

#include <vector>

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class CorrectItem : public InputsHandler {
    ENGINE_COMPONENT(CorrectItem, InputsHandler)
    static void Describe(Engine::TypeBuilder<CorrectItem>& t);

    // Kept for the designers (not read).
    std::vector<Engine::Ref<CorrectItem>> correctItem;
    // Kept for the designers (not read).
    bool IsItemPlaced = false;
    // The item's outline at its place.
    Engine::Ref<Engine::SpriteRenderer> ShadowImage;
    // The item as placed.
    Engine::Ref<Engine::SceneObject> TagetImage;

    void OnPress() override;
    void OnRelease() override;
};

}  // namespace Game
