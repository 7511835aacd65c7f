#pragma once
// LevelCompete: the win panel's entrance, played once when the panel first shows: the card, the bar, the
// stars earned one by one (with their bursts and sounds), then the buttons fly in.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class AudioClip;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game {

class IAudioService;

class LevelCompete : public Engine::Component {
    ENGINE_COMPONENT(LevelCompete, Engine::Component)
    static void Describe(Engine::TypeBuilder<LevelCompete>& t);

    // Where the entrance slides the Home and Next buttons to (their x in the panel).
    static constexpr float HomeButtonX = -150;
    static constexpr float NextButtonX = 150;

    Engine::Ref<Engine::Transform> Card;
    Engine::Ref<Engine::Transform> CompleteBar;
    Engine::Ref<Engine::Transform> StarsParent;
    Engine::Ref<Engine::Transform> Banner;
    Engine::Ref<Engine::Transform> star1;
    Engine::Ref<Engine::Transform> star2;
    Engine::Ref<Engine::Transform> star3;
    Engine::Ref<Engine::Transform> HomeBtn;
    Engine::Ref<Engine::Transform> RetryBtn;
    Engine::Ref<Engine::Transform> NextLevelBtn;
    Engine::Ref<Engine::Transform> graystar1;
    Engine::Ref<Engine::Transform> graystar2;
    Engine::Ref<Engine::Transform> graystar3;
    Engine::Ref<Engine::Transform> Shine;
    const Engine::AudioClip* SwapSound = nullptr;
    const Engine::AudioClip* StarSound = nullptr;
    std::vector<Engine::Ref<Engine::SceneObject>> hitParticles;

    IAudioService& Audio() const;
    void OnStart() override;

private:
    Engine::Sequence Entrance();
    void ShowStar(Engine::Transform& star, size_t burst);
};

}  // namespace Game
