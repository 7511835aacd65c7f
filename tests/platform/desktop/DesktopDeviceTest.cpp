// The desktop's device services: the language from a locale, which addresses open and how (xdg-open
// with the address as its only argument, no shell), and keeping the screen on through SDL.

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>

#include <gtest/gtest.h>

#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/SdlLibraries.h"
#include "tests/platform/desktop/DesktopTesting.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDirectory.h"

namespace Platform {
namespace {

TEST(DesktopDevice, TheLanguageIsTheEnglishNameOfTheLocalesLanguage) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // The encoding and the @ modifier do not affect the result, and the territory matters here
    // only for Chinese, where CN and TW give different names. C, POSIX, an empty locale and an
    // unknown language all fall back to English.
    const std::vector<Case> cases = {
        {"en_US.UTF-8", "English"},
        {"fr_FR.UTF-8", "French"},
        {"de_DE", "German"},
        {"pt_BR.UTF-8", "Portuguese"},
        {"ja_JP.eucJP", "Japanese"},
        {"es", "Spanish"},
        {"sr_RS@latin", "Serbian"},
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_TW.UTF-8", "ChineseTraditional"},
        {"C", "English"},
        {"POSIX", "English"},
        {"", "English"},
        {"xx_YY", "English"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DesktopDevice::LanguageOfLocale(c.locale), c.language) << "LANG=" << c.locale;
}

// Runs with a PATH whose xdg-open writes its arguments, one a line, beside itself.
class FakeBrowser {
public:
    // Copies the old PATH before setenv changes it, since the pointer from getenv may not survive
    // that.
    FakeBrowser() : oldPath_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        const std::filesystem::path script = dir_.Path() / "xdg-open";
        // The arguments go to a .part file that is then renamed, so the waiting test never sees a
        // half-written opened.txt. The quoted "$@" keeps an argument with spaces whole. The
        // temporary stream closes at the end of the statement, before the script can be run.
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \""
                              << Opened().string() << ".part\"\nmv \"" << Opened().string() << ".part\" \""
                              << Opened().string() << "\"\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        // Placed first, the directory hides a real xdg-open. The old entries stay because the
        // script itself needs mv.
        setenv("PATH", (dir_.Path().string() + ":" + oldPath_).c_str(), 1);
    }
    // Runs before the members are destroyed, so PATH stops naming the directory before it is
    // removed.
    ~FakeBrowser() { setenv("PATH", oldPath_.c_str(), 1); }
    std::filesystem::path Opened() const { return dir_.Path() / "opened.txt"; }
    // The arguments of the one run, waited for (the process runs on its own).
    std::vector<std::string> Arguments(DesktopDevice& device) const {
        // Waits at most 500 times 10 ms, about five seconds. If the file never comes, the list is
        // empty and the caller's comparison fails.
        for (int i = 0; i < 500 && !std::filesystem::exists(Opened()); ++i) {
            device.ReapChildren();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::vector<std::string> lines;
        std::ifstream in(Opened());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

private:
    Testing::TempDirectory dir_;
    std::string oldPath_;
};

TEST(DesktopDevice, OpenUrlHandsOnlyWebAddressesToXdgOpenAsItsOneArgument) {
    Testing::LogCapture log;
    FakeBrowser browser;
    DesktopDevice device;
    // Covers other schemes, a web address with no host, and a space or line break inside an
    // otherwise good address.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "mailto:someone@example.com",
                                "http://", "https://example.com/a b", "https://example.com/\nrm"})
        EXPECT_FALSE(device.OpenUrl(refused)) << refused;
    EXPECT_FALSE(std::filesystem::exists(browser.Opened())) << "nothing was started for a refused address";

    // A shell would split this at & and ; and run the $(...) part, so getting it back unchanged
    // shows that none was involved.
    const std::string url = "https://example.com/store?id=1&ref=$(touch${IFS}x);'quoted'";
    ASSERT_TRUE(device.OpenUrl(url));
    EXPECT_EQ(browser.Arguments(device), std::vector<std::string>{url}) << "one argument, exactly as given";
}

TEST(DesktopDevice, KeepScreenOnHoldsOffTheScreenSaver) {
    // Must come before SDL opens, as it reads the driver names when it starts.
    Testing::UseDummyDrivers();
    SdlLibraries sdl;
    std::string problem;
    ASSERT_TRUE(sdl.Open(SDL_INIT_VIDEO, problem)) << problem;
    DesktopDevice device;
    device.SetKeepScreenOn(true);
    // The sense is reversed: keeping the screen on means the screen saver is disabled.
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    device.SetKeepScreenOn(false);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

}  // namespace
}  // namespace Platform
