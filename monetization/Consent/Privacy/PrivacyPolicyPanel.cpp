#include "monetization/Consent/Privacy/PrivacyPolicyPanel.h"

#include <exception>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/StoredSettings.h"
#include "engine/ui/Canvas.h"
#include "monetization/Bridge/OutsideSdks.h"
#include "monetization/Logger/Message.h"
#include "monetization/Sdk/MonetizationInitializeOnLoad.h"
#include "monetization/Utilities/MonetizationDebugger.h"
#include "monetization/Utilities/MonetizationPreferences.h"

namespace Monetization::Runtime::Consent {

using Utilities::MonetizationPreferences;

int PrivacyPolicyPanel::AddOnPolicyAccepted(Handler handler) {
    if (MonetizationPreferences::PrivacyPolicy.Get()) {
        if (handler) handler();
        return 0;
    }
    const int id = nextId_++;
    _onPolicyAcceptedCallback.push_back({id, std::make_shared<Handler>(std::move(handler))});
    return id;
}

void PrivacyPolicyPanel::RemoveOnPolicyAccepted(int id) {
    std::erase_if(_onPolicyAcceptedCallback, [id](const Entry& e) { return e.id == id; });
}

void PrivacyPolicyPanel::OnStart() {
    Engine::SceneObject& debugger = Engine::World::Current().CreateObject("MonetizationDebugger");
    debugger.AddComponent<Utilities::MonetizationDebugger>();
    Bridge::OutsideSdks::AppMetrica().ReportEvent("Monetization", R"({"PrivacyPolicy":"Show"})");
}

void PrivacyPolicyPanel::Accept() {
    // The acceptance starts the whole layer; it happens once. A later call (a second binding, code)
    // changes nothing.
    if (MonetizationPreferences::PrivacyPolicy.Get()) {
        Logger::Message::LogWarning(Logger::Tag::SDK, "Privacy policy already accepted");
        return;
    }
    MonetizationPreferences::PrivacyPolicy.Set(true);
    // The waiting handlers run once: the list is taken over and emptied first, so a handler may add
    // handlers (they run at once, the policy being accepted) or remove them.
    const std::vector<Entry> handlers = std::move(_onPolicyAcceptedCallback);
    _onPolicyAcceptedCallback.clear();
    for (const Entry& e : handlers) {
        try {
            if (*e.handler) (*e.handler)();
        } catch (const std::exception& ex) {
            Logger::Message::LogException(Logger::Tag::SDK, ex);
        }
    }
    // The acceptance (and what the handlers stored) goes to storage now: a crash later must not ask
    // for the policy again.
    Engine::StoredSettings::Save();
    if (Engine::Canvas* canvas = m_Canvas.Get()) canvas->SetEnabled(false);
    Bridge::OutsideSdks::AppMetrica().ReportEvent("Monetization", R"({"PrivacyPolicy":"Accept"})");
}

void PrivacyPolicyPanel::VisitLink() {
    Sdk::MonetizationInitializeOnLoad::VisitPrivacyPolicy();
}

void PrivacyPolicyPanel::OnDestroy() {
    _onPolicyAcceptedCallback.clear();
}

}  // namespace Monetization::Runtime::Consent
