#pragma once
// AdPresenter: what the advertising stand-ins put in front of the player, on the running game's overlay
// surfaces. Main thread only.
//
// A full-screen advertisement fills the screen with a countdown and a close button in its corner, and
// while one is on screen the game is covered as by an advertising activity on a phone: the application
// loses focus, the game's time scale is 0 and its audio is paused; all three come back when the last
// one closes (the time scale only if nothing else changed it meanwhile, the audio only if it was
// playing before). Banners and medium rectangles are views placed by position on a 360-point-wide
// screen, pressed to "click" them. While a medium rectangle shows, banners are taken off the screen
// (a phone never shows two advertisements at once) and come back when the last one goes; they count
// as shown all the while, so the SDKs keep their state. A view asked for while a full-screen
// advertisement shows comes out when that closes (it would otherwise lie on top of it).

#include <functional>
#include <map>
#include <string>

#include "engine/math/Vector2.h"

namespace Platform {
class OverlaySurfaces;
}

namespace Platform::Sdk {

class AdPresenter {
public:
    struct FullScreen {
        std::string title;
        std::string body;
        double watchSeconds = 5;
        // False: the close button shows only once the countdown has ended (an interstitial). True:
        // it shows at once, and closing before the end forgoes what the countdown gives (a rewarded ad).
        bool closableEarly = false;
        // Before the seconds left on the countdown: what its end brings.
        std::string countdownLabel = "Close in";
        // The countdown ended (the advertisement was watched).
        std::function<void()> onWatched;
        // The close button was pressed; whether the countdown had ended by then.
        std::function<void(bool watched)> onClosed;
    };

    enum class ViewPosition : uint8_t {
        TopCenter,
        TopLeft,
        TopRight,
        BottomCenter,
        BottomLeft,
        BottomRight,
        Centered,
        // At `point` (points from the top-left corner of the screen).
        AtPoint
    };
    struct View {
        bool mediumRectangle = false;
        ViewPosition position = ViewPosition::BottomCenter;
        Engine::Vector2 point;
        // In points; a width of 0 spans the screen.
        Engine::Vector2 size{320, 50};
        std::string title;
        std::string body;
        std::function<void()> onClick;
    };

    static constexpr const char* CloseLabel = "Close";
    static constexpr const char* ClickLabel = "Open ad";
    // The width of the screen in points: a phone's 360.
    static constexpr float ScreenPoints = 360;

    AdPresenter() = default;
    AdPresenter(const AdPresenter&) = delete;
    AdPresenter& operator=(const AdPresenter&) = delete;

    // False when no game runs, so nothing can be shown.
    bool ShowFullScreen(FullScreen ad);
    int OpenFullScreenCount() const { return openFullScreen_; }

    // A key for one view for the rest of the process.
    int NewView() { return nextView_++; }
    // Shows the view (again with its new description when it is already shown).
    void ShowView(int key, View view);
    void HideView(int key);
    // Shown by the SDK (also while kept off the screen under a medium rectangle).
    bool IsViewShown(int key) const;
    // The view's height on the screen in pixels; 0 while it is not on the screen.
    float ViewHeightPixels(int key) const;

    // A new process: forgets the views and gives back a pause that an ended game left behind.
    void Reset();

private:
    void Cover();
    void Uncover();

    struct ShownView {
        View view;
        // The overlay panel showing it; 0 while it is kept off the screen.
        int panel = 0;
    };
    bool AnyMediumRectangle() const;
    void PutOnScreen(ShownView& shown);
    void TakeOffScreen(ShownView& shown);

    std::map<int, ShownView> views_;
    int nextView_ = 1;
    int openFullScreen_ = 0;
    float savedTimeScale_ = 1;
    bool pausedAudio_ = false;
};

}  // namespace Platform::Sdk
