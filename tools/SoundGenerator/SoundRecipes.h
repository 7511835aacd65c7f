#pragma once
// SoundRecipes: the recipe of every placeholder sound in assets/Sounds, one per clip in clips.json.

#include <string_view>
#include <vector>

#include "tools/SoundGenerator/SoundRecipe.h"

namespace Tools {

class SoundRecipes {
public:
    static const std::vector<SoundRecipe>& All();
    // Null when no recipe has this name.
    static const SoundRecipe* Find(std::string_view name);
};

}  // namespace Tools
