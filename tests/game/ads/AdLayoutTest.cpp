// No button a player must press sits within 48 dp of an advertisement (the networks' rule against
// accidental clicks), on every screen of the play scene that shows one, on the 720 x 1280 design and
// on a taller (9:19.5) and a wider (3:4) phone. A button counts when a press at its centre reaches it
// (not one under a panel's dim) and it is not an item of a scrolling list (those move under the
// finger; the list itself ends above the banner).

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLayout.h"
#include "game/core/GameConstants.h"
#include "tests/game/GameTestSupport.h"

namespace {

using namespace Game::GameConstants;

float RectDistance(Engine::Rect a, Engine::Rect b) {
    const float dx = std::max({0.0f, a.x - (b.x + b.width), b.x - (a.x + a.width)});
    const float dy = std::max({0.0f, a.y - (b.y + b.height), b.y - (a.y + a.height)});
    return std::sqrt(dx * dx + dy * dy);
}

bool InList(const Engine::SceneObject& o) {
    for (const Engine::SceneObject* p = o.Parent(); p; p = p->Parent())
        if (p->GetComponent<Engine::ScrollView>()) return true;
    return false;
}

// Every pressable button's distance from every advertisement on the screen; the number of ads seen.
int CheckButtons(Testing::PlayScene& s, const std::string& where) {
    const float minimum = 48 * static_cast<float>(Engine::Screen::Width()) / 360;
    std::vector<Engine::Rect> ads;
    for (const Platform::OverlaySurfaces::Panel& panel : s.Overlay().Panels())
        if (panel.content.kind == Platform::PanelKind::Banner ||
            panel.content.kind == Platform::PanelKind::MediumRectangle)
            ads.push_back(panel.rect);
    int checked = 0;
    for (Engine::Component* c : s.game.World().ComponentsOf(Engine::UiButton::StaticType())) {
        auto* button = static_cast<Engine::UiButton*>(c);
        if (!button->IsActiveAndEnabled() || !button->interactable || InList(button->Owner())) continue;
        const Engine::Canvas* canvas = Engine::Canvas::Of(button->Owner());
        if (!canvas) continue;
        const Engine::Rect box = Engine::UiLayout::ScreenBox(button->Owner(), *canvas);
        if (box.width <= 0 || box.height <= 0) continue;
        // Pressable: a press at its centre reaches it (or the tap target on it).
        Engine::SceneObject* hit = s.game.GetRuntime().Pointer().HitUi(box.Center());
        bool reaches = false;
        for (Engine::SceneObject* o = hit; o && !reaches; o = o->Parent())
            reaches = o == &button->Owner() || (o->Parent() == &button->Owner());
        if (!reaches) continue;
        ++checked;
        for (const Engine::Rect& ad : ads)
            EXPECT_GE(RectDistance(box, ad), minimum)
                << where << ": '" << button->Owner().Path() << "' is " << RectDistance(box, ad)
                << " px from an advertisement at (" << ad.x << ", " << ad.y << ", " << ad.width << " x "
                << ad.height << ")";
    }
    EXPECT_GT(checked, 0) << where << ": no button to check";
    return static_cast<int>(ads.size());
}

bool AdShown(Testing::PlayScene& s, Platform::PanelKind kind) {
    for (const Platform::OverlaySurfaces::Panel& panel : s.Overlay().Panels())
        if (panel.content.kind == kind) return true;
    return false;
}

void WaitFor(Testing::PlayScene& s, Platform::PanelKind kind) {
    for (int frame = 0; frame < 1500 && !AdShown(s, kind); ++frame)
        s.game.Frames(1);
}

TEST(AdLayout, NoButtonToPressIsWithin48DpOfAnAdvertisement) {
    using Kind = Platform::PanelKind;
    for (const Engine::Vector2 screen :
         {Engine::Vector2{720, 1280}, Engine::Vector2{720, 1560}, Engine::Vector2{960, 1280}}) {
        const std::string shape = std::to_string(static_cast<int>(screen.x)) + "x" +
                                  std::to_string(static_cast<int>(screen.y)) + ", ";
        {
            Testing::PlayScene s({{Level, 1}, {VisibleLevel, 25}}, true, true, {}, screen);
            WaitFor(s, Kind::Banner);
            s.game.Seconds(2);
            EXPECT_GE(CheckButtons(s, shape + "the level selection"), 1);
            s.game.Tap(s.ScreenOf("Canvas/LevelSelection/SettingsButton"));
            s.game.Seconds(0.5);
            EXPECT_GE(CheckButtons(s, shape + "the settings panel"), 1);
        }
        {
            Testing::PlayScene s({{Level, 1}, {VisibleLevel, 1}}, false, true, {}, screen);
            WaitFor(s, Kind::Banner);
            EXPECT_GE(CheckButtons(s, shape + "the play screen"), 1);
            s.game.Tap(s.ScreenOf("Canvas/GamePlayUi/PauseBtn"));
            s.game.Frames(2);
            EXPECT_GE(CheckButtons(s, shape + "the pause panel"), 1);
            s.game.Tap(s.ScreenOf("Canvas/PauseHolder/PausePanel/ResumeBtn"));
            s.PlayTestLevel();
            WaitFor(s, Kind::MediumRectangle);
            s.game.Seconds(4);  // the entrance is over, the buttons are in place
            EXPECT_GE(CheckButtons(s, shape + "the win panel"), 1);
        }
        {
            Testing::PlayScene s({{Level, 1}, {VisibleLevel, 1}}, false, true, {}, screen);
            s.game.Seconds(61);  // the test level's minute runs out
            s.game.Seconds(0.5);
            ASSERT_TRUE(s.Active("Canvas/ExtraTimeHolder/ExtraTimePanel")) << shape;
            CheckButtons(s, shape + "the extra-time offer");
            s.game.Tap(s.ScreenOf("Canvas/ExtraTimeHolder/ExtraTimePanel/NoThanksBtn"));
            WaitFor(s, Kind::MediumRectangle);
            s.game.Seconds(4);
            EXPECT_GE(CheckButtons(s, shape + "the failure panel"), 1);
        }
    }
}

}  // namespace
