#pragma once
// InAppReviewManager: the rate-us panel. The player picks a number of stars (1 to 5): exactly that many
// light up, a thank-you shows, the rating is reported, and the panel closes 0.8 s later with the timer
// running again. A top rating (4 or 5 stars) through the review path is stored ("IsRating" 1, never
// asked again) and handed to the store's in-app review. "No thanks" closes the panel without a rating.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class SceneObject;
class Sprite;
class Transform;
class UiImage;
}  // namespace Engine

namespace Game {

class InAppReviewManager : public Engine::Component {
    ENGINE_COMPONENT(InAppReviewManager, Engine::Component)
    static void Describe(Engine::TypeBuilder<InAppReviewManager>& t);

    static constexpr int TopRating = 4;

    std::vector<Engine::Ref<Engine::UiImage>> AllStars;
    const Engine::Sprite* GoldStar = nullptr;
    Engine::Ref<Engine::SceneObject> ThanksText;
    Engine::Ref<Engine::SceneObject> _Panel;
    Engine::Ref<Engine::SceneObject> PlayAbleBlocker;
    Engine::Ref<Engine::Transform> NOthanksBtn;

    // a: the number of stars chosen.
    void StarsClick(int a);
    void ShowForlessThenThreeStart(int a);
    void NoThanks_Click();
    void HideRateUsPanel();
    void CallRateUs();
    void showNoThanks();

protected:
    void OnEnable() override;

private:
    void LightStars(int a);
    Engine::Sequence Rating(int a, bool withReview);
    bool rating_ = false;
};

}  // namespace Game
