/*
 * Shows advertisements as panels on the running game's overlay surfaces. The first full-screen
 * advertisement to open covers the game and the last to close uncovers it, counted by
 * openFullScreen_. Banners and medium rectangles stay in views_ for as long as they are asked for,
 * on screen or not, and a panel id of 0 marks one that is off it. PutOnScreen and TakeOffScreen
 * keep that id in step, while the callers decide which views may be visible.
 */
#include "platform/sdk/core/AdPresenter.h"

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "platform/overlay/OverlaySurfaces.h"

namespace Platform::Sdk {
namespace {

// Pixel coordinates start at the bottom-left corner with y growing upwards. On a 1080 x 1920
// screen the scale is 1080 / 360 = 3, so a 320 x 50 banner becomes 960 x 150, with x = 60 when
// centred and y = 1770 at the top.
Engine::Rect PlaceAdView(const AdPresenter::View& view) {
    const float screenWidth = static_cast<float>(Engine::Screen::Width());
    const float screenHeight = static_cast<float>(Engine::Screen::Height());
    const float scale = screenWidth / AdPresenter::ScreenPoints;
    const float width = view.size.x > 0 ? view.size.x * scale : screenWidth;
    const float height = view.size.y * scale;
    float x = (screenWidth - width) / 2;
    float y = (screenHeight - height) / 2;
    using P = AdPresenter::ViewPosition;
    switch (view.position) {
        case P::TopCenter:
        case P::TopLeft:
        case P::TopRight:
            y = screenHeight - height;
            break;
        case P::BottomCenter:
        case P::BottomLeft:
        case P::BottomRight:
            y = 0;
            break;
        case P::AtPoint:
            x = view.point.x * scale;
            // The point is measured down from the top, so y is flipped and the view's own height
            // taken off: on that screen a 50-point-high view at point y 20 gets 1920 - 60 - 150 =
            // 1710.
            y = screenHeight - view.point.y * scale - height;
            break;
        case P::Centered:
            break;
    }
    // The switch settles only y for the corners; the left and right ones replace the centred x
    // here.
    if (view.position == P::TopLeft || view.position == P::BottomLeft) x = 0;
    if (view.position == P::TopRight || view.position == P::BottomRight) x = screenWidth - width;
    return {x, y, width, height};
}

}  // namespace

bool AdPresenter::ShowFullScreen(FullScreen ad) {
    OverlaySurfaces* surfaces = OverlaySurfaces::Current();
    if (!surfaces) return false;
    // The panel's callbacks share one record of whether the countdown ended and the panel's id.
    struct Shown {
        bool watched = false;
        int panel = 0;
        FullScreen ad;
    };
    // Shared because the panel's id is known only after ShowPanel returns, while the close
    // button's callback that needs it is built before.
    auto shown = std::make_shared<Shown>();
    shown->ad = std::move(ad);
    PanelContent content;
    content.kind = PanelKind::FullScreen;
    content.title = shown->ad.title;
    content.body = shown->ad.body;
    content.countdownSeconds = shown->ad.watchSeconds > 0 ? shown->ad.watchSeconds : 0;
    content.countdownLabel = shown->ad.countdownLabel;
    auto watched = [shown] {
        shown->watched = true;
        if (shown->ad.onWatched) shown->ad.onWatched();
    };
    content.onCountdownEnd = watched;
    // Closing takes the panel down and uncovers the game before onClosed runs, so a callback that
    // opens another advertisement covers the game afresh. The surfaces are looked up again because
    // the game may have ended since. The callback holds this presenter, which must outlive the
    // panel.
    content.buttons.push_back({CloseLabel,
                               [this, shown] {
                                   OverlaySurfaces* s = OverlaySurfaces::Current();
                                   if (s) s->ClosePanel(shown->panel);
                                   Uncover();
                                   if (shown->ad.onClosed) shown->ad.onClosed(shown->watched);
                               },
                               PanelButton::Placement::Corner, !shown->ad.closableEarly});
    Cover();
    shown->panel = surfaces->ShowPanel(std::move(content));
    // Nothing to watch: the advertisement counts as watched at once.
    if (shown->ad.watchSeconds <= 0) watched();
    return true;
}

void AdPresenter::Cover() {
    // Only the first advertisement saves the state. A second one would save the time scale of 0
    // set by the first, and the game would stay frozen after both close.
    if (openFullScreen_++ > 0) return;
    savedTimeScale_ = Engine::Time::TimeScale();
    Engine::Time::SetTimeScale(0);
    // Remembers whether the pause is ours, so audio the game had paused itself stays paused.
    pausedAudio_ = !Engine::AudioSystem::IsPaused();
    if (pausedAudio_) Engine::AudioSystem::SetPaused(true);
    if (Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull()) runtime->SetFocused(false);
}

void AdPresenter::Uncover() {
    // With two open, the first close only lowers the count to 1 and the game stays covered. The
    // check for 0 keeps a close that comes after Reset from driving the count negative.
    if (openFullScreen_ == 0 || --openFullScreen_ > 0) return;
    if (Engine::Time::TimeScale() == 0) Engine::Time::SetTimeScale(savedTimeScale_);
    if (pausedAudio_) Engine::AudioSystem::SetPaused(false);
    pausedAudio_ = false;
    if (Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull()) runtime->SetFocused(true);
    // The views asked for meanwhile come out, the banners only when no medium rectangle shows.
    const bool rectangle = AnyMediumRectangle();
    // The count is already 0 here, which PutOnScreen requires; views that kept their panel are
    // skipped by it.
    for (auto& [key, entry] : views_)
        if (entry.view.mediumRectangle || !rectangle) PutOnScreen(entry);
}

void AdPresenter::ShowView(int key, View view) {
    if (!OverlaySurfaces::Current()) return;
    // Drops the old panel so the new description gets a fresh one. If this was the last medium
    // rectangle, banners come back for a moment and the loop below takes them off again.
    HideView(key);
    ShownView& shown = views_[key];
    shown.view = std::move(view);
    if (shown.view.mediumRectangle) {
        for (auto& [other, entry] : views_)
            if (!entry.view.mediumRectangle) TakeOffScreen(entry);
        // A banner asked for under a medium rectangle reaches neither call: it stays in views_
        // with panel 0 until HideView removes the last rectangle.
        PutOnScreen(shown);
    } else if (!AnyMediumRectangle()) {
        PutOnScreen(shown);
    }
}

void AdPresenter::HideView(int key) {
    auto it = views_.find(key);
    if (it == views_.end()) return;
    // Read before the erase, which invalidates the iterator.
    const bool mediumRectangle = it->second.view.mediumRectangle;
    TakeOffScreen(it->second);
    views_.erase(it);
    // Once no rectangle is left the remaining entries are all banners, so each may return.
    if (mediumRectangle && !AnyMediumRectangle())
        for (auto& [other, entry] : views_)
            PutOnScreen(entry);
}

bool AdPresenter::IsViewShown(int key) const {
    auto it = views_.find(key);
    if (it == views_.end()) return false;
    // Kept off the screen still counts as shown; with a panel, the panel must really be open.
    if (it->second.panel == 0) return true;
    const OverlaySurfaces* surfaces = OverlaySurfaces::Current();
    return surfaces && surfaces->IsOpen(it->second.panel);
}

float AdPresenter::ViewHeightPixels(int key) const {
    auto it = views_.find(key);
    const OverlaySurfaces* surfaces = OverlaySurfaces::Current();
    if (it == views_.end() || it->second.panel == 0 || !surfaces) return 0;
    const OverlaySurfaces::Panel* panel = surfaces->Find(it->second.panel);
    return panel ? panel->rect.height : 0;
}

bool AdPresenter::AnyMediumRectangle() const {
    for (const auto& [key, entry] : views_)
        if (entry.view.mediumRectangle) return true;
    return false;
}

void AdPresenter::PutOnScreen(ShownView& shown) {
    OverlaySurfaces* surfaces = OverlaySurfaces::Current();
    // Behind a full-screen advertisement a view waits: shown now it would lie on top of it.
    if (shown.panel != 0 || !surfaces || openFullScreen_ > 0) return;
    PanelContent content;
    content.kind = shown.view.mediumRectangle ? PanelKind::MediumRectangle : PanelKind::Banner;
    // Worked out each time the view comes out, so it follows the screen size of that moment.
    content.rect = PlaceAdView(shown.view);
    content.title = shown.view.title;
    content.body = shown.view.body;
    // The click handler is copied, not moved, since the same view may be put on screen again
    // later.
    content.buttons.push_back({ClickLabel, shown.view.onClick});
    shown.panel = surfaces->ShowPanel(std::move(content));
}

void AdPresenter::TakeOffScreen(ShownView& shown) {
    if (shown.panel == 0) return;
    if (OverlaySurfaces* surfaces = OverlaySurfaces::Current()) surfaces->ClosePanel(shown.panel);
    // Zeroed even when no surfaces exist, or PutOnScreen would take the view as already visible.
    shown.panel = 0;
}

// Restores time and audio only if an advertisement was open, as the saved values mean nothing
// otherwise. nextView_ runs on, so keys given out earlier are not reused.
void AdPresenter::Reset() {
    views_.clear();
    if (openFullScreen_ > 0) {
        if (Engine::Time::TimeScale() == 0) Engine::Time::SetTimeScale(savedTimeScale_);
        if (pausedAudio_) Engine::AudioSystem::SetPaused(false);
    }
    openFullScreen_ = 0;
    pausedAudio_ = false;
}

}  // namespace Platform::Sdk
