#pragma once
// The burger's gestures that its tests share with its step table.

#include <string>

namespace Testing {

class DishScene;

inline const std::string kBurgerPath = "Burger/Play/";

// Presses the grinder's handle and drags in circles around its pivot until it is done or `seconds`
// of game time have passed.
void TurnHandle(DishScene& s, double seconds);
// Drags the oil bottle over the pan and waits for the pour to end.
void PourOil(DishScene& s);
// Patty `n` (1..3): into the pan, turned with its spoon, onto the plate.
void FryPatty(DishScene& s, int n);

}  // namespace Testing
