// What the renderer draws, read back from the picture the screenshot path makes of a headless game:
// placeholders, drawing order, pose and flips, masks, lines, particles, radial fills and text, and the
// textures it keeps from frame to frame.

#include <string>
#include <vector>

#include <SDL.h>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiText.h"
#include "platform/desktop/MaskCompositor.h"
#include "platform/desktop/OffscreenRenderer.h"
#include "platform/desktop/TextTextures.h"
#include "tests/platform/desktop/DesktopTesting.h"
#include "tests/support/TestGame.h"

namespace Platform {
namespace {

using Testing::RgbOf;

// The DesktopShot scene's camera shows 100 pixels per world unit, its centre at (360, 640) from the
// top-left of the picture: world (x, y) is pixel (360 + 100 x, 640 - 100 y).
struct Probe {
    const char* what;
    int x, y;
    Testing::Rgb expected;
};

constexpr Testing::Rgb kBackground = RgbOf(0x203040);
constexpr Testing::Rgb kGreen = RgbOf(0x33cc66);
constexpr Testing::Rgb kRed = RgbOf(0xff0000);
constexpr Testing::Rgb kBlue = RgbOf(0x0000ff);
constexpr Testing::Rgb kWhite = RgbOf(0xffffff);
constexpr Testing::Rgb kGold = RgbOf(0xe0b000);
constexpr Testing::Rgb kMagenta = RgbOf(0xff00ff);
constexpr Testing::Rgb kCyan = RgbOf(0x00ffff);
constexpr Testing::Rgb kOrange = RgbOf(0xff8800);

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string problem;
        picture_ = OffscreenRenderer::Create(720, 1280, {}, problem);
        ASSERT_NE(picture_, nullptr) << problem;
        ASSERT_TRUE(game_.Start("DesktopShot"));
        game_.Seconds(0.5);
        picture_->Draw(game_.GetRuntime());
    }

    Testing::Rgb At(int x, int y) const { return Testing::PixelOf(*picture_->Surface(), x, y); }

    Testing::TestGame game_;
    std::unique_ptr<OffscreenRenderer> picture_;
};

TEST_F(RendererTest, EachKindOfRendererShowsWhereAndHowTheSceneSays) {
    const std::vector<Probe> probes = {
        {"the camera's background", 700, 20, kBackground},
        {"a placeholder: its colour", 100, 160, kGreen},
        {"a placeholder: its rounded corner", 80, 140, kBackground},
        {"the higher order in layer on top, though earlier", 470, 150, kRed},
        {"nearer the camera on top, though earlier", 470, 350, kBlue},
        {"rotated 90 degrees: along its length", 180, 300, kWhite},
        {"rotated 90 degrees: across it", 250, 390, kBackground},
        {"flipped: the right half on the left", 90, 590, kBlue},
        {"flipped: the left half on the right", 270, 590, kRed},
        {"visible inside the mask: inside", 420, 620, kGold},
        {"visible inside the mask: outside", 600, 620, kBackground},
        {"visible outside the mask: inside", 420, 820, kBackground},
        {"visible outside the mask: outside", 600, 820, kGold},
        {"a line: on it", 180, 740, kMagenta},
        {"a line: beside it", 180, 770, kBackground},
        {"particles at their emitter", 180, 890, kCyan},
        {"a clockwise quarter pie from the bottom: bottom-left", 130, 1090, kOrange},
        {"a clockwise quarter pie from the bottom: bottom-right", 230, 1090, kBackground},
        {"a clockwise quarter pie from the bottom: top-left", 130, 990, kBackground},
        {"a clockwise quarter pie from the bottom: top-right", 230, 990, kBackground},
        {"an anticlockwise half pie from the right: top", 540, 990, kOrange},
        {"an anticlockwise half pie from the right: bottom", 540, 1090, kBackground},
        {"half filled from the right: right", 665, 290, kOrange},
        {"half filled from the right: left", 615, 290, kBackground},
        {"a quarter filled from the bottom: bottom", 640, 530, kOrange},
        {"a quarter filled from the bottom: above", 640, 470, kBackground},
    };
    for (const Probe& p : probes) {
        const Testing::Rgb shown = At(p.x, p.y);
        EXPECT_TRUE(shown.Near(p.expected, 40))
            << p.what << " at (" << p.x << ", " << p.y << "): " << shown << ", expected " << p.expected;
    }
    // The placeholder's name as a small label across its middle.
    int label = 0;
    for (int y = 175; y < 205; ++y)
        for (int x = 110; x < 250; ++x)
            label += At(x, y).Near(kGreen, 40) ? 0 : 1;
    EXPECT_GT(label, 100) << "the placeholder's label";
    // The text "Hello" in white, centred in its 300 x 100 box at the bottom (pixels 210..510, 1150..1250).
    int inside = 0, outside = 0;
    for (int y = 1120; y < 1280; ++y)
        for (int x = 150; x < 570; ++x) {
            if (!At(x, y).Near(kWhite, 8)) continue;
            const bool inBox = x >= 210 && x < 510 && y >= 1150 && y < 1250;
            ++(inBox ? inside : outside);
        }
    EXPECT_GT(inside, 500) << "the text's strokes";
    EXPECT_EQ(outside, 0) << "no text outside its box";
}

