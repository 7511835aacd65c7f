/*
 * Makes the record's name and its two index-matched lists known to reflection under their field
 * names.
 */
#include "game/steps/BurgerMaker/Shapes.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Game {

ENGINE_REGISTER_RECORD(Shapes)
void Shapes::Describe(Engine::TypeBuilder<Shapes>& t) {
    t.Field("Name", &Shapes::Name)
        .Field("WorkingObjShap", &Shapes::WorkingObjShap)
        .Field("Shape", &Shapes::Shape);
}

}  // namespace Game
