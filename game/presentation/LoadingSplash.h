#pragma once
// LoadingSplash: the splash screen that leads into the play scene. Once the privacy policy is accepted
// (at once when it was accepted on an earlier run) it counts a percentage up, moves the icon along the
// bar and fills the bar; a full bar opens "GamePlay". The acceptance starts that sequence once, however
// it arrives: the policy panel's event, the splash's own accept button, or both.
//
// Its process-wide flag tells the play scene's start whether the player arrives from the splash or from
// Home (show the level selection) or from Next, Retry or Skip (play a level).

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"

namespace Engine {
class AudioSource;
class SceneObject;
class Transform;
class UiImage;
class UiText;
}  // namespace Engine

namespace Game {

class LoadingSplash : public Engine::Component {
    ENGINE_COMPONENT(LoadingSplash, Engine::Component)
    static void Describe(Engine::TypeBuilder<LoadingSplash>& t);

    static constexpr const char* PlayScene = "GamePlay";

    Engine::Ref<Engine::UiImage> fillBar;
    static inline bool isFromSplash = false;
    Engine::Ref<Engine::Transform> PizzaIcon;
    Engine::Ref<Engine::Transform> EndPoint;
    Engine::Ref<Engine::UiText> percentage;
    Engine::Ref<Engine::AudioSource> music;
    Engine::Ref<Engine::AudioSource> Sound;
    Engine::Ref<Engine::AudioSource> PanelSound;
    Engine::EventList callBack;
    float duration = 8;
    float currentValue = 0;
    float targetValue = 100;

    void OnPolicyAccepted();
    void Accept();
    void VisitWebsite();
    void LoadNextLevel();
    void showDialogue(Engine::SceneObject* dialogue);
    void closeDialogue(Engine::SceneObject* dialogue);

    // True once the loading sequence has begun.
    bool IsLoading() const { return loading_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    Engine::Sequence CountPercentage();
    void ShowPercentage(float value);

    int acceptedHandler_ = 0;
    bool accepted_ = false;
    bool loading_ = false;
};

}  // namespace Game