// A UI button held down draws darker until it is released; an invisible tap target over a button (a
// rewarded advertisement's) makes the button it covers look pressed.
TEST(RendererButtons, AHeldButtonLooksPressedUntilReleased) {
    std::string problem;
    std::unique_ptr<OffscreenRenderer> picture = OffscreenRenderer::Create(720, 1280, {}, problem);
    ASSERT_NE(picture, nullptr) << problem;
    Testing::TestGame game;
    ASSERT_TRUE(game.Start("DesktopButtons"));
    game.Frames(1);
    auto shade = [&] {
        picture->Draw(game.GetRuntime());
        return Testing::PixelOf(*picture->Surface(), 180, 640).r;  // the plain button's middle
    };
    auto coveredShade = [&] {
        picture->Draw(game.GetRuntime());
        return Testing::PixelOf(*picture->Surface(), 540, 640).r;
    };
    EXPECT_EQ(shade(), 255) << "released";
    game.Press({180, 640});
    game.Frames(1);
    EXPECT_LT(shade(), 225) << "held";
    EXPECT_EQ(coveredShade(), 255) << "only the held button";
    game.Release();
    game.Frames(1);
    EXPECT_EQ(shade(), 255) << "released again";
    game.Press({540, 640});
    game.Frames(1);
    EXPECT_LT(coveredShade(), 225) << "the covered button looks pressed through its tap target";
    game.Release();
    game.Frames(1);
    EXPECT_EQ(coveredShade(), 255);
}

TEST_F(RendererTest, TexturesAndCompositesAreRemadeOnlyWhenWhatTheyShowChanges) {
    TextTextures& texts = picture_->GetRenderer().Texts();
    MaskCompositor& masks = picture_->GetRenderer().Masks();
    Engine::UiText* label = game_.Find("Canvas/Label")->GetComponent<Engine::UiText>();
    Engine::SceneObject* mask = game_.Find("Mask");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(mask, nullptr);

    struct Case {
        const char* what;
        void (*change)(Engine::UiText&, Engine::SceneObject&);
        uint64_t textRenders, compositions;  // added by one frame
    };
    const std::vector<Case> cases = {
        {"nothing changed", [](Engine::UiText&, Engine::SceneObject&) {}, 0, 0},
        {"the text's colour",
         [](Engine::UiText& t, Engine::SceneObject&) {
             t.color = {1, 0, 0, 1};
         },
         0, 0},
        {"the text's string", [](Engine::UiText& t, Engine::SceneObject&) { t.text = "Bye"; }, 1, 0},
        {"the text's size", [](Engine::UiText& t, Engine::SceneObject&) { t.fontSize = 40; }, 1, 0},
        {"the mask moved",
         [](Engine::UiText&, Engine::SceneObject& m) {
             m.GetTransform().SetLocalPosition({1.2f, -0.5f, 0});
         },
         0, 2},
    };
    for (const Case& c : cases) {
        c.change(*label, *mask);
        game_.Frames(1);
        const uint64_t renders = texts.Renders(), compositions = masks.Compositions();
        picture_->Draw(game_.GetRuntime());
        EXPECT_EQ(texts.Renders() - renders, c.textRenders) << c.what;
        EXPECT_EQ(masks.Compositions() - compositions, c.compositions) << c.what << " (two masked sprites)";
    }
    // Somewhere in the text's box (pixels 210..510, 1150..1250), whatever the font's strokes.
    int red = 0;
    for (int y = 1150; y < 1250; ++y)
        for (int x = 210; x < 510; ++x)
            red += At(x, y).Near(kRed, 8) ? 1 : 0;
    EXPECT_GT(red, 50) << "the recoloured text shows in its new colour";
    EXPECT_TRUE(At(440, 620).Near(kGold, 40)) << "the inside sprite follows the moved mask";
    EXPECT_TRUE(At(640, 620).Near(kBackground, 40));
}

