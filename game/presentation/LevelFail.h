#pragma once
// LevelFail: the failure panel's entrance, played once when the panel first shows: the card, the bar,
// a label asking to be fed, then the buttons.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class AudioClip;
class Transform;
class UiImage;
}  // namespace Engine

namespace Game {

class IAudioService;

class LevelFail : public Engine::Component {
    ENGINE_COMPONENT(LevelFail, Engine::Component)
    static void Describe(Engine::TypeBuilder<LevelFail>& t);

    Engine::Ref<Engine::Transform> Card;
    Engine::Ref<Engine::Transform> CompleteBar;
    Engine::Ref<Engine::Transform> StarsParent;
    Engine::Ref<Engine::Transform> Banner;
    Engine::Ref<Engine::Transform> HomeBtn;
    Engine::Ref<Engine::Transform> RetryBtn;
    Engine::Ref<Engine::Transform> NextLevelBtn;
    Engine::Ref<Engine::Transform> Shine;
    const Engine::AudioClip* SwapSound = nullptr;
    const Engine::AudioClip* CrySound = nullptr;
    Engine::Ref<Engine::UiImage> FeedMeText;

    IAudioService& Audio() const;
    void OnStart() override;

private:
    Engine::Sequence Entrance();
};

}  // namespace Game
