/*
 * Holds the shared counter and hooks its reset into the level start.
 */
#include "game/steps/Tokoyami/Itemcount.h"

#include "game/core/LevelStartResets.h"

namespace Game {

int Itemcount::Count = 0;

namespace {
// The comma expression lets the Add call run during static initialisation.
const bool kItemcountResetsAtLevelStart = (LevelStartResets::Add(&Itemcount::Reset), true);
}

}  // namespace Game