// Nine-slice: the picture's 10-pixel border keeps its size on a sliced image while a simple one stretches
// it; an image smaller than its borders shrinks them; and however the image is placed and scaled, on
// either of the software renderer's ways (a white image prepared at its size, a tinted one drawn in
// parts), its parts meet without a gap showing the green behind.
TEST(RendererSliced, BordersKeepTheirSizeAndThePartsMeetWithoutSeams) {
    std::string problem;
    std::unique_ptr<OffscreenRenderer> picture = OffscreenRenderer::Create(720, 1280, {}, problem);
    ASSERT_NE(picture, nullptr) << problem;
    Testing::TestGame game;
    ASSERT_TRUE(game.Start("DesktopSliced"));
    game.Frames(1);
    picture->Draw(game.GetRuntime());
    const auto at = [&](int x, int y) { return Testing::PixelOf(*picture->Surface(), x, y); };
    const std::vector<Probe> probes = {
        {"sliced: the left border", 165, 190, kRed},
        {"sliced: the middle just past the left border", 175, 190, kBlue},
        {"sliced: the right border", 555, 190, kRed},
        {"sliced: the middle just before the right border", 545, 190, kBlue},
        {"sliced: the top border", 360, 134, kRed},
        {"sliced: the middle under the top border", 360, 145, kBlue},
        {"simple: the left border stretched with the picture", 240, 390, kRed},
        {"simple: the middle past the stretched border", 275, 390, kBlue},
        {"smaller than its borders: all border", 160, 560, kRed},
    };
    for (const Probe& p : probes) {
        const Testing::Rgb shown = at(p.x, p.y);
        EXPECT_TRUE(shown.Near(p.expected, 40))
            << p.what << " at (" << p.x << ", " << p.y << "): " << shown << ", expected " << p.expected;
    }
    // Scaled by 1.37 from a fractional position: 333 x 138 pixels round (360.4, 639.4) and (360.4, 840).
    struct Scaled {
        const char* what;
        int centreY;
    };
    for (const Scaled& c :
         {Scaled{"tinted, drawn in parts", 639}, Scaled{"white, prepared at its size", 840}}) {
        int seams = 0;
        for (int x = 196; x <= 525; ++x)
            seams += at(x, c.centreY).g > 60 ? 1 : 0;
        for (int y = c.centreY - 66; y <= c.centreY + 66; ++y)
            seams += at(360, y).g > 60 ? 1 : 0;
        EXPECT_EQ(seams, 0) << c.what << ": pixels of the background inside the image";
        EXPECT_TRUE(at(200, c.centreY).Near(kRed, 60))
            << c.what << ": the left border " << at(200, c.centreY);
        EXPECT_TRUE(at(215, c.centreY).Near(kBlue, 60)) << c.what << ": the middle " << at(215, c.centreY);
    }
}

// An outlined text has a rim of its outline colour round its strokes; a plain one has none.
TEST(RendererText, AnOutlinedTextHasARimOfItsOutlineColour) {
    std::string problem;
    std::unique_ptr<OffscreenRenderer> picture = OffscreenRenderer::Create(720, 1280, {}, problem);
    ASSERT_NE(picture, nullptr) << problem;
    Testing::TestGame game;
    ASSERT_TRUE(game.Start("DesktopSliced"));
    game.Frames(1);
    picture->Draw(game.GetRuntime());
    const auto count = [&](int left, Testing::Rgb colour) {
        int n = 0;
        for (int y = 1040; y < 1140; ++y)
            for (int x = left; x < left + 300; ++x)
                n += Testing::PixelOf(*picture->Surface(), x, y).Near(colour, 30) ? 1 : 0;
        return n;
    };
    EXPECT_GT(count(30, kMagenta), 600) << "the outlined text's rim";
    EXPECT_GT(count(30, kWhite), 300) << "the outlined text's strokes over its rim";
    EXPECT_EQ(count(390, kMagenta), 0) << "the plain text";
    EXPECT_GT(count(390, kWhite), 300) << "the plain text's strokes";
}

// A mask's rectangle clips what is under it; nested masks clip to their overlap; drawing after a masked
// graphic is clipped no more.
TEST(RendererClip, AMaskShowsItsDescendantsOnlyInsideItsRectangle) {
    std::string problem;
    std::unique_ptr<OffscreenRenderer> picture = OffscreenRenderer::Create(720, 1280, {}, problem);
    ASSERT_NE(picture, nullptr) << problem;
    Testing::TestGame game;
    ASSERT_TRUE(game.Start("DesktopClip"));
    game.Frames(1);
    picture->Draw(game.GetRuntime());
    // The viewport covers pixels x 160..560, y 240..440; the inner mask x 410..610, y 290..390.
    const std::vector<Probe> probes = {
        {"content inside the viewport", 360, 340, kBlue},
        {"content beside the viewport", 100, 340, RgbOf(0x00ff00)},
        {"content above the viewport", 360, 200, RgbOf(0x00ff00)},
        {"inside both masks", 480, 340, kRed},
        {"inside the inner mask, outside the viewport", 600, 340, RgbOf(0x00ff00)},
        {"inside the viewport, below the inner mask", 480, 420, kBlue},
        {"a graphic drawn after the masked ones", 100, 940, kBlue},
    };
    for (const Probe& p : probes) {
        const Testing::Rgb shown = Testing::PixelOf(*picture->Surface(), p.x, p.y);
        EXPECT_TRUE(shown.Near(p.expected, 40))
            << p.what << " at (" << p.x << ", " << p.y << "): " << shown << ", expected " << p.expected;
    }
}

