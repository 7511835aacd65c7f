// The visual rewards of the play scene as wired: one emoji at a time, on its side and mirrored on the
// left, with its voice only when sound is on, gone after 2.2 s; star bursts that never overlap; and the
// shape wipe that hides itself after a second.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameConstants.h"
#include "game/core/ServiceLocator.h"
#include "game/presentation/Transition.h"
#include "game/services/ILevelUIController.h"
#include "game/services/IVfx.h"
#include "tests/game/GameTestSupport.h"

namespace {

using namespace Game::GameConstants;

// The emojis of the play scene, in the order of VFXControler.RandomEmojy.
const std::vector<std::string> kEmojis = {"Yummy", "Love", "Wow", "Wink", "Laugh", "Starry"};

// Finds the emojis by name among the active scene's root objects. One marked for destruction can
// still be listed there, so it is skipped and counts as gone.
std::vector<Engine::SceneObject*> Emojis(Testing::PlayScene& s) {
    std::vector<Engine::SceneObject*> out;
    Engine::Scene& scene = s.game.World().ActiveScene();
    for (size_t i = 0; i < scene.RootCount(); ++i)
        if (scene.Root(i)->Name() == "Emoji" && !scene.Root(i)->IsPendingDestroy())
            out.push_back(scene.Root(i));
    return out;
}

// Which emoji an instance is, from the sprite it shows.
int EmojiIndex(const Engine::SceneObject& emoji) {
    // The sprite's path has to contain the folder and the name: a path with "Emojis/Wow" gives 2,
    // the name's place in kEmojis.
    const std::string& path = emoji.GetComponent<Engine::SpriteRenderer>()->sprite->Path();
    for (size_t k = 0; k < kEmojis.size(); ++k)
        if (path.find("Emojis/" + kEmojis[k]) != std::string::npos) return static_cast<int>(k);
    // An unknown sprite gives -1; the caller asserts against it before using the result as an
    // index.
    return -1;
}

// Recognises a voice by the name of the source that played it, not by its clip, and counts from
// the last ClearRecords.
int Voices(Testing::PlayScene& s) {
    int n = 0;
    for (const auto& r : s.game.Audio().Records())
        n +=
            r.kind == Platform::HeadlessAudio::Kind::Play && r.source.find("EmojiVoice") != std::string::npos;
    return n;
}

TEST(Vfx, OneEmojiAtATimeOnItsSideWithItsOwnVoiceForTwoSeconds) {
    Testing::PlayScene s({{Level, 1}, {VisibleLevel, 1}});
    Game::IVfx& vfx = Game::ServiceLocator::Services().Vfx();
    std::set<int> seen;
    // The emoji is drawn at random, so rounds repeat until all six have come up, with 60 as the
    // limit. If the draws are even and independent, the chance of missing a given one is (5/6)^60,
    // about 0.00002, so a failure here hardly ever comes from bad luck.
    for (int round = 0; round < 60 && seen.size() < kEmojis.size(); ++round) {
        // Cleared each round, so the single voice expected below belongs to this round's emoji.
        s.game.Audio().ClearRecords();
        vfx.ShowRandomEmojys();
        vfx.ShowRandomEmojys();  // still on screen: ignored, and silent
        s.game.Frames(1);
        const std::vector<Engine::SceneObject*> shown = Emojis(s);
        ASSERT_EQ(shown.size(), 1u) << "round " << round;
        const int k = EmojiIndex(*shown[0]);
        ASSERT_GE(k, 0) << "round " << round;
        seen.insert(k);
        const Engine::Vector3 at = shown[0]->GetTransform().Position();
        const std::string name = kEmojis[static_cast<size_t>(k)];
        // The side follows from the index: 0 to 2 stand on the right and 3 to 5 on the left. Love,
        // at 1, is expected at x 2.69 unflipped; Wink, at 3, at -2.69 and flipped. Reordering
        // kEmojis would break this.
        EXPECT_FLOAT_EQ(at.x, k <= 2 ? 2.69f : -2.69f) << name;
        EXPECT_FLOAT_EQ(at.y, 4.02f) << name;
        EXPECT_EQ(shown[0]->GetComponent<Engine::SpriteRenderer>()->flipX, k > 2)
            << name << ": mirrored on the left";
        ASSERT_EQ(Voices(s), 1) << name;
        // The voice must be the last thing recorded, and back() is valid because the assertion
        // above found one record.
        EXPECT_NE(s.game.Audio().Records().back().source.find("EmojiVoice" + name), std::string::npos)
            << name;
        s.game.Seconds(2.1);
        EXPECT_EQ(Emojis(s).size(), 1u) << name << " still shown at 2.1 s";
        // The two waits bracket the 2.2 s lifetime, at about 2.1 s and 2.3 s after the emoji
        // appeared.
        s.game.Seconds(0.2);
        EXPECT_TRUE(Emojis(s).empty()) << name << " gone by 2.3 s";
    }
    EXPECT_EQ(seen.size(), kEmojis.size()) << "every emoji comes up";
}

TEST(Vfx, WithSoundOffTheEmojiShowsSilently) {
    // A sound status of 1 is off; the emoji must still appear, so only the voice depends on it.
    Testing::PlayScene s({{Level, 1}, {VisibleLevel, 1}, {soundStatus, 1}});
    Game::ServiceLocator::Services().Vfx().ShowRandomEmojys();
    s.game.Frames(1);
    EXPECT_EQ(Emojis(s).size(), 1u);
    EXPECT_EQ(Voices(s), 0);
}

TEST(Vfx, AStarBurstNeverStartsWhileOneIsPlaying) {
    Testing::PlayScene s({{Level, 1}, {VisibleLevel, 1}});
    auto* left = s.Find("Vfx/starsLeft")->GetComponent<Engine::ParticleSystem>();
    auto* right = s.Find("Vfx/starsRight")->GetComponent<Engine::ParticleSystem>();
    Game::IVfx& vfx = Game::ServiceLocator::Services().Vfx();
    for (int round = 0; round < 3; ++round) {
        vfx.PlayStarParticles();
        s.game.Frames(5);
        // Asked for again five frames into the first burst, when the request has to be ignored.
        vfx.PlayStarParticles();
        s.game.Frames(1);
        EXPECT_NE(left->IsPlaying(), right->IsPlaying()) << "round " << round << ": exactly one burst";
        // One burst is 24 particles. Summing both sides catches a second burst wherever it was
        // added.
        EXPECT_EQ(left->ParticleCount() + right->ParticleCount(), 24u) << "round " << round;
        // Long enough for the burst to end, so the next round starts with both sides idle.
        s.game.Seconds(1.1);
        EXPECT_FALSE(left->IsPlaying() || right->IsPlaying()) << "round " << round << ": over";
    }
}

TEST(Transition, EachShowingGrowsARandomShapeInItsColourAndHidesItselfAfterOneSecond) {
    Testing::PlayScene s({{Level, 1}, {VisibleLevel, 1}});
    Engine::SceneObject* panel = s.Find("Canvas/Transition");
    auto& wipe = *panel->GetComponent<Game::Transition>();
    std::set<const Engine::Sprite*> shapes;
    for (int showing = 0; showing < 6; ++showing) {
        Game::ServiceLocator::Services().levelUIController().LoadTransiton();
        ASSERT_TRUE(panel->ActiveInHierarchy());
        Engine::Transform& shape = wipe.shapeMask->GetTransform();
        // Read before any frame has run, so the call itself must reset the scale. From the second
        // showing on, the previous one had left it at 0.09.
        EXPECT_EQ(shape.LocalScale().x, 0) << "showing " << showing << ": from nothing";
        // Index of the drawn shape in Shpes. A sprite that isn't in the list gives the list's
        // size, which the assertion below stops before it is used as an index.
        const auto k =
            std::find(wipe.Shpes.begin(), wipe.Shpes.end(), wipe.shapeMask->sprite) - wipe.Shpes.begin();
        ASSERT_LT(static_cast<size_t>(k), wipe.Shpes.size()) << "showing " << showing;
        shapes.insert(wipe.shapeMask->sprite);
        // Shpes and collors are parallel lists: the colour at an index belongs to the shape at the
        // same index, so both must be changed together.
        EXPECT_EQ(wipe.BgColor->color, wipe.collors[static_cast<size_t>(k)]) << "showing " << showing;
        s.game.Seconds(0.5);
        // The scale goes from 0 to 0.09 in a second. Even growth would stand at 0.045 halfway,
        // just inside these bounds.
        EXPECT_GT(shape.LocalScale().x, 0.04f) << "showing " << showing << ": growing";
        EXPECT_LT(shape.LocalScale().x, 0.09f) << "showing " << showing;
        s.game.Seconds(0.45);
        EXPECT_TRUE(panel->ActiveInHierarchy()) << "showing " << showing << ": at 0.95 s";
        // Brings the showing to 1.05 s, past the end that the check at 0.95 s had not yet reached.
        s.game.Seconds(0.1);
        EXPECT_FALSE(panel->ActiveInHierarchy()) << "showing " << showing << ": hidden after 1 s";
        EXPECT_FLOAT_EQ(shape.LocalScale().x, 0.09f) << "showing " << showing;
    }
    // Repeats are allowed in a random draw, so six showings need only two different shapes between
    // them.
    EXPECT_GT(shapes.size(), 1u) << "the shape is drawn anew each time";
}

}  // namespace
