// The desktop front end under SDL's dummy drivers: mouse events through the letterboxed window to the
// game and to the overlay surfaces, the front-end controls, and what the window shows.

#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/device/Application.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "platform/desktop/DesktopFrontEnd.h"
#include "platform/overlay/OverlaySurfaces.h"
#include "tests/platform/desktop/DesktopTesting.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/TestGame.h"

namespace Platform {

// Paints its object's sprite (if it has one) when pressed, and counts the presses.
class DesktopPressPaint : public Engine::Component {
    ENGINE_COMPONENT(DesktopPressPaint, Engine::Component)
    static void Describe(Engine::TypeBuilder<DesktopPressPaint>& t) {
        t.Field("pressedColor", &DesktopPressPaint::pressedColor);
    }

    Engine::Color pressedColor;
    int presses = 0;

    void OnPress() override {
        ++presses;
        if (auto* sprite = GetComponent<Engine::SpriteRenderer>()) sprite->color = pressedColor;
    }
};
ENGINE_REGISTER(DesktopPressPaint)

namespace {

using Testing::RgbOf;

constexpr Testing::Rgb kTargetWhite = RgbOf(0xffffff);
constexpr Testing::Rgb kPaintedRed = RgbOf(0xff0000);
constexpr Testing::Rgb kCameraBlack = RgbOf(0x000000);

class DesktopFrontEndTest : public ::testing::Test {
protected:
    // A window wider than the screen's shape: 90-pixel bars at both sides, the screen at scale 1.
    static constexpr int kWindowWidth = 900;
    static constexpr int kBar = 90;

    void SetUp() override {
        Testing::UseDummyDrivers();
        DesktopOptions o;
        o.assetRoots = {Testing::TestGame::TestData(), Testing::TestGame::SourceDir() / "assets"};
        o.dataDirectory = data_.Path();
        o.windowWidth = kWindowWidth;
        o.windowHeight = DesktopFrontEnd::kScreenHeight;
        game_ = std::make_unique<DesktopFrontEnd>(o);
        std::string problem;
        ASSERT_TRUE(game_->Open(problem)) << problem;
        ASSERT_TRUE(game_->Start("DesktopClick"));
        game_->Frame(0.01);
        target_ = game_->GetRuntime().GetWorld().Find("Target");
        ASSERT_NE(target_, nullptr);
        paint_ = target_->GetComponent<DesktopPressPaint>();
        floor_ = game_->GetRuntime().GetWorld().Find("Floor")->GetComponent<DesktopPressPaint>();
    }

    // A press and a release at a window point, each followed by a displayed frame.
    void Click(int x, int y) {
        Testing::PushMouseButton(game_->Window(), true, x, y);
        game_->Frame(0.01);
        Testing::PushMouseButton(game_->Window(), false, x, y);
        game_->Frame(0.01);
    }

    Testing::Rgb ShownAt(int x, int y) {
        SDL_Surface* picture = game_->Capture();
        return picture ? Testing::PixelOf(*picture, x, y) : Testing::Rgb{-1, -1, -1};
    }

