/*
 * Answers the engine's device questions from the environment and the system, and carries out its
 * requests with SDL and xdg-open. The language is read once at construction, whereas the
 * connection can be changed by the front end at any time. Each opened address leaves a child
 * process whose id is kept until ReapChildren finds it finished, so that call has to be repeated,
 * as OpenUrl and the destructor do.
 */
#include "platform/desktop/DesktopDevice.h"

#include <cstdlib>

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/log/Log.h"

// POSIX leaves this declaration to the program; it hands the child the same environment as the
// game.
extern char** environ;

namespace Platform {
namespace {

struct LanguageName {
    const char* code;
    const char* name;
};

// ISO 639-1 codes and the names the game's language settings use.
constexpr LanguageName kLanguages[] = {
    {"af", "Afrikaans"}, {"ar", "Arabic"},    {"be", "Belarusian"}, {"bg", "Bulgarian"}, {"ca", "Catalan"},
    {"cs", "Czech"},     {"da", "Danish"},    {"de", "German"},     {"el", "Greek"},     {"en", "English"},
    {"es", "Spanish"},   {"et", "Estonian"},  {"eu", "Basque"},     {"fi", "Finnish"},   {"fo", "Faroese"},
    {"fr", "French"},    {"he", "Hebrew"},    {"hi", "Hindi"},      {"hu", "Hungarian"}, {"id", "Indonesian"},
    {"is", "Icelandic"}, {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},    {"lt", "Lithuanian"},
    {"lv", "Latvian"},   {"ms", "Malay"},     {"nb", "Norwegian"},  {"nl", "Dutch"},     {"nn", "Norwegian"},
    {"no", "Norwegian"}, {"pl", "Polish"},    {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},
    {"sk", "Slovak"},    {"sl", "Slovenian"}, {"sr", "Serbian"},    {"sv", "Swedish"},   {"th", "Thai"},
    {"tr", "Turkish"},   {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

}  // namespace

DesktopDevice::DesktopDevice() {
    const char* lang = std::getenv("LANG");
    language_ = LanguageOfLocale(lang ? lang : "");
}

DesktopDevice::~DesktopDevice() {
    ReapChildren();
}

std::string DesktopDevice::LanguageOfLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const size_t end = locale.find_first_of("_.@");
    // With no separator, end is npos and substr takes the whole text, so "fr" works like
    // "fr_FR.UTF-8".
    const std::string_view code = locale.substr(0, end);
    const std::string_view territory =
        end != std::string_view::npos && locale[end] == '_' ? locale.substr(end + 1, 2) : std::string_view();
    // Chinese is settled before the table because its script depends on the territory:
    // "zh_TW.UTF-8" gives ChineseTraditional, "zh_CN" and a bare "zh" give ChineseSimplified.
    if (code == "zh")
        return territory == "TW" || territory == "HK" || territory == "MO" ? "ChineseTraditional"
                                                                           : "ChineseSimplified";
    // The code must match in full: "pt_BR.UTF-8" is cut to "pt" and gives Portuguese, while "C" or
    // a three-letter code falls through to English.
    for (const LanguageName& l : kLanguages)
        if (code == l.code) return l.name;
    return "English";
}

bool DesktopDevice::IsOpenableUrl(std::string_view url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) return false;
    const size_t scheme = url.find("://") + 3;
    if (url.size() <= scheme) return false;
    // The cast keeps bytes above 0x7f, as in UTF-8 text, from turning negative and being taken for
    // control characters.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    return true;
}

int DesktopDevice::SystemMemoryMegabytes() const {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened before multiplying so the byte count fits even where long has 32 bits: 2097152 pages
    // of 4096 bytes give 8192. An unknown figure was returned as 0 above.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

bool DesktopDevice::OpenUrl(const std::string& url) {
    ReapChildren();
    if (!IsOpenableUrl(url)) {
        Engine::Log::Warning("open url refused (only http and https addresses open): {}", url);
        return false;
    }
    // The address is xdg-open's only argument; no shell ever sees it.
    std::string program = "xdg-open";
    // argv wants writable characters, hence the copies of the program name and the address.
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself rather than setting errno. Success means only
    // that the process was started, not that a page opened.
    const int error = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (error != 0) {
        Engine::Log::Error("open url: cannot start xdg-open ({})", error);
        return false;
    }
    children_.push_back(pid);
    Engine::Log::Info("open url: {}", url);
    return true;
}

void DesktopDevice::ReapChildren() {
    // WNOHANG makes waitpid return at once: 0 means still running and the id stays; the child's id
    // (finished) or -1 (nothing to wait for) removes it.
    std::erase_if(children_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

void DesktopDevice::SetKeepScreenOn(bool keepOn) {
    keepScreenOn_ = keepOn;
    // Without SDL's video part there is no screen saver to control, so the wish is only
    // remembered.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (keepOn)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void DesktopDevice::Vibrate(int milliseconds) {
    vibration_.Pulse(milliseconds);
    Engine::Log::Info("vibrate {} ms", milliseconds);
}

void DesktopDevice::CancelVibration() {
    vibration_.Cancel();
    Engine::Log::Info("vibration cancelled");
}

void DesktopDevice::SetOnline(bool online) {
    reachability_ = online ? Engine::NetworkReachability::ReachableViaLocalArea
                           : Engine::NetworkReachability::NotReachable;
    Engine::Log::Info("device: {}", online ? "online" : "offline");
}

}  // namespace Platform
