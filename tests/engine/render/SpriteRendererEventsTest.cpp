// An event list switches a sprite renderer off and on by name, as designer data does to show a tool
// again after a script has put its picture away.

#include <gtest/gtest.h>

#include "engine/core/EventList.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TestGame.h"

namespace Engine {
namespace {

TEST(SpriteRendererEvents, AnEventListSwitchesTheRendererByName) {
    Testing::TestGame game;
    SceneObject& tool = game.World().CreateObject("Scraper");
    auto& picture = tool.AddComponent<SpriteRenderer>();
    picture.SetEnabled(false);
    EventList show;
    ASSERT_TRUE(show.AddPersistent(Ref<Object>(&picture), "SetEnabled", MethodArg(true)));
    show.Invoke();
    EXPECT_TRUE(picture.IsEnabled());
    EventList hide;
    ASSERT_TRUE(hide.AddPersistent(Ref<Object>(&picture), "SetEnabled", MethodArg(false)));
    hide.Invoke();
    EXPECT_FALSE(picture.IsEnabled());
}

}  // namespace
}  // namespace Engine
