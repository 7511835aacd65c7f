// make-sprites: draws the game's pictures from their SVG sources under assets/Art (see
// assets/Art/README.md). Run by hand after a source changes; the pictures are committed.

#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "tools/SpriteGenerator/SpriteGenerator.h"

int main(int argc, char** argv) {
    CLI::App app{"make-sprites: the game's pictures from their vector sources"};
    std::string assets = "assets";
    std::string only;
    app.add_option("--assets", assets, "the assets folder that holds Art/ (default: assets)");
    app.add_option("--only", only,
                   "only the sources whose resource path starts with this, e.g. Sprites/ApplePie");
    CLI11_PARSE(app, argc, argv);

    Tools::SpriteGenerator generator(assets);
    std::string problem;
    if (!generator.WriteAll(only, std::cout, problem)) {
        std::cerr << "make-sprites: " << problem << "\n";
        return 1;
    }
    return 0;
}
