// Which renderer the window starts with, and which OpenGL drivers count as software rasterizers.

#include <fstream>

#include <gtest/gtest.h>

#include "platform/desktop/RendererChoice.h"
#include "tests/support/TempDirectory.h"

namespace Platform {
namespace {

TEST(RendererChoice, SdlRenderDriverDecidesElseARenderNodeMeansAGpu) {
    // Temporary directories take the place of /dev/dri, so the result does not depend on the GPU
    // of the machine running the test.
    Testing::TempDirectory withNode, withoutNode;
    std::ofstream(withNode.Path() / "renderD128") << "";
    std::ofstream(withoutNode.Path() / "card0") << "";  // a display controller is no render node
    struct Case {
        const char* what;
        const char* renderDriver;
        std::filesystem::path dri;
        RendererChoice::Start want;
    };
    // The two forced rows each name a driver that goes against what their directory alone would
    // give: "software" is paired with a render node, "opengl" with none. Both must still leave the
    // choice to SDL, which shows that the directory is looked at only when no driver is named.
    const Case cases[] = {
        {"no GPU", nullptr, withoutNode.Path(), RendererChoice::Start::Software},
        {"no /dev/dri at all", "", withoutNode.Path() / "missing", RendererChoice::Start::Software},
        {"a render node", nullptr, withNode.Path(), RendererChoice::Start::Accelerated},
        {"forced to OpenGL without a GPU", "opengl", withoutNode.Path(), RendererChoice::Start::SdlDecides},
        {"forced to software with a GPU", "software", withNode.Path(), RendererChoice::Start::SdlDecides},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RendererChoice::First(c.renderDriver, c.dri), c.want) << c.what;
}

TEST(RendererChoice, MesasSoftwareRasterizersAreRecognisedAndGpuDriversAreNot) {
    struct Case {
        const char* glRenderer;
        bool software;
    };
    // The AMD row mentions LLVM just as the llvmpipe row does, so a match on "LLVM" alone would
    // wrongly count a GPU driver as software.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa X11 swrast", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
        {"NVIDIA GeForce GTX 1660/PCIe/SSE2", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RendererChoice::IsSoftwareRasterizer(c.glRenderer), c.software) << c.glRenderer;
}

}  // namespace
}  // namespace Platform
