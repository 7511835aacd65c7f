#pragma once
// BaseInputHandler: the press, drag and release handling every interactive object of a step shares:
// while canDrag, a press plays the button sound and feedback, a drag makes the object follow the
// pointer inside its bounds, and a release looks for a drop slot. StartFunc activates the object.
// Step scripts derive from InputsHandler and call the base handler first.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Animator;
class AudioClip;
class BoxCollider2D;
class SceneObject;
}  // namespace Engine

namespace Game {

class GameManager;
class IAudioService;
class IPositionHandler;
class IVibrationService;
class TaskHendler;

class BaseInputHandler : public Engine::Component {
    ENGINE_COMPONENT(BaseInputHandler, Engine::Component)
    static void Describe(Engine::TypeBuilder<BaseInputHandler>& t);

    // The task name sent with the analytics task event.
    std::string EventName;
    Engine::Ref<TaskHendler> taskHendler;
    Engine::Ref<GameManager> gameManager;
    Engine::Ref<Engine::BoxCollider2D> boxCollider2D;
    std::vector<Engine::Ref<Engine::SceneObject>> hint;
    Engine::Ref<Engine::Animator> HintAnimation;
    const Engine::AudioClip* DropSound = nullptr;
    const Engine::AudioClip* DragSound = nullptr;
    const Engine::AudioClip* EffectSound = nullptr;
    std::vector<Engine::Ref<Engine::BoxCollider2D>> Hides;
    bool canDrag = false;
    bool IsRotateAble = true;
    bool isHideAble = false;
    bool IsBackOrignalPosition = false;
    bool isToPlayVibration = false;
    bool IstoPlayAtStart = false;
    bool isToScale = true;
    bool isToShowEvent = true;

    void OnStart() override;
    void OnPress() override;
    void OnDrag() override;
    void OnRelease() override;

    // Activates the object: draggable, collider on, hint pulse, a hop in place, the task event.
    virtual void StartFunc();
    void PlayVibration();
    void HideImage();
    void ShowHints();
    void HideHints();
    void StopHintAnim();
    void ShowHintAnim();
    void ActivateAll();
    void DeActivateAll();

    // The PositionHandler on the same object, taken at start.
    IPositionHandler& _positionHandler() const;
    IAudioService& Audio() const;
    IVibrationService& Vibration() const;

protected:
    void ShowEvent();

private:
    Engine::Ref<IPositionHandler> positionHandler_;
};

}  // namespace Game