// A label that shrinks to fit stays on one line inside its box; the same label without it wraps to
// lines that spill over the box's top and bottom.
TEST(RendererText, ALabelThatShrinksToFitStaysInsideItsBox) {
    std::string problem;
    std::unique_ptr<OffscreenRenderer> picture = OffscreenRenderer::Create(720, 1280, {}, problem);
    ASSERT_NE(picture, nullptr) << problem;
    Testing::TestGame game;
    ASSERT_TRUE(game.Start("DesktopFit"));
    game.Frames(1);
    picture->Draw(game.GetRuntime());
    // Each box is 300 x 70 pixels: x 210..510, around y 340 (fitted) and 940 (plain) from the top.
    const auto strokes = [&](int centreY, bool inside) {
        int n = 0;
        for (int y = centreY - 120; y < centreY + 120; ++y)
            for (int x = 150; x < 570; ++x) {
                const bool inBox = x >= 210 && x < 510 && y >= centreY - 35 && y < centreY + 35;
                if (inBox == inside)
                    n += Testing::PixelOf(*picture->Surface(), x, y).Near(kWhite, 60) ? 1 : 0;
            }
        return n;
    };
    EXPECT_GT(strokes(340, true), 300) << "the fitted label is drawn";
    EXPECT_EQ(strokes(340, false), 0) << "and all of it inside its box";
    EXPECT_GT(strokes(940, false), 100) << "the plain label wraps beyond its box";
}

TEST(RendererFont, AMissingFontIsAClearErrorNamingItAndTheWayToChooseAnother) {
    std::string problem;
    RendererOptions options;
    options.fontFile = Testing::TestGame::TestData() / "no-such-font.ttf";
    EXPECT_EQ(OffscreenRenderer::Create(720, 1280, options, problem), nullptr);
    EXPECT_NE(problem.find(options.fontFile.string()), std::string::npos) << problem;
    EXPECT_NE(problem.find("--font"), std::string::npos) << problem;
    EXPECT_NE(problem.find("COOKING_GAME_FONT"), std::string::npos) << problem;
}

}  // namespace
}  // namespace Platform

namespace Platform {
namespace {

TEST(RendererPageTurn, ALeafBeingTurnedIsDrawnBentOverItsSpineAndTurnedItShowsItsBackMirrored) {
    // The leaf is the blue right half of the picture (the spine is the middle): 2 units wide.
    std::string problem;
    std::unique_ptr<OffscreenRenderer> picture = OffscreenRenderer::Create(720, 1280, {}, problem);
    ASSERT_NE(picture, nullptr) << problem;
    Testing::TestGame game;
    ASSERT_TRUE(game.Start("DesktopLeaf"));
    game.Frames(1);
    // The scene's camera shows 100 pixels a unit, its centre in the middle of the picture.
    auto at = [&](float x) {
        picture->Draw(game.GetRuntime());
        return Testing::PixelOf(*picture->Surface(), static_cast<int>(360 + 100 * x), 640);
    };
    auto screen = [&](float x) { return game.ToScreen({x, 0, 0}); };
    EXPECT_TRUE(at(1.6f).Near(kBlue)) << "flat";

    // Taken at its middle and brought to the spine: half turned, its free edge leading over the spine.
    game.Press(screen(1));
    game.Frames(1);
    game.Move(screen(0));
    game.Frames(1);
    EXPECT_TRUE(at(1.6f).Near(kBackground)) << "the free part has lifted off its flat place";
    const Testing::Rgb shade = at(0.25f);
    EXPECT_LT(shade.r + shade.g + shade.b, kBackground.r + kBackground.g + kBackground.b - 20)
        << "the lifted leaf's shadow falls where it lay";
    game.Move(screen(-1.2f));
    game.Frames(1);
    const Testing::Rgb over = at(-0.4f);
    EXPECT_GT(over.b, 100) << "the leaf has come over the spine";
    EXPECT_LT(over.b, kBlue.b - 20) << "its back shows, darker than its front";

    game.Release();
    game.Seconds(1);
    EXPECT_TRUE(at(-1.6f).Near(RgbOf(0x0000bd), 6)) << "turned: the back lies mirrored across the spine";
    EXPECT_TRUE(at(1.6f).Near(RgbOf(0xbd0000), 6)) << "and the other half with it";
}

}  // namespace
}  // namespace Platform
