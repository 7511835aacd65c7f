#pragma once
// CuttingAnim: the knife over the vegetable, one slice per tap. Each tap strokes the knife down, then
// moves the sprite mask (which hides what is already cut) and the knife on to their next positions and
// shows the next slice. After the last cut the knife vanishes and OnComplete is raised. Only the first
// tap gives the press feedback: the knife is never draggable again. It reports nothing itself.

#include <vector>

#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game {

class CuttingAnim : public InputsHandler {
    ENGINE_COMPONENT(CuttingAnim, InputsHandler)
    static void Describe(Engine::TypeBuilder<CuttingAnim>& t);

    int TotalCut = 0;
    // Cuts done.
    int CutCount = 0;
    Engine::Ref<Engine::Transform> Knife;
    Engine::Ref<Engine::Transform> Mask;
    // Local positions of the knife and the mask after each cut.
    std::vector<Engine::Vector3> KnifePositions;
    std::vector<Engine::Vector3> MaskPositions;
    // The slice each cut shows.
    std::vector<Engine::Ref<Engine::SceneObject>> CutPices;
    Engine::EventList OnComplete;
    // The knife's local Y at the bottom of a stroke.
    float KnifPos = 0;
    // Optional.
    Engine::Ref<Engine::ParticleSystem> CuttingParticle;

    void OnPress() override;

private:
    Engine::Sequence Cut();
};

}  // namespace Game
