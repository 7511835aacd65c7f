#pragma once
// Shapes: one choice of the shape picker: its sprites and the renderers that take them, index for index.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

struct Shapes {
    ENGINE_RECORD(Shapes)
    static void Describe(Engine::TypeBuilder<Shapes>& t);

    std::string Name;
    // The sprites of this choice.
    std::vector<const Engine::Sprite*> WorkingObjShap;
    // The renderers that take them.
    std::vector<Engine::Ref<Engine::SpriteRenderer>> Shape;
};

}  // namespace Game
