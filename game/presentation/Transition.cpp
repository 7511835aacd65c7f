#include "game/presentation/Transition.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace Game {

using Engine::Tween;

ENGINE_REGISTER(Transition)
void Transition::Describe(Engine::TypeBuilder<Transition>& t) {
    t.Field("collors", &Transition::collors)
        .Field("Shpes", &Transition::Shpes)
        .Field("BgColor", &Transition::BgColor)
        .Field("shapeMask", &Transition::shapeMask);
}

void Transition::OnEnable() {
    if (Shpes.empty()) {
        // Nothing to wipe with: the panel still shows for the wipe's time.
        Tween::Delay(kWipeSeconds).SetLink(*this).OnComplete([this] { Hide(); });
        return;
    }
    const size_t k = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(Shpes.size())));
    if (k < collors.size()) BgColor->color = collors[k];
    Engine::SpriteMask& mask = *shapeMask;
    mask.sprite = Shpes[k];
    Engine::Transform& shape = mask.GetTransform();
    shape.SetLocalScale({0, 0, 1});
    // Linked: hiding the panel early ends the wipe with it, and the next showing starts a new one.
    Tween::Scale(shape, kFullScale, kWipeSeconds).SetLink(*this).OnComplete([this] { Hide(); });
}

void Transition::Hide() {
    Owner().SetActive(false);
}

}  // namespace Game
