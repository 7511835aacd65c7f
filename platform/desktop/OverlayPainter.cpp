/*
 * Paints the overlay panels, the toast and the vibration sign with the Renderer's rectangles and
 * text. Draw walks the panels in their given order, each painted from its background up to its
 * buttons, and puts the toast over them all. Sizes are written for a screen 720 units wide and
 * multiplied by one scale, with y growing upward. Nothing is kept between frames: each call works
 * from the surfaces' or the indicator's present state.
 */
#include "platform/desktop/OverlayPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "engine/render/Screen.h"
#include "platform/desktop/Fonts.h"
#include "platform/desktop/Renderer.h"
#include "platform/desktop/VibrationIndicator.h"
#include "platform/overlay/OverlaySurfaces.h"

namespace Platform {
namespace {

constexpr Engine::Color kDim{0, 0, 0, 0.55f};
constexpr Engine::Color kFullScreenBack{0.08f, 0.09f, 0.13f, 1};
constexpr Engine::Color kCardBack{0.97f, 0.97f, 0.98f, 1};
constexpr Engine::Color kCardText{0.12f, 0.12f, 0.15f, 1};
constexpr Engine::Color kAccent{0.16f, 0.45f, 0.9f, 1};
constexpr Engine::Color kBadge{0.98f, 0.78f, 0.18f, 1};
constexpr Engine::Color kToastBack{0.18f, 0.18f, 0.2f, 0.92f};
constexpr Engine::Color kVibrationBack{0.1f, 0.1f, 0.12f, 0.85f};
constexpr Engine::Color kPhoneBody{0.95f, 0.95f, 0.97f, 1};
// The phone moves a step aside and back this often, and its outer waves blink this often.
constexpr int64_t kShakeMicros = 40000;
constexpr int64_t kWaveBlinkMicros = 150000;

// Only the width counts: a screen 1080 wide gives 1.5 whatever its height.
float ScreenScale() {
    return static_cast<float>(Engine::Screen::Width()) / 720.0f;
}

// Text size for a reference size, rounded down: 24 on a 1080-wide screen gives 36. The floor of 8
// keeps words from vanishing on tiny screens.
int Pixels(float referencePixels) {
    return std::max(8, static_cast<int>(referencePixels * ScreenScale()));
}

// Takes the badge's upper edge; as y grows upward, the rectangle starts 40 units below it.
void DrawBadge(Renderer& r, float x, float top) {
    const float s = ScreenScale();
    const Engine::Rect badge{x, top - 40 * s, 64 * s, 40 * s};
    r.FillRoundedRect(badge, 8 * s, kBadge);
    Renderer::TextStyle style;
    style.pixels = Pixels(24);
    style.bold = true;
    style.color = kCardText;
    r.DrawText("Ad", style, badge);
}

// The text size of a button's label: a label wider than its button shrinks to fit.
int ButtonLabelPixels(const OverlaySurfaces::Panel& panel, size_t i, Renderer& r) {
    const Engine::Rect rect = panel.buttonRects[i];
    const bool corner = panel.content.buttons[i].placement == PanelButton::Placement::Corner;
    int pixels = std::max(8, static_cast<int>(rect.height * (corner ? 0.4f : 0.38f)));
    // The label keeps clear of the rounded ends: a pill's ends take half its height each.
    const float room = corner ? rect.width - rect.height * 0.8f : rect.width * 0.85f;
    int w = 0, h = 0;
    // Shrinks in proportion to the overflow: a corner button 120 by 40 has room for 88, so a label
    // 110 wide at size 16 drops to 12. The measuring flags (bold, plain) must match how the label
    // is drawn, or the fit is wrong. If measuring fails, the size taken from the height stands.
    if (r.GetFonts().Measure(panel.content.buttons[i].label.c_str(), pixels, true, w, h, true) &&
        static_cast<float>(w) > room)
        pixels = std::max(8, static_cast<int>(static_cast<float>(pixels) * room / static_cast<float>(w)));
    return pixels;
}

void DrawButtons(const OverlaySurfaces::Panel& panel, Renderer& r, bool onDark) {
    // The choices of a panel are offered alike: its row of buttons shares the smallest label size.
    int rowPixels = 0;
    // A first pass finds the shared size, since no row button can be drawn before all of them are
    // measured. Corner buttons are left out, so a small one cannot shrink the row.
    for (size_t i = 0; i < panel.buttonRects.size(); ++i)
        if (OverlaySurfaces::ButtonShown(panel, i) &&
            panel.content.buttons[i].placement != PanelButton::Placement::Corner) {
            const int pixels = ButtonLabelPixels(panel, i, r);
            // Zero means no label seen yet; real sizes are at least 8, so the two cannot be
            // confused.
            rowPixels = rowPixels == 0 ? pixels : std::min(rowPixels, pixels);
        }
    for (size_t i = 0; i < panel.buttonRects.size(); ++i) {
        if (!OverlaySurfaces::ButtonShown(panel, i)) continue;
        const Engine::Rect rect = panel.buttonRects[i];
        const bool corner = panel.content.buttons[i].placement == PanelButton::Placement::Corner;
        // Half the shorter side rounds a corner button into a full pill, while 0.2 gives row
        // buttons only softened corners.
        r.FillRoundedRect(
            rect, std::min(rect.height, rect.width) * (corner ? 0.5f : 0.2f),
            corner ? (onDark ? Engine::Color{1, 1, 1, 0.2f} : Engine::Color{0, 0, 0, 0.15f}) : kAccent);
        Renderer::TextStyle style;
        style.pixels = corner ? ButtonLabelPixels(panel, i, r) : rowPixels;
        style.bold = true;
        // White words suit the accent fill and dark panels; a corner button on a light card has
        // only a faint grey fill and needs dark words.
        style.color = corner && !onDark ? kCardText : Engine::Color::White();
        r.DrawText(panel.content.buttons[i].label, style, rect);
    }
}

// Title and body inside `area`, the title over the body.
void DrawWords(const OverlaySurfaces::Panel& panel, Renderer& r, Engine::Rect area, Engine::Color color,
               float titlePixels, float bodyPixels, Engine::TextAlign align) {
    Renderer::TextStyle title;
    title.pixels = Pixels(titlePixels);
    title.bold = true;
    title.color = color;
    title.align = align;
    title.wrap = true;
    // Copied after colour, alignment and wrapping are set, so the body shares them and changes
    // only its size and weight.
    Renderer::TextStyle body = title;
    body.pixels = Pixels(bodyPixels);
    body.bold = false;
    // The title in the top quarter, the body in the half below it.
    const float titleHeight = panel.content.body.empty() ? area.height : area.height * 0.25f;
    // For an area 400 high starting at y 100, the title spans 400 to 500 and the body 200 to 400,
    // leaving the lowest quarter empty. Without a body the title gets the whole area.
    const float titleBottom = area.y + area.height - titleHeight;
    r.DrawText(panel.content.title, title, {area.x, titleBottom, area.width, titleHeight});
    if (!panel.content.body.empty())
        r.DrawText(panel.content.body, body,
                   {area.x, titleBottom - area.height * 0.5f, area.width, area.height * 0.5f});
}

void DrawCountdown(const OverlaySurfaces::Panel& panel, Renderer& r, float x, float top,
                   Engine::Color color) {
    // No label is drawn once the time has run out, nor for a panel that has no time left to count.
    if (panel.countdownMicros <= 0) return;
    const float s = ScreenScale();
    Renderer::TextStyle style;
    style.pixels = Pixels(26);
    style.color = color;
    style.align = Engine::TextAlign::Left;
    // The label changes once a second; its texture is made then and reused in between.
    char text[48];
    // Writes at most 47 characters, cutting a longer label, so the ending null always fits. The
    // returned end marks what was really written and gives the view its length.
    const auto end = fmt::format_to_n(text, sizeof(text) - 1, "{} {} s", panel.content.countdownLabel,
                                      panel.CountdownSecondsLeft());
    *end.out = '\0';
    r.DrawText(std::string_view(text, static_cast<size_t>(end.out - text)), style,
               {x, top - 40 * s, 400 * s, 40 * s});
}

// Lays out one panel by its kind. The order of calls is the stacking order, so the background must
// come first. Offsets are in reference units times the scale, or fractions of the panel's own
// height.
void DrawPanel(const OverlaySurfaces::Panel& panel, Renderer& r) {
    const float s = ScreenScale();
    const Engine::Rect rect = panel.rect;
    const float screenW = static_cast<float>(Engine::Screen::Width());
    const float screenH = static_cast<float>(Engine::Screen::Height());
    switch (panel.content.kind) {
        case PanelKind::FullScreen: {
            r.FillRect(rect, kFullScreenBack);
            DrawBadge(r, rect.x + 24 * s, rect.y + rect.height - 24 * s);
            // The badge spans 24 to 88 units from the left edge, so starting at 104 leaves a gap
            // of 16.
            DrawCountdown(panel, r, rect.x + 104 * s, rect.y + rect.height - 24 * s, Engine::Color::White());
            const Engine::Rect words{rect.x + 48 * s, rect.y + rect.height * 0.3f, rect.width - 96 * s,
                                     rect.height * 0.4f};
            DrawWords(panel, r, words, Engine::Color::White(), 56, 32, Engine::TextAlign::Center);
            DrawButtons(panel, r, true);
            return;
        }
        case PanelKind::Banner: {
            r.FillRect(rect, kCardBack);
            r.FillRect({rect.x, rect.y + rect.height - 2 * s, rect.width, 2 * s}, {0.8f, 0.8f, 0.82f, 1});
            // The badge is 40 high, so an upper edge 20 above the middle centres it.
            DrawBadge(r, rect.x + 12 * s, rect.y + rect.height / 2 + 20 * s);
            // Words start 12 units after the badge ends at 76, and the width taken off leaves 232
            // units free on the right.
            const Engine::Rect words{rect.x + 88 * s, rect.y + 8 * s, rect.width - 320 * s,
                                     rect.height - 16 * s};
            DrawWords(panel, r, words, kCardText, 26, 20, Engine::TextAlign::Left);
            DrawButtons(panel, r, false);
            return;
        }
        case PanelKind::MediumRectangle: {
            r.FillRoundedRect(rect, 12 * s, kCardBack);
            DrawBadge(r, rect.x + 16 * s, rect.y + rect.height - 16 * s);
            // Keeps 130 units free below the words and 90 above, where the badge sits.
            const Engine::Rect words{rect.x + 32 * s, rect.y + 130 * s, rect.width - 64 * s,
                                     rect.height - 220 * s};
            DrawWords(panel, r, words, kCardText, 40, 26, Engine::TextAlign::Center);
            DrawButtons(panel, r, false);
            return;
        }
        case PanelKind::Consent:
        case PanelKind::ReviewPrompt: {
            // Darkens the whole screen, not just the panel's area, before the card is drawn.
            // Panels painted earlier are dimmed too, so the order of the panel list shows.
            r.FillRect({0, 0, screenW, screenH}, kDim);
            r.FillRoundedRect(rect, 24 * s, kCardBack);
            const Engine::Rect words{rect.x + 40 * s, rect.y + 140 * s, rect.width - 80 * s,
                                     rect.height - 200 * s};
            DrawWords(panel, r, words, kCardText, 40, 26, Engine::TextAlign::Center);
            DrawButtons(panel, r, false);
            return;
        }
    }
}

}  // namespace

void OverlayPainter::Draw(const OverlaySurfaces& surfaces, Renderer& renderer) {
    for (const OverlaySurfaces::Panel& panel : surfaces.Panels())
        DrawPanel(panel, renderer);
    if (const OverlaySurfaces::Toast* toast = surfaces.CurrentToast()) {
        const float s = ScreenScale();
        const float screenW = static_cast<float>(Engine::Screen::Width());
        Renderer::TextStyle style;
        style.pixels = Pixels(28);
        style.wrap = true;
        // Measured by drawing into a box as wide as a toast may be, then the pill is laid under it.
        const float maxWidth = screenW - 120 * s;
        int w = 0, h = 0;
        if (!renderer.GetFonts().Measure(toast->text.c_str(), style.pixels, false, w, h, true)) return;
        // On a 720-wide screen the limit is 600: text 1000 wide on one line is held to 600 and
        // counted as 2 lines. Short text keeps its own width and gets a narrower pill.
        const float textWidth = std::min(static_cast<float>(w), maxWidth);
        const float lines = std::max(1.0f, std::ceil(static_cast<float>(w) / maxWidth));
        const float height = static_cast<float>(h) * lines + 36 * s;
        // Centred across the screen with 36 units of padding at each side, its lower edge 180
        // units above the screen's bottom.
        const Engine::Rect pill{(screenW - textWidth) / 2 - 36 * s, 180 * s, textWidth + 72 * s, height};
        // The radius may not pass half the height, so a one-line toast is a full pill and a taller
        // one keeps corners of 40 units.
        renderer.FillRoundedRect(pill, std::min(height / 2, 40 * s), kToastBack);
        renderer.DrawText(toast->text, style, {pill.x + 36 * s, pill.y, textWidth, pill.height});
    }
}

// Draws a small pill with a shaking phone, two waves at each side and a word. The movement is
// worked out from the time shown alone, so equal times give equal pictures.
void OverlayPainter::DrawVibration(const VibrationIndicator& indicator, Renderer& renderer) {
    if (!indicator.Shown()) return;
    const float s = ScreenScale();
    const float screenW = static_cast<float>(Engine::Screen::Width());
    const float screenH = static_cast<float>(Engine::Screen::Height());
    // Sits in the top right corner, 10 units from the right edge and 5 from the top.
    const Engine::Rect pill{screenW - 186 * s, screenH - 41 * s, 176 * s, 36 * s};
    renderer.FillRoundedRect(pill, 18 * s, kVibrationBack);

    const int64_t shown = indicator.ShownMicros();
    // Whole steps alternate: 0 to 39999 microseconds puts the phone left, 40000 to 79999 right, a
    // full cycle of 80 ms. Only the phone uses this offset; the waves stay still.
    const float shake = (shown / kShakeMicros) % 2 == 0 ? -1.5f * s : 1.5f * s;
    const float cx = pill.x + 34 * s, cy = pill.y + 18 * s;
    renderer.FillRoundedRect({cx - 8 * s + shake, cy - 13 * s, 16 * s, 26 * s}, 3 * s, kPhoneBody);
    renderer.FillRect({cx - 6 * s + shake, cy - 9 * s, 12 * s, 17 * s}, kAccent);
    Engine::Color outer = kBadge;
    // The outer waves go from full to faint every 150 ms, while the inner ones keep the steady
    // badge colour.
    outer.a = (shown / kWaveBlinkMicros) % 2 == 0 ? 1.0f : 0.35f;
    // Side mirrors the offsets of 13 and 19 units about the phone's centre; taking off 1.5 centres
    // each 3-unit bar on its offset.
    for (const float side : {-1.0f, 1.0f}) {
        renderer.FillRect({cx + side * 13 * s - 1.5f * s, cy - 6 * s, 3 * s, 12 * s}, kBadge);
        renderer.FillRect({cx + side * 19 * s - 1.5f * s, cy - 9 * s, 3 * s, 18 * s}, outer);
    }

    Renderer::TextStyle style;
    style.pixels = Pixels(20);
    renderer.DrawText("vibrating", style, {pill.x + 58 * s, pill.y, 110 * s, pill.height});
}

}  // namespace Platform
