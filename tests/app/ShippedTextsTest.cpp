// The texts of the game's own screens fit their boxes in the game's font: a label wider than its
// button would wrap into a second line and spill out of the picture under it, a title out of its
// ribbon.

#include <algorithm>
#include <string>

#include <SDL.h>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "platform/desktop/Fonts.h"
#include "platform/desktop/SdlLibraries.h"
#include "tests/support/TestGame.h"

namespace Platform {
namespace {

// The path of an object from its root, for messages.
std::string PathOf(const Engine::SceneObject& object) {
    std::string path = object.Name();
    for (const Engine::SceneObject* o = object.Parent(); o; o = o->Parent())
        path = o->Name() + "/" + path;
    return path;
}

TEST(ShippedTexts, EveryTextOfTheGamesScreensFitsItsBox) {
    SdlLibraries libraries;
    std::string problem;
    ASSERT_TRUE(libraries.Open(0, problem)) << problem;
    Fonts fonts;
    ASSERT_TRUE(fonts.Open(Fonts::Choose({}), problem)) << problem;
    for (const char* scene : {"Loading", "Splash", "GamePlay", "PrivacyPolicyPanel", "NoInternetPanel"}) {
        Testing::TestGame game;
        ASSERT_TRUE(game.Start(scene)) << scene;
        game.Seconds(0.5);
        int checked = 0;
        for (Engine::Component* c : game.World().ComponentsOf(Engine::UiText::StaticType())) {
            const auto* text = static_cast<const Engine::UiText*>(c);
            const Engine::UiRect* rect = text->Owner().GetComponent<Engine::UiRect>();
            if (text->text.empty() || !rect) continue;
            // The canvases are 720 x 1280 like the screen: a canvas unit is a pixel.
            const int width = static_cast<int>(rect->size.x);
            SDL_Surface* drawn =
                fonts.Render(text->text.c_str(), text->fontSize, text->bold, width, text->alignment);
            ASSERT_NE(drawn, nullptr) << scene << ": " << PathOf(text->Owner());
            const int rim = static_cast<int>(std::ceil(text->outlineWidth));
            EXPECT_LE(drawn->w, width) << scene << ": " << PathOf(text->Owner()) << " \"" << text->text
                                       << "\" is wider than its box";
            EXPECT_LE(drawn->h + 2 * rim, static_cast<int>(rect->size.y) + 4)
                << scene << ": " << PathOf(text->Owner()) << " \"" << text->text << "\" takes " << drawn->h
                << " pixels in a box " << rect->size.y << " high";
            SDL_FreeSurface(drawn);
            ++checked;
        }
        EXPECT_GT(checked, 0) << scene;
    }
}

}  // namespace
}  // namespace Platform