    Testing::TempDirectory data_;
    std::unique_ptr<DesktopFrontEnd> game_;
    Engine::SceneObject* target_ = nullptr;
    DesktopPressPaint* paint_ = nullptr;
    // A collider behind the target, wider than the screen: it takes every press the game gets.
    DesktopPressPaint* floor_ = nullptr;
};

TEST_F(DesktopFrontEndTest, AClickOnTheSpriteThroughTheWindowPaintsItAndPressesInTheBarsAreIgnored) {
    // The target covers the middle 200 x 200 pixels of the screen; its label sits at its centre.
    const int probeX = 420, probeY = 580;
    EXPECT_EQ(ShownAt(probeX, probeY), kTargetWhite) << "before any click";
    EXPECT_EQ(ShownAt(30, 30), kCameraBlack) << "the camera's background";

    struct Case {
        const char* what;
        int windowX, windowY;
        int presses, floorPresses;
        Testing::Rgb shown;
    };
    const std::vector<Case> cases = {
        {"in the left bar, level with the target", kBar / 2, probeY, 0, 0, kTargetWhite},
        {"in the right bar, level with the target", kWindowWidth - kBar / 2, probeY, 0, 0, kTargetWhite},
        {"on the background", kBar + 50, 50, 0, 1, kTargetWhite},
        {"on the target", kBar + probeX, probeY, 1, 1, kPaintedRed},
    };
    for (const Case& c : cases) {
        Click(c.windowX, c.windowY);
        EXPECT_EQ(paint_->presses, c.presses) << c.what;
        EXPECT_EQ(floor_->presses, c.floorPresses) << c.what;
        EXPECT_EQ(ShownAt(probeX, probeY), c.shown) << c.what;
    }
    int x = 0, y = 0;
    game_->WindowPointOf({360, 640}, x, y);
    EXPECT_EQ(x, kBar + 360) << "the screen's middle in the window";
    EXPECT_EQ(y, 640);
}

TEST_F(DesktopFrontEndTest, APanelButtonClickedThroughTheWindowRunsItsCallbackAndTheGameSeesNoPress) {
    OverlaySurfaces& surfaces = game_->Overlays();
    int closes = 0;
    int id = 0;
    PanelContent content;
    content.kind = PanelKind::FullScreen;
    content.title = "Sample advertisement";
    content.buttons.push_back({"X",
                               [&] {
                                   ++closes;
                                   surfaces.ClosePanel(id);
                               },
                               PanelButton::Placement::Corner});
    id = surfaces.ShowPanel(std::move(content));
    game_->Frame(0.01);
    const Engine::Rect close = surfaces.Find(id)->buttonRects[0];
    EXPECT_NE(ShownAt(420, 580), kTargetWhite) << "the panel covers the game";

    Click(kBar + 420, 580);
    EXPECT_EQ(paint_->presses + floor_->presses, 0)
        << "a press on the full-screen panel never reaches the game";
    EXPECT_EQ(closes, 0) << "nor a button away from the press";

    int x = 0, y = 0;
    game_->WindowPointOf(close.Center(), x, y);
    Click(x, y);
    EXPECT_EQ(closes, 1) << "the close button at (" << x << ", " << y << ")";
    EXPECT_FALSE(surfaces.IsOpen(id));
    EXPECT_EQ(paint_->presses + floor_->presses, 0);
    EXPECT_EQ(ShownAt(420, 580), kTargetWhite) << "the game shows again";
}

TEST_F(DesktopFrontEndTest, ControlsChangeTheEngineFramesPerDisplayedFrameAndTheDeviceButNeverTheTimeScale) {
    struct Case {
        const char* what;
        SDL_Keycode key;  // 0: none
        SDL_WindowEventID window;
        int engineFrames;
        bool online, focused, background;
    };
    const SDL_WindowEventID none = SDL_WINDOWEVENT_NONE;
    const std::vector<Case> cases = {
        {"as started", 0, none, 1, true, true, false},
        {"F4: four times as fast", SDLK_F4, none, 4, true, true, false},
        {"F4 again: normal speed", SDLK_F4, none, 1, true, true, false},
        {"F5: paused", SDLK_F5, none, 0, true, true, false},
        {"F6: one frame while paused", SDLK_F6, none, 1, true, true, false},
        {"still paused", 0, none, 0, true, true, false},
        {"F5 again: running", SDLK_F5, none, 1, true, true, false},
        {"F2: offline", SDLK_F2, none, 1, false, true, false},
        {"F2 again: online", SDLK_F2, none, 1, true, true, false},
        {"F3: focus lost", SDLK_F3, none, 1, true, false, false},
        {"F3 again: focus back", SDLK_F3, none, 1, true, true, false},
        {"minimised: in the background", 0, SDL_WINDOWEVENT_MINIMIZED, 0, true, false, true},
        {"restored: back", 0, SDL_WINDOWEVENT_RESTORED, 1, true, true, false},
    };
    for (const Case& c : cases) {
        if (c.key) Testing::PushKey(game_->Window(), c.key);
        if (c.window != none) Testing::PushWindowEvent(game_->Window(), c.window);
        const uint64_t before = Engine::Time::FrameCount();
        game_->Frame(0.01);
        EXPECT_EQ(game_->LastEngineFrames(), c.engineFrames) << c.what;
        EXPECT_EQ(Engine::Time::FrameCount() - before, static_cast<uint64_t>(c.engineFrames)) << c.what;
        EXPECT_EQ(Engine::Time::TimeScale(), 1.0f) << c.what;
        EXPECT_EQ(Engine::Application::InternetReachability() != Engine::NetworkReachability::NotReachable,
                  c.online)
            << c.what;
        EXPECT_EQ(Engine::Application::IsFocused(), c.focused) << c.what;
        EXPECT_EQ(Engine::Application::IsPaused(), c.background) << c.what;
    }
}

TEST_F(DesktopFrontEndTest, AVibrationShowsAShortIndicatorAndF12SavesTheScreenIntoTheDataDirectory) {
    Testing::LogCapture log;
    // The phone of the badge in the top-right corner.
    constexpr int kBadgeX = DesktopFrontEnd::kScreenWidth - 152, kBadgeY = 23;
    const Testing::Rgb before = ShownAt(kBadgeX, kBadgeY);
    Engine::Application::Device().Vibrate(100);
    game_->Frame(0.01);
    EXPECT_TRUE(game_->VibrationShown());
    EXPECT_TRUE(log.Contains("vibrate 100 ms"));
    EXPECT_NE(ShownAt(kBadgeX, kBadgeY), before) << "the badge at the top-right corner of the screen";
    for (int i = 0; i < 60; ++i)
        game_->Frame(0.01);
    EXPECT_FALSE(game_->VibrationShown()) << "gone after 0.6 s";
    EXPECT_EQ(ShownAt(kBadgeX, kBadgeY), before);
    Engine::Application::Device().Vibrate(5000);
    game_->Frame(0.01);
    Engine::Application::Device().CancelVibration();
    game_->Frame(0.01);
    EXPECT_FALSE(game_->VibrationShown()) << "gone at once when cancelled";
    EXPECT_EQ(ShownAt(kBadgeX, kBadgeY), before) << "gone at once when cancelled";

    Testing::PushKey(game_->Window(), SDLK_F12);
    game_->Frame(0.01);
    std::vector<std::filesystem::path> pngs;
    for (const auto& entry : std::filesystem::directory_iterator(data_.Path()))
        if (entry.path().extension() == ".png") pngs.push_back(entry.path());
    ASSERT_EQ(pngs.size(), 1u) << "one screenshot in the data directory";
    EXPECT_TRUE(log.Contains(pngs[0].string())) << "its path is logged";
    SDL_Surface* saved = IMG_Load(pngs[0].string().c_str());
    ASSERT_NE(saved, nullptr) << IMG_GetError();
    EXPECT_EQ(saved->w, DesktopFrontEnd::kScreenWidth);
    EXPECT_EQ(saved->h, DesktopFrontEnd::kScreenHeight);
    SDL_FreeSurface(saved);
}

// A window smaller than the screen shows the screen scaled down. Its picture is whole: the software
// renderer used to scale every copy apart and round its position and size separately, which opened
// 1-pixel seams between the pieces of a picture (and between neighbouring pictures).
TEST(DesktopFrontEndScaled, ASpriteInAScaledDownWindowHasNoSeams) {
    Testing::UseDummyDrivers();
    Testing::TempDirectory data;
    DesktopOptions o;
    o.assetRoots = {Testing::TestGame::TestData(), Testing::TestGame::SourceDir() / "assets"};
    o.dataDirectory = data.Path();
    o.windowWidth = 472;
    o.windowHeight = 840;  // the screen at 0.65625
    DesktopFrontEnd game(o);
    std::string problem;
    ASSERT_TRUE(game.Open(problem)) << problem;
    ASSERT_TRUE(game.Start("DesktopClick"));
    Engine::SceneObject* target = game.GetRuntime().GetWorld().Find("Target");
    ASSERT_NE(target, nullptr);
    // The 200-pixel white target is about 131 window pixels wide. Its body, less a margin for the
    // rounded edges and less the label across its middle, is all white wherever it stands: the
    // offsets (screen pixels) put its edges at different fractions of a window pixel.
    constexpr double kScale = 840.0 / 1280;
    for (int offset : {0, 3, 5, 7, 11, 13, 17}) {
        target->GetTransform().SetPosition({offset / 100.0f, -offset / 100.0f, 0});
        game.Frame(0.01);
        SDL_Surface* shown = SDL_GetWindowSurface(game.Window());
        ASSERT_NE(shown, nullptr) << SDL_GetError();
        ASSERT_EQ(shown->format->format, static_cast<uint32_t>(SDL_PIXELFORMAT_RGB888))
            << "what PixelOf reads";
        const int cx = static_cast<int>((360 + offset) * kScale),
                  cy = static_cast<int>((640 + offset) * kScale);
        int wrong = 0;
        std::string first;
        // A cross through the body, out to a few pixels from its edges, clear of the rounded corners.
        for (int y = cy - 62; y <= cy + 62; ++y)
            for (int x = cx - 62; x <= cx + 62; ++x) {
                const bool inCross = std::abs(x - cx) <= 40 || std::abs(y - cy) <= 40;
                if (!inCross || std::abs(y - cy) < 12) continue;  // the corners; the label
                if (Testing::PixelOf(*shown, x, y) == kTargetWhite) continue;
                if (wrong++ == 0) first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        EXPECT_EQ(wrong, 0) << "offset " << offset
                            << ": pixels of the target that are not white; the first at " << first;
    }
}

}  // namespace
}  // namespace Platform
