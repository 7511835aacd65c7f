// The settings panel, opened from the level selection: each switch stores its setting, shows it, and
// takes effect at once (every sound channel, the music, new vibration pulses), and the choice survives a
// reload of the play scene.

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiImage.h"
#include "game/core/GameConstants.h"
#include "game/core/ServiceLocator.h"
#include "game/services/IAudioService.h"
#include "game/services/IVibrationService.h"
#include "tests/game/GameTestSupport.h"

namespace {

using namespace Game::GameConstants;
using Platform::HeadlessAudio;

// Taps the settings panel like a player and compares the stored setting, the sprite on the switch,
// the state of the audio sources, and what the headless audio and device recorded. The fixture
// builds each row's object path from its name, and Open has to run before a row is tapped. Stored
// values read the other way round from what a switch suggests: 0 means on and 1 means off.
// Playback is counted from the audio records, so a test clears them just before the sounds it
// wants to count.
constexpr const char* PanelPath = "Canvas/SettingsHolder/SettingsPanel";

struct Settings : Testing::PlayScene {
    explicit Settings(std::vector<std::pair<std::string, int>> preset = {})
        : PlayScene(std::move(preset), true) {}
    void Open() {
        game.Tap(ScreenOf("Canvas/LevelSelection/SettingsButton"));
        game.Frames(2);
    }
    void Tap(const char* row) {
        game.Tap(ScreenOf(std::string(PanelPath) + "/" + row + "/Switch"));
        game.Frames(1);
    }
    // Gives an empty string when the image has no sprite, so a comparison fails with a readable
    // message. The row itself must exist, because the result of Find is dereferenced straight
    // away.
    std::string Shown(const char* row) {
        const Engine::Sprite* s =
            Find(std::string(PanelPath) + "/" + row + "/Switch")->GetComponent<Engine::UiImage>()->sprite;
        return s ? s->Path() : "";
    }
    Game::IAudioService& Audio() { return Game::ServiceLocator::Services().Audio(); }
    // Looked up afresh on each call, as is the service in Audio(), so both still answer for the
    // current scene after a reload. Don't keep the returned reference across LoadScene.
    Engine::AudioSource& Channel(const char* name) {
        return *Find(std::string("Audio/") + name)->GetComponent<Engine::AudioSource>();
    }
    // Counts play records since the last ClearRecords; records of other kinds, such as stops, are
    // left out.
    long Plays() {
        const auto& r = game.Audio().Records();
        return std::count_if(r.begin(), r.end(), [](const HeadlessAudio::Record& x) {
            return x.kind == HeadlessAudio::Kind::Play;
        });
    }
};

TEST(SettingPanel, SoundSwitchSilencesEveryChannelAtOnce) {
    Settings s;
    ASSERT_TRUE(s.Active("Canvas/LevelSelection"));
    s.Open();
    ASSERT_TRUE(s.Active(PanelPath));
    EXPECT_EQ(s.Shown("SoundRow"), "Sprites/Settings/SoundOn");

    s.Tap("SoundRow");
    EXPECT_EQ(s.Setting(soundStatus), 1);
    EXPECT_EQ(s.Shown("SoundRow"), "Sprites/Settings/SoundOff");
    // Checked before any new sound is requested, which shows that the tap itself switched the
    // sources off.
    for (const char* channel : {"Sound", "Loop", "Effect"})
        EXPECT_FALSE(s.Channel(channel).IsEnabled()) << channel;
    // Drops what was recorded while opening the panel and tapping, leaving only the two requests
    // below to be counted.
    s.game.Audio().ClearRecords();
    s.Audio().PlayCommonSound(Game::SoundType::Button, 1);
    s.Audio().PlayDragSound(Engine::AssetDatabase::Current().LoadAudioClip("Sounds/DoughPop"), 1,
                            Game::AudioType::Drag);
    s.game.Frames(1);
    EXPECT_EQ(s.Plays(), 0) << "common sounds and placing sounds are silent too";

    s.Tap("SoundRow");
    EXPECT_EQ(s.Setting(soundStatus), 0);
    EXPECT_EQ(s.Shown("SoundRow"), "Sprites/Settings/SoundOn");
    // The records were last cleared while sound was off, so a total of 1 also proves that neither
    // the silent requests nor the tap that switched sound on added a play.
    s.Audio().PlayCommonSound(Game::SoundType::Button, 1);
    s.game.Frames(1);
    EXPECT_EQ(s.Plays(), 1);
}

TEST(SettingPanel, MusicAndVibrationSwitchesActAtOnce) {
    Settings s;
    s.Open();
    // Without music running at the start, the check after the tap would pass even if the switch
    // did nothing.
    ASSERT_TRUE(s.Channel("Music").IsPlaying());
    s.Tap("MusicRow");
    EXPECT_EQ(s.Setting(musicStatus), 1);
    EXPECT_FALSE(s.Channel("Music").IsPlaying());
    EXPECT_EQ(s.Shown("MusicRow"), "Sprites/Settings/MusicOff");
    s.Tap("MusicRow");
    EXPECT_EQ(s.Setting(musicStatus), 0);
    EXPECT_TRUE(s.Channel("Music").IsPlaying());
    EXPECT_TRUE(s.Audio().MusicEnabled()) << "the sound manager follows, so a level's music may play";

    s.Tap("VibrationRow");
    EXPECT_EQ(s.Setting(vibrationStatus), 1);
    EXPECT_EQ(s.Shown("VibrationRow"), "Sprites/Settings/VibrationOff");
    // Forgets pulses recorded by earlier taps, so the list can only fill from the pulse requested
    // next.
    s.game.Device().vibrations.clear();
    Game::ServiceLocator::Services().Vibration().playVibration();
    EXPECT_TRUE(s.game.Device().vibrations.empty());

    s.game.Tap(s.ScreenOf(std::string(PanelPath) + "/PrivacyButton"));
    s.game.Frames(1);
    // Compares the whole list, so a second opening or one caused by an earlier tap would fail as
    // well.
    EXPECT_EQ(s.game.Device().openedUrls, std::vector<std::string>{"https://example.com/privacy-policy"});
}

// Music off when the play scene loaded: the sound manager switched the music channel's source off.
// Switching music on in the settings must make it sound at once, not only after the next load.
TEST(SettingPanel, MusicSwitchedOnAfterALoadWithMusicOffSoundsAtOnce) {
    // The preset is in place when the scene loads, with 1 meaning off. Tapping music off in a
    // running scene would not go through the load that this case is about.
    Settings panel({{musicStatus, 1}});
    Settings& s = panel;
    ASSERT_FALSE(panel.Channel("Music").IsPlaying());
    panel.Open();
    panel.Tap("MusicRow");
    EXPECT_EQ(s.Setting(musicStatus), 0);
    EXPECT_TRUE(panel.Channel("Music").IsEnabled()) << "the channel's source is on again";
    EXPECT_TRUE(panel.Channel("Music").IsPlaying());
    EXPECT_TRUE(panel.Audio().MusicEnabled()) << "the sound manager follows the switch";
    s.game.Audio().ClearRecords();
    // Runs on for two frames to catch an update that would stop the music again after the tap had
    // started it.
    s.game.Frames(2);
    EXPECT_TRUE(panel.Channel("Music").IsPlaying()) << "and keeps sounding";
}

TEST(SettingPanel, EverySwitchReachesStorageAtOnce) {
    struct Case {
        const char* row;
        const char* key;
    };
    for (const Case c : {Case{"SoundRow", soundStatus}, Case{"MusicRow", musicStatus},
                         Case{"VibrationRow", vibrationStatus}}) {
        // A fresh scene for each row starts with its switch on, so the first tap must store 1 and
        // the second 0.
        Settings s;
        s.Open();
        // What a start after a crash would read: the file as it is once the writer has written what
        // the switch saved (within 100 ms; headless frames take no wall time, so the test waits for it).
        s.Tap(c.row);
        EXPECT_TRUE(s.game.Settings().WaitForWrites());
        // Reads through a second Engine::Settings opened on the data directory, not through the
        // running game's object, whose value could be right before the file is.
        EXPECT_EQ(Engine::Settings(s.game.DataDirectory()).GetInt(c.key), 1) << c.row << " off";
        s.Tap(c.row);
        EXPECT_TRUE(s.game.Settings().WaitForWrites());
        // The fallback of 7 tells a stored 0 from a missing key: a key that was never written
        // would give 7 and fail.
        EXPECT_EQ(Engine::Settings(s.game.DataDirectory()).GetInt(c.key, 7), 0) << c.row << " on again";
    }
}

TEST(SettingPanel, SwitchesSurviveAReload) {
    Settings s;
    s.Open();
    s.Tap("SoundRow");
    s.Tap("MusicRow");
    s.game.Tap(s.ScreenOf(std::string(PanelPath) + "/CloseButton"));
    s.game.Frames(1);
    EXPECT_FALSE(s.Active("Canvas/SettingsHolder"));

    Engine::SceneManager::LoadScene("GamePlay");
    s.game.Frames(3);
    EXPECT_FALSE(s.Audio().SoundEnabled());
    EXPECT_FALSE(s.Audio().MusicEnabled());
    EXPECT_FALSE(s.Channel("Music").IsPlaying());
    // The panel is opened again because the sprites must now come from the stored values, with no
    // tap in this scene to set them.
    s.Open();
    EXPECT_EQ(s.Shown("SoundRow"), "Sprites/Settings/SoundOff");
    EXPECT_EQ(s.Shown("MusicRow"), "Sprites/Settings/MusicOff");
}

}  // namespace
