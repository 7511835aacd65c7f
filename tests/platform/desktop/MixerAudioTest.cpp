// Sound through SDL2_mixer under the dummy audio driver: the engine's voices reach mixer channels with
// their volume, stop with their sources, and a clip that cannot be read stays silent and is reported
// once.

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "platform/desktop/DesktopFrontEnd.h"
#include "tests/platform/desktop/DesktopTesting.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/TestGame.h"

namespace Platform {
namespace {

// Appends the low byte first, the order RIFF files use on every platform: 0x3039 becomes the bytes
// 39 30.
void Put16(std::string& out, uint16_t v) {
    out.append({static_cast<char>(v & 0xff), static_cast<char>(v >> 8)});
}
// The low half goes first, so with Put16 the whole number is little-endian: 22050 (0x5622) becomes
// 22 56 00 00.
void Put32(std::string& out, uint32_t v) {
    Put16(out, static_cast<uint16_t>(v & 0xffff));
    Put16(out, static_cast<uint16_t>(v >> 16));
}

// A mono 16-bit WAV of `samples` at 22050 Hz; `format` 1 is PCM, anything else no decoder knows.
std::string Wav(uint16_t format, int samples) {
    std::string data;
    for (int i = 0; i < samples; ++i)
        Put16(data, static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.06))));
    std::string wav = "RIFF";
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the fmt chunk, 8 of the data
    // chunk's header, then the samples. 4410 samples are 8820 bytes, so 8856 is written.
    Put32(wav, static_cast<uint32_t>(36 + data.size()));
    wav += "WAVEfmt ";
    Put32(wav, 16);
    Put16(wav, format);
    Put16(wav, 1);
    Put32(wav, 22050);
    // Bytes per second: the sample rate times the 2 bytes of one mono 16-bit sample.
    Put32(wav, 22050 * 2);
    Put16(wav, 2);
    Put16(wav, 16);
    wav += "data";
    Put32(wav, static_cast<uint32_t>(data.size()));
    return wav + data;
}

// Returns the lowest channel that is playing, or -1 when all are silent. Mix_AllocateChannels(-1)
// only asks for the number of channels and changes none.
int PlayingChannel() {
    for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
        if (Mix_Playing(c)) return c;
    return -1;
}

TEST(MixerAudio, VoicesPlayOnChannelsUntilTheirSourcesStopAndABrokenClipIsReportedOnce) {
    Testing::UseDummyDrivers();
    Testing::TempDirectory sounds;
    std::filesystem::create_directories(sounds.Path() / "Sounds");
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // game reads it. 4410 samples last 0.2 s.
    std::ofstream(sounds.Path() / "Sounds" / "DesktopTone.wav", std::ios::binary) << Wav(1, 4410);
    // Differs from the tone only in its format tag, so nothing but the unknown format can make it
    // fail.
    std::ofstream(sounds.Path() / "Sounds" / "DesktopBroken.wav", std::ios::binary) << Wav(0x3039, 4410);

    // Declared before the front end, so that it is already listening when the clips are loaded.
    Testing::LogCapture log;
    DesktopOptions o;
    o.assetRoots = {sounds.Path(), Testing::TestGame::TestData()};
    o.windowHeight = 640;
    DesktopFrontEnd game(o);
    std::string problem;
    ASSERT_TRUE(game.Open(problem)) << problem;
    ASSERT_TRUE(game.Audio().IsOpen()) << "the dummy driver is a device";
    ASSERT_TRUE(game.Start("DesktopSound"));
    game.Frame(0.01);

    const int channel = PlayingChannel();
    ASSERT_GE(channel, 0) << "the looping tone plays";
    // A volume of -1 reads the channel's volume without setting it; half of MIX_MAX_VOLUME (128)
    // is 64.
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2) << "at the source's volume";

    Engine::SceneObject* broken = game.GetRuntime().GetWorld().Find("Broken");
    ASSERT_NE(broken, nullptr);
    // Each round switches the source on for one frame and off for one, so the broken clip is
    // started twice.
    for (int i = 0; i < 2; ++i) {
        broken->SetActive(true);
        game.Frame(0.01);
        broken->SetActive(false);
        game.Frame(0.01);
    }
    int reports = 0;
    for (const std::string& line : log.Lines())
        reports += line.find("Sounds/DesktopBroken") != std::string::npos;
    EXPECT_EQ(reports, 1) << "played twice, reported once";
    EXPECT_EQ(PlayingChannel(), channel) << "only the tone sounds";

    game.GetRuntime().GetWorld().Find("Tone")->SetActive(false);
    game.Frame(0.01);
    EXPECT_EQ(PlayingChannel(), -1) << "the disabled source stopped its voice";
}

}  // namespace
}  // namespace Platform
