#pragma once
// OverlayPainter: draws the overlay surfaces (panels and the current toast) above the game, as a phone
// would show them: full-screen panels cover the screen, banners and medium rectangles sit at their
// places, consent forms and review prompts are cards over a dimmed game. Buttons are drawn where
// OverlaySurfaces placed them, so what is drawn is what takes the clicks.

namespace Platform {

class OverlaySurfaces;
class Renderer;

class OverlayPainter {
public:
    static void Draw(const OverlaySurfaces& surfaces, Renderer& renderer);
};

}  // namespace Platform
