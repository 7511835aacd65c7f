#pragma once
// ConsentPreferencesButton: reopens the consent platform's privacy options form. Its parent object is
// shown only when the platform requires privacy options for this user (tested once, at start).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Monetization::Runtime::Consent {

class ConsentPreferencesButton : public Engine::Component {
    ENGINE_COMPONENT(ConsentPreferencesButton, Engine::Component)
    static void Describe(Engine::TypeBuilder<ConsentPreferencesButton>& t);

    Engine::Ref<Engine::SceneObject> buttonParent;
    bool isLoading = false;

    void OpenSettings();

protected:
    void OnStart() override;
};

}  // namespace Monetization::Runtime::Consent
