#pragma once
// RendererChoice: which of SDL's renderers the window draws with. A GPU driver gets the accelerated
// renderer. Where OpenGL would itself be a software rasterizer (Mesa's llvmpipe, softpipe or swrast on
// a machine without a GPU driver) SDL's own software renderer is used instead: it draws the same
// picture with a fraction of the memory (no LLVM, no GL stack) and of the CPU time per frame, and the
// window opens faster. The decision is made without loading OpenGL where it can be: no render node
// under /dev/dri means no GPU. SDL's SDL_RENDER_DRIVER still forces either renderer.

#include <filesystem>
#include <string_view>

namespace Platform {

class RendererChoice {
public:
    enum class Start {
        SdlDecides,   // SDL_RENDER_DRIVER names the renderer: SDL picks it
        Software,     // no GPU to draw with: SDL's software renderer, OpenGL never loaded
        Accelerated,  // a render node exists: try the accelerated renderer, then look at its driver
    };

    // `renderDriver` is the value of SDL_RENDER_DRIVER (null or empty when not set); `dri` is where the
    // kernel lists its render nodes (renderD128, ...).
    static Start First(const char* renderDriver, const std::filesystem::path& dri = "/dev/dri");
    // True when an OpenGL renderer string (GL_RENDERER) names a software rasterizer.
    static bool IsSoftwareRasterizer(std::string_view glRenderer);
};

}  // namespace Platform
