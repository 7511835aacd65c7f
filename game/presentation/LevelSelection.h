#pragma once
// LevelSelection: the level cards in a scrolling list. Cards up to the highest level reached are
// unlocked; each shows its number, its dish's picture (bright when unlocked, dark when locked), the
// dish's name and the stars earned. The list scrolls to the current level; a card's button starts its
// level without reloading the scene. The pictures and names follow the level order the game actually
// plays (the game manager's table), so a card always shows the dish its level loads.
//
// A locked card answers a tap: its "LockedTap" child (a transparent button over the whole card, hidden
// once the card is unlocked) calls lockedLevelPressed, which shakes the card, plays LockSound and shows
// The list's far end stays above the banner the ads layer shows at the bottom of the screen: the
// scroll view of Content (its parent) keeps its content's end that far up.
//
// LockHint with LockHintText "Finish level N to unlock", N being the level before it.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/StarsCollection.h"

namespace Engine {
class Animator;
class AudioClip;
class SceneObject;
class Sprite;
class Transform;
class UiButton;
class UiImage;
class UiText;
}  // namespace Engine

namespace Game {

class LevelSelection : public Engine::Component {
    ENGINE_COMPONENT(LevelSelection, Engine::Component)
    static void Describe(Engine::TypeBuilder<LevelSelection>& t);

    Engine::Ref<Engine::SceneObject> LevelSelectionPanel;
    // Card i is level i + 1; children 1 and 2 are its lock overlays, child 4 its number, child 6 its name.
    std::vector<Engine::Ref<Engine::UiButton>> locks;
    std::vector<Engine::Ref<Engine::UiImage>> DarkImages;
    // The dish names by template number (entry t - 1 names template t).
    std::vector<std::string> LevelNames;
    std::vector<StarsCollection> starsCollection;
    Engine::Ref<Engine::Animator> LevelSelectionAnimator;
    const Engine::AudioClip* BtnSound = nullptr;
    // For level n, the content's local Y that brings card n into view (entry n - 1).
    std::vector<float> SeletionPanelPostions;
    Engine::Ref<Engine::Transform> Content;
    std::vector<Engine::Ref<Engine::UiImage>> levelsShape;
    const Engine::Sprite* CurrShape = nullptr;
    const Engine::Sprite* CurrShape1 = nullptr;
    int tempNo = 0;
    const Engine::AudioClip* LockSound = nullptr;
    // A short notice that hides itself (TimedHide), and its text.
    Engine::Ref<Engine::SceneObject> LockHint;
    Engine::Ref<Engine::UiText> LockHintText;

    void OnStart() override;
    void OnUpdate() override;

    // A card's button: plays that level.
    void levelSelectionFunc(int levelNo);
    void SetPanelPostion();
    void disableAnimator();
    // A locked card's tap: the shake, the lock sound and the hint.
    void lockedLevelPressed(int levelNo);

private:
    void FillCard(size_t card, const std::vector<int>& order);
};

}  // namespace Game
