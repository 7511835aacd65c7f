#pragma once
// PrivacyPolicyPanel: the first-run privacy policy panel. Handlers added to the accepted event wait
// for the player's acceptance (or run at once when the policy was accepted before); Accept stores the
// acceptance (saved to storage at once), runs them once in the order they were added (the list is emptied),
// and hides the panel's canvas; an accept after that (the policy already accepted) only logs. Handlers may
// add or remove handlers while they run: the run goes over the list as it was when Accept began.

#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Canvas;
}

namespace Monetization::Runtime::Consent {

class PrivacyPolicyPanel : public Engine::Component {
    ENGINE_COMPONENT(PrivacyPolicyPanel, Engine::Component)
    static void Describe(Engine::TypeBuilder<PrivacyPolicyPanel>& t);

    using Handler = Engine::Callback<void()>;

    Engine::Ref<Engine::Canvas> m_Canvas;

    // OnPolicyAcceptedEvent: adding returns an id for removing (0 when the handler ran at once).
    static int AddOnPolicyAccepted(Handler handler);
    static void RemoveOnPolicyAccepted(int id);
    static size_t WaitingHandlers() { return _onPolicyAcceptedCallback.size(); }
    // Forgets the waiting handlers (a new process).
    static void ClearHandlers() { _onPolicyAcceptedCallback.clear(); }

    void Accept();
    void VisitLink();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    struct Entry {
        int id;
        std::shared_ptr<Handler> handler;
    };
    static inline std::vector<Entry> _onPolicyAcceptedCallback;
    static inline int nextId_ = 1;
};

}  // namespace Monetization::Runtime::Consent
