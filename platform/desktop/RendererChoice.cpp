/*
 * Decides in two steps whether drawing goes to a GPU: First judges from the driver setting and the
 * device directory before any OpenGL exists, and IsSoftwareRasterizer judges a renderer string
 * once there is one.
 */
#include "platform/desktop/RendererChoice.h"

#include <string>
#include <system_error>

namespace Platform {

RendererChoice::Start RendererChoice::First(const char* renderDriver, const std::filesystem::path& dri) {
    if (renderDriver && *renderDriver) return Start::SdlDecides;
    std::error_code ec;
    // A missing or unreadable directory sets ec, so the loop ends at once and the answer is
    // Software.
    for (auto it = std::filesystem::directory_iterator(dri, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        if (it->path().filename().native().starts_with("renderD")) return Start::Accelerated;
    return Start::Software;
}

bool RendererChoice::IsSoftwareRasterizer(std::string_view glRenderer) {
    std::string lower(glRenderer);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    for (std::string_view name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (lower.find(name) != std::string::npos) return true;
    return false;
}

}  // namespace Platform
