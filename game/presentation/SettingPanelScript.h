#pragma once
// SettingPanelScript: the settings panel's three switches (sound, music, vibration; stored 0 = on) and
// its link to the privacy policy. A switch writes its stored setting at once and saves the store to
// storage (a rare event, so a crash later keeps the choice), shows its on or off
// sprite, and acts on the scene's sources directly; the sound manager of the running play scene
// follows at once too, so no sound of any channel plays after sound is switched off.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class AudioSource;
class Sprite;
class UiImage;
}  // namespace Engine

namespace Game {

class SettingPanelScript : public Engine::Component {
    ENGINE_COMPONENT(SettingPanelScript, Engine::Component)
    static void Describe(Engine::TypeBuilder<SettingPanelScript>& t);

    Engine::Ref<Engine::UiImage> soundImage;
    Engine::Ref<Engine::UiImage> musicImage;
    Engine::Ref<Engine::UiImage> vibrationImage;
    // Entry 0 shows the switch on, entry 1 off.
    std::vector<const Engine::Sprite*> musicOnOff;
    std::vector<const Engine::Sprite*> soundOnOff;
    std::vector<const Engine::Sprite*> vibrationOnOff;
    Engine::Ref<Engine::AudioSource> music;
    Engine::Ref<Engine::AudioSource> sound;
    Engine::Ref<Engine::AudioSource> loopSound;
    Engine::Ref<Engine::AudioSource> EffectSound;

    void toogleSound();
    void toogleMusic();
    void toogleVibration();
    void PrivacyPolicy();

protected:
    void OnEnable() override;

private:
    static void Show(Engine::UiImage* image, const std::vector<const Engine::Sprite*>& sprites, bool on);
    void SetSoundSources(bool enabled);
};

}  // namespace Game
