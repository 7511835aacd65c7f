#pragma once
// OverlayPainter: draws the overlay surfaces (panels and the current toast) above the game, as a phone
// would show them: full-screen panels cover the screen, banners and medium rectangles sit at their
// places, consent forms and review prompts are cards over a dimmed game. Buttons are drawn where
// OverlaySurfaces placed them, so what is drawn is what takes the clicks.
//
// While the phone would be vibrating, a small dark pill sits in the top-right corner, in the band a
// phone's status bar takes: a phone that shakes between amber waves, and the word "vibrating".

namespace Platform {

class OverlaySurfaces;
class Renderer;
class VibrationIndicator;

class OverlayPainter {
public:
    static void Draw(const OverlaySurfaces& surfaces, Renderer& renderer);
    // Nothing while the indicator is not shown.
    static void DrawVibration(const VibrationIndicator& indicator, Renderer& renderer);
};

}  // namespace Platform
