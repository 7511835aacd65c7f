// The entrances of the win and failure panels.

#include "engine/audio/AudioClip.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiImage.h"
#include "game/core/ServiceLocator.h"
#include "game/presentation/LevelCompete.h"
#include "game/presentation/LevelFail.h"
#include "game/services/IAudioService.h"
#include "game/services/IStarsSystem.h"

namespace Game {

using Engine::Ease;
using Engine::Transform;
using Engine::Tween;
using Engine::Wait;

namespace {

// The shared opening: the card pops in and rises, the bar follows, the glow and the star row appear.
void CardAndBar(Transform& card) {
    // Both tweens start together and nothing here waits for them; each Entrance follows with a 0.5
    // s wait that matches their length.
    Tween::Scale(card, 1, 0.5f).SetEase(Ease::OutBack);
    Tween::LocalMoveY(card, 380, 0.5f).SetEase(Ease::OutBack);
}

// Used by both panels, so changing LevelCompete's button positions also moves the failure panel's
// buttons. Home slides to x -150 and Next to x 150, while Retry stays in place and scales to 1.
void Buttons(Transform& home, Transform& next, Transform& retry) {
    Tween::LocalMoveX(home, LevelCompete::HomeButtonX, 0.5f).SetEase(Ease::OutBack);
    Tween::LocalMoveX(next, LevelCompete::NextButtonX, 0.5f).SetEase(Ease::OutBack);
    Tween::Scale(retry, 1, 0.5f).SetEase(Ease::OutBack);
}

}  // namespace

ENGINE_REGISTER(LevelCompete)
void LevelCompete::Describe(Engine::TypeBuilder<LevelCompete>& t) {
    t.Field("Card", &LevelCompete::Card)
        .Field("CompleteBar", &LevelCompete::CompleteBar)
        .Field("StarsParent", &LevelCompete::StarsParent)
        .Field("Banner", &LevelCompete::Banner)
        .Field("star1", &LevelCompete::star1)
        .Field("star2", &LevelCompete::star2)
        .Field("star3", &LevelCompete::star3)
        .Field("HomeBtn", &LevelCompete::HomeBtn)
        .Field("RetryBtn", &LevelCompete::RetryBtn)
        .Field("NextLevelBtn", &LevelCompete::NextLevelBtn)
        .Field("graystar1", &LevelCompete::graystar1)
        .Field("graystar2", &LevelCompete::graystar2)
        .Field("graystar3", &LevelCompete::graystar3)
        .Field("Shine", &LevelCompete::Shine)
        .Field("SwapSound", &LevelCompete::SwapSound)
        .Field("StarSound", &LevelCompete::StarSound)
        .Field("hitParticles", &LevelCompete::hitParticles);
}

IAudioService& LevelCompete::Audio() const {
    return ServiceLocator::Services().Audio();
}

void LevelCompete::OnStart() {
    StartSequence(Entrance());
}

// The burst is optional: an index past the end of hitParticles is skipped and the star still
// appears. An entry that does exist is dereferenced unchecked, so the list must hold no empty
// references.
void LevelCompete::ShowStar(Transform& star, size_t burst) {
    if (burst < hitParticles.size()) hitParticles[burst]->SetActive(true);
    star.Owner().SetActive(true);
    Tween::Scale(star, 1.2f, 0.3f).SetEase(Ease::OutBack);
}

// Runs as a coroutine whose waits set the pace. Counting from the start, the card moves at 0 s,
// the bar at 0.5 s, the shine at 1.0 s and the first star at 1.2 s. The buttons come at 2.7 s with
// three stars and at 2.2 s otherwise. Lengthening one wait delays everything after it.
Engine::Sequence LevelCompete::Entrance() {
    CardAndBar(*Card);
    co_await Wait(0.5f);
    Tween::LocalMoveY(*CompleteBar, 230, 0.5f).SetEase(Ease::OutBack);
    co_await Wait(0.5f);
    Tween::Scale(*Shine, 1, 0.2f);
    // The parent is activated before the stars placed through it are shown 0.2 s later.
    StarsParent->Owner().SetActive(true);
    co_await Wait(0.2f);

    // The gray slots may be left unset, unlike star1, star2 and star3, which are dereferenced
    // without a check when their turn comes.
    for (Transform* slot : {graystar1.Get(), graystar2.Get(), graystar3.Get()})
        if (slot) slot->Owner().SetActive(true);
    Audio().PlaySound(StarSound, 1, AudioType::Sound);
    // The count is read once, about 1.2 s into the entrance, so the level's result must be settled
    // by then; a later change does not affect the branches below.
    const int stars = ServiceLocator::Services().StarsSystem().CurrentStars();
    ShowStar(*star1, 0);
    co_await Wait(0.5f);
    // The comparisons are exact: only 3 reveals the third star and only 2 or 3 the second. Other
    // values add no star but still hold the buttons back for half a second.
    if (stars == 3) {
        Audio().PlayDragSound(StarSound, 1, AudioType::Drag);
        ShowStar(*star2, 1);
        co_await Wait(0.5f);
        if (hitParticles.size() > 2) hitParticles[2]->SetActive(true);
        Audio().PlayDragSound(StarSound, 1, AudioType::Drag);
        star3->Owner().SetActive(true);
        Tween::Scale(*star3, 1.2f, 0.3f).SetEase(Ease::OutBack);
        co_await Wait(0.5f);
    } else if (stars == 2) {
        Audio().PlayDragSound(StarSound, 1, AudioType::Drag);
        ShowStar(*star2, 1);
        co_await Wait(0.5f);
    } else {
        Audio().PlayDragSound(StarSound, 1, AudioType::Drag);
        co_await Wait(0.5f);
    }
    // Each branch above ends with its own wait, so the buttons start only after the last star has
    // had its 0.5 s.
    Audio().PlaySound(SwapSound, 1, AudioType::Sound);
    Buttons(*HomeBtn, *NextLevelBtn, *RetryBtn);
}

ENGINE_REGISTER(LevelFail)
void LevelFail::Describe(Engine::TypeBuilder<LevelFail>& t) {
    t.Field("Card", &LevelFail::Card)
        .Field("CompleteBar", &LevelFail::CompleteBar)
        .Field("StarsParent", &LevelFail::StarsParent)
        .Field("Banner", &LevelFail::Banner)
        .Field("HomeBtn", &LevelFail::HomeBtn)
        .Field("RetryBtn", &LevelFail::RetryBtn)
        .Field("NextLevelBtn", &LevelFail::NextLevelBtn)
        .Field("Shine", &LevelFail::Shine)
        .Field("SwapSound", &LevelFail::SwapSound)
        .Field("CrySound", &LevelFail::CrySound)
        .Field("FeedMeText", &LevelFail::FeedMeText);
}

IAudioService& LevelFail::Audio() const {
    return ServiceLocator::Services().Audio();
}

void LevelFail::OnStart() {
    StartSequence(Entrance());
}

// Follows the win panel's opening timing: card at 0 s, bar at 0.5 s, shine at 1.0 s. With no stars
// to count, the label and the buttons start together at 1.2 s.
Engine::Sequence LevelFail::Entrance() {
    CardAndBar(*Card);
    co_await Wait(0.5f);
    Audio().PlaySound(SwapSound, 1, AudioType::Sound);
    Tween::LocalMoveY(*CompleteBar, 230, 0.5f).SetEase(Ease::OutBack);
    co_await Wait(0.5f);
    Tween::Scale(*Shine, 1, 0.2f);
    StarsParent->Owner().SetActive(true);
    co_await Wait(0.2f);
    // FeedMeText is an image, so it is revealed by running its fill to 1 over 0.5 s rather than by
    // setting text.
    Tween::Fill(*FeedMeText, 1, 0.5f);
    Audio().PlayDragSound(CrySound, 1, AudioType::Drag);
    Audio().PlaySound(SwapSound, 1, AudioType::Sound);
    Buttons(*HomeBtn, *NextLevelBtn, *RetryBtn);
}

}  // namespace Game
