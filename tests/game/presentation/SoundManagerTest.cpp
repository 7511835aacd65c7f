// The sound manager's channels under the stored switches, checked by what the audio backend is asked to
// play and what the sources say is sounding.

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/core/GameConstants.h"
#include "game/core/ServiceLocator.h"
#include "game/presentation/ChangeBgMusic.h"
#include "game/services/IAudioService.h"
#include "tests/game/GameTestSupport.h"

namespace {

using Game::AudioType;
using Game::SoundType;
using Game::GameConstants::musicStatus;
using Game::GameConstants::soundStatus;
using Platform::HeadlessAudio;

// Calls the audio service directly and checks the result in the channels' sources and in the
// records of the headless audio backend. The fixture takes the music status first and the sound
// status second, 0 for on and 1 for off, and both are set before the scene loads. Records pile up
// from the load onwards, so tests that count every play, or a clip that may have sounded before,
// clear them first.
struct Sounds : Testing::PlayScene {
    explicit Sounds(int music = 0, int sound = 0) : PlayScene({{musicStatus, music}, {soundStatus, sound}}) {}
    Game::IAudioService& Audio() { return Game::ServiceLocator::Services().Audio(); }
    static const Engine::AudioClip* Clip(const char* path) {
        return Engine::AssetDatabase::Current().LoadAudioClip(path);
    }
    Engine::AudioSource& Channel(const char* name) {
        return *Find(std::string("Audio/") + name)->GetComponent<Engine::AudioSource>();
    }
    long Plays(const std::string& clip) {
        const auto& r = game.Audio().Records();
        return std::count_if(r.begin(), r.end(), [&](const HeadlessAudio::Record& x) {
            return x.kind == HeadlessAudio::Kind::Play && x.clip == clip;
        });
    }
    long AllPlays() {
        const auto& r = game.Audio().Records();
        return std::count_if(r.begin(), r.end(), [](const HeadlessAudio::Record& x) {
            return x.kind == HeadlessAudio::Kind::Play;
        });
    }
};

TEST(SoundManager, SoundOffSilencesEveryPlayWhileStopsStillAct) {
    Sounds s;
    // Two sounds are running before the switch is thrown, one on a channel it must stop and one on
    // a channel it must leave alone.
    s.Audio().PlayLoopingSound(Sounds::Clip("Sounds/Whisking"), 1);
    s.Audio().PlayEatingAndDrinkingSound(Sounds::Clip("Sounds/PourMilk"), 0.2f);
    s.game.Frames(1);

    s.Audio().SetSoundEnabled(false);
    EXPECT_EQ(s.Setting(soundStatus), 1) << "the switch is stored at once";
    EXPECT_FALSE(s.Channel("Loop").IsPlaying()) << "a running loop stops at once";
    EXPECT_TRUE(s.Channel("EatingDrinking").IsPlaying()) << "the eating channel is not switched";

    // Cleared after the switch, so the two sounds started earlier don't count as plays made with
    // sound off.
    s.game.Audio().ClearRecords();
    const Engine::AudioClip* pop = Sounds::Clip("Sounds/DoughPop");
    s.Audio().PlaySound(pop, 1, AudioType::Sound);
    s.Audio().PlayDragSound(pop, 1, AudioType::Drag);
    s.Audio().PlayScrachSound(pop, 1, AudioType::Effect);
    s.Audio().PlayLoopingSound(pop, 1);
    s.Audio().PlayEatingAndDrinkingSound(pop, 1);
    s.Audio().PlayCommonSound(SoundType::Confetti, 1);
    s.Audio().PlayEmojySoundEffect(0);
    s.game.Frames(1);
    // Counts plays of every clip, since the common sound and the emoji voice don't use the clip
    // passed to the other calls.
    EXPECT_EQ(s.AllPlays(), 0) << "every play operation is silent with sound off";

    // What stops here is the sound started before the switch, as the request made with sound off
    // started nothing.
    s.Audio().StopEatingAndDrinkingSound();
    EXPECT_FALSE(s.Channel("EatingDrinking").IsPlaying()) << "stops act with sound off";
}

TEST(SoundManager, ScratchSoundPlaysAgainOnlyAfterItEnded) {
    Sounds s;
    const Engine::AudioClip* rub = Sounds::Clip("Sounds/RollingPin");
    // One call per 0.01 s frame for one and a half clip lengths: a clip of 1 s would give 150
    // calls. The first starts it, one near call 100 starts it again, and a third start would need
    // about 200. Restarting on every call would give 150 plays instead of 2.
    const int frames = static_cast<int>(rub->length * 1.5f / 0.01f);
    for (int i = 0; i < frames; ++i) {
        s.Audio().PlayScrachSound(rub, 1, AudioType::Loop);
        s.game.Frames(1);
    }
    EXPECT_EQ(s.Plays("Sounds/RollingPin"), 2) << "called every frame for 1.5 clip lengths";
}

TEST(SoundManager, CommonSoundMixesWithAPlacingSound) {
    Sounds s;
    s.game.Audio().ClearRecords();
    s.Audio().PlayDragSound(Sounds::Clip("Sounds/DoughPop"), 1, AudioType::Drag);
    s.Audio().PlayCommonSound(SoundType::Confetti, 1);
    s.game.Frames(1);
    EXPECT_EQ(s.Plays("Sounds/DoughPop"), 1);
    EXPECT_EQ(s.Plays("Sounds/Confetti"), 1);
    const auto& r = s.game.Audio().Records();
    const auto placing = std::find_if(
        r.begin(), r.end(), [](const HeadlessAudio::Record& x) { return x.clip == "Sounds/DoughPop"; });
    // Guards the iterator, which is dereferenced below to get the voice.
    ASSERT_NE(placing, r.end());
    // Matches stops by voice, so a stop on some other channel is allowed and only one that hits
    // the placing sound fails.
    EXPECT_TRUE(std::none_of(r.begin(), r.end(), [&](const HeadlessAudio::Record& x) {
        return x.kind == HeadlessAudio::Kind::Stop && x.voice == placing->voice;
    })) << "the common sound does not cut the placing sound";
}

TEST(SoundManager, StoredSwitchesApplyAtLoadAndALevelMusicNeedsMusicOn) {
    struct Case {
        int music;
        long levelPlays;
    };
    // With music status 0 the level's clip is expected once; with status 1 it is not expected at
    // all.
    for (const Case c : {Case{0, 1}, Case{1, 0}}) {
        Sounds s(c.music);
        EXPECT_EQ(s.Channel("Music").IsPlaying(), c.music == 0) << "music status " << c.music;
        EXPECT_EQ(s.Audio().MusicEnabled(), c.music == 0);
        auto& level = s.game.World().CreateObject("LevelMusic").AddComponent<Game::ChangeBgMusic>();
        // The clip is assigned after the component is added, so it has to be set before the frames
        // below let the component act on it.
        level.NewBgSound = Sounds::Clip("Sounds/PourMilk");
        s.game.Frames(2);
        EXPECT_EQ(s.Plays("Sounds/PourMilk"), c.levelPlays) << "the level's music, music status " << c.music;
        if (c.music == 1) {
            s.game.Audio().ClearRecords();
            // No frame runs between this call and the checks, so the setting must be stored and
            // the background music started within the call itself.
            s.Audio().SetMusicEnabled(true);
            EXPECT_EQ(s.Setting(musicStatus), 0);
            EXPECT_EQ(s.Plays("Sounds/BgMusic"), 1) << "switching music on plays the background music";
            EXPECT_EQ(s.Plays("Sounds/PourMilk"), 0) << "not the level's clip";
        }
    }
}

}  // namespace
