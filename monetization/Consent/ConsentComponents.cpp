// The reflection of the privacy panel and the consent preferences button.

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "monetization/Consent/Privacy/ConsentPreferencesButton.h"
#include "monetization/Consent/Privacy/PrivacyPolicyPanel.h"

namespace Monetization::Runtime::Consent {

ENGINE_REGISTER(PrivacyPolicyPanel)
void PrivacyPolicyPanel::Describe(Engine::TypeBuilder<PrivacyPolicyPanel>& t) {
    // Reflection knows the canvas and the two methods by these strings. Renaming a C++ member
    // leaves them unchanged, while editing a string changes the name that data must use.
    t.Field("m_Canvas", &PrivacyPolicyPanel::m_Canvas)
        .Method("Accept", &PrivacyPolicyPanel::Accept)
        .Method("VisitLink", &PrivacyPolicyPanel::VisitLink);
}

ENGINE_REGISTER(ConsentPreferencesButton)
void ConsentPreferencesButton::Describe(Engine::TypeBuilder<ConsentPreferencesButton>& t) {
    // OpenSettings is described as a method, so it can be found by name without a direct C++ call.
    t.Field("buttonParent", &ConsentPreferencesButton::buttonParent)
        .Method("OpenSettings", &ConsentPreferencesButton::OpenSettings);
}

}  // namespace Monetization::Runtime::Consent
