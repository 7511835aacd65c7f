// "cooking-game screenshot" and the desktop mode without a display, run as a tester runs them.

#include <algorithm>
#include <filesystem>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include "tests/platform/desktop/DesktopTesting.h"
#include "tests/support/GameCommand.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/TestGame.h"

namespace {

using Result = Testing::GameCommand::Result;

// Takes the environment first, while GameCommand::Run takes it last; both are plain strings, so
// swapped arguments would still compile.
Result RunGame(const std::string& environment, const std::string& args) {
    return Testing::GameCommand::Run(COOKING_GAME_EXE, args, environment);
}

// Throws if the directory does not exist, so a run that deleted it fails the test instead of
// passing for one that left it empty.
bool IsEmpty(const std::filesystem::path& dir) {
    return std::filesystem::is_empty(dir);
}

TEST(ScreenshotCommand, WritesThePictureOfTheSceneWithoutADisplayOrThePlayersDataDirectory) {
    // Three separate directories, so that the picture written to `out` cannot disturb the checks
    // that the other two stay empty.
    Testing::TempDirectory out, home, temp;
    const std::filesystem::path png = out.Path() / "shot.png";
    // No display, and the player's data directory and the temporary directory under watch.
    const std::string environment =
        "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER HOME=" + home.Path().string() +
        " XDG_DATA_HOME=" + (home.Path() / "data").string() + " TMPDIR=" + temp.Path().string();
    const Result r = RunGame(environment, "screenshot --assets " + Testing::TestGame::TestData().string() +
                                              " --scene DesktopShot --out " + png.string());
    // Stops here on failure, since the checks below need the written picture; the command's own
    // output explains the failure.
    ASSERT_EQ(r.code, 0) << r.out;
    // XDG_DATA_HOME lies inside this directory, so one check covers both places.
    EXPECT_TRUE(IsEmpty(home.Path())) << "the player's data directory is never written";
    EXPECT_TRUE(IsEmpty(temp.Path())) << "the run's own data directory is removed";

    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Gives the pixels one known layout, whatever format IMG_Load chose for the PNG.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    // The conversion made a new surface, so the loaded one can go now; freeing it before the next
    // assertion keeps it from leaking if that fails.
    SDL_FreeSurface(loaded);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 720);
    EXPECT_EQ(picture->h, 1280);
    EXPECT_EQ(Testing::PixelOf(*picture, 700, 20), Testing::RgbOf(0x203040)) << "the camera's background";
    EXPECT_TRUE(Testing::PixelOf(*picture, 100, 160).Near(Testing::RgbOf(0x33cc66)))
        << "the placeholder sprite";
    SDL_FreeSurface(picture);
}

TEST(ScreenshotCommand, ALevelIsShownOrItsAbsenceReported) {
    Testing::TempDirectory out;
    const std::string overlay = " --assets " + (Testing::TestGame::TestData() / "GameCore").string();
    const Result shown =
        RunGame("", "screenshot --level 1" + overlay + " --out " + (out.Path() / "one.png").string());
    EXPECT_EQ(shown.code, 0) << shown.out;
    EXPECT_TRUE(std::filesystem::is_regular_file(out.Path() / "one.png")) << shown.out;
    // Level 6 plays template 7, which this data cannot load.
    const std::string unloadable =
        " --assets " + (Testing::TestGame::TestData() / "UnloadableLevel").string();
    const Result missing =
        RunGame("", "screenshot --level 6" + unloadable + " --out " + (out.Path() / "six.png").string());
    // Failure has to show in three ways: the exit code, a message naming the level that could not
    // be loaded, and no file left at the output path.
    EXPECT_EQ(missing.code, 1) << missing.out;
    EXPECT_NE(missing.out.find("Levels/Level7"), std::string::npos) << missing.out;
    EXPECT_FALSE(std::filesystem::exists(out.Path() / "six.png")) << "no picture";
}

TEST(ScreenshotCommand, AStepIsShownAfterTheStepsBeforeItArePlayedOrItsAbsenceReported) {
    Testing::TempDirectory out;
    const std::string level = " --level 1 --assets " + (Testing::TestGame::TestData() / "GameCore").string();
    // Both runs pass the same --after, so the difference between their game times comes from the
    // step they wait for.
    const Result first = RunGame(
        "", "screenshot" + level + " --step 1 --after 0 --out " + (out.Path() / "first.png").string());
    const Result second = RunGame(
        "", "screenshot" + level + " --step 2 --after 0 --out " + (out.Path() / "second.png").string());
    ASSERT_EQ(first.code, 0) << first.out;
    ASSERT_EQ(second.code, 0) << second.out;
    EXPECT_TRUE(std::filesystem::is_regular_file(out.Path() / "second.png")) << second.out;
    // The picture is taken once step 2 has come in, which takes the first step's play and its transition.
    auto seconds = [](const std::string& log) {
        // Reads the number between the last "(" before this phrase and the phrase itself: from
        // "(1.5 s of game time" std::stod takes 1.5 and stops at the space.
        const size_t at = log.find(" s of game time");
        // When the phrase is missing, `at` is npos and this searches from the end of the log; the
        // next line tests `at` first, so the result is then -1 whatever is found here.
        const size_t open = log.rfind('(', at);
        return at == std::string::npos || open == std::string::npos ? -1.0 : std::stod(log.substr(open + 1));
    };
    // If neither log gives a time, both are -1 and the comparison is -1 > -0.6, which fails as it
    // should.
    EXPECT_GT(seconds(second.out), seconds(first.out) + 0.4) << first.out << second.out;

    // A step number beyond the level's last must be refused with a message that repeats the
    // number, and without writing a picture.
    const Result beyond =
        RunGame("", "screenshot" + level + " --step 40 --out " + (out.Path() / "no.png").string());
    EXPECT_EQ(beyond.code, 1) << beyond.out;
    EXPECT_NE(beyond.out.find("not 40"), std::string::npos) << beyond.out;
    EXPECT_FALSE(std::filesystem::exists(out.Path() / "no.png"));
}

TEST(DesktopPlay, WithoutADisplayItSaysSoInOneLineAndSuggestsHeadless) {
    Testing::TempDirectory data;
    const Result r =
        RunGame("-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "--data-dir " + data.Path().string());
    EXPECT_NE(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("--headless"), std::string::npos) << r.out;
    // Counts line ends in the whole output, so any further line, from the game or a library, fails
    // the test.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
}

}  // namespace
