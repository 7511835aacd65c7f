// The burger's steps as a player plays them: each step's gestures and what the player sees when it is
// done.

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/steps/BurgerMaker/BtnsPlayAbles.h"
#include "game/steps/BurgerMaker/Hendel.h"
#include "tests/game/steps/Applepie/DishScene.h"
#include "tests/game/steps/BurgerMaker/BurgerScene.h"

namespace Testing {

namespace {
// Active is false for a path that names no object, so a negated check also holds for a misspelt
// path; keep the names exact.
bool BurgerShown(DishScene& s, const std::string& path) {
    return s.Active(kBurgerPath + path);
}
}  // namespace

// Ends when the script clears canDrag or the time runs out, whichever is first, and releases in
// both cases. A short time therefore leaves the grinding partly done, and a later call goes on
// with it.
void TurnHandle(DishScene& s, double seconds) {
    const std::string handle = kBurgerPath + "GrindTheMeat/Handle";
    const Engine::Vector3 pivot = s.Find(handle).GetTransform().Position();
    s.Press(handle);
    const auto& hendel = s.Get<Game::Hendel>(handle);
    const double end = Engine::Time::TimeSinceStart() + seconds;
    for (int frame = 0; hendel.canDrag && Engine::Time::TimeSinceStart() < end; ++frame) {
        // 0.2 radians a frame makes a full turn in about 31 frames. Frame 0 is 1.5 units right of
        // the pivot, frame 8 (1.6 radians) almost straight above it.
        const float a = static_cast<float>(frame) * 0.2f;
        s.game.Move(s.game.ToScreen(pivot + Engine::Vector3{std::cos(a) * 1.5f, std::sin(a) * 1.5f, 0}));
        s.game.Frames(1);
    }
    s.Release();
}

// Needs the stove lit and the bottle's collider on. The wait matters to the caller: the next raw
// patty can be dragged only once the pour has switched its collider on.
void PourOil(DishScene& s) {
    s.DragOnto(kBurgerPath + "FryThePatties/OilBottle", kBurgerPath + "FryThePatties/PanSlot");
    s.game.Seconds(4.8);  // the pour, then the tray patty's hop
}

// Call it after the pour for the same patty. The gestures run only their own few frames, so the
// waits between them give the game time to bring up the object that the next gesture uses.
void FryPatty(DishScene& s, int n) {
    const std::string fry = kBurgerPath + "FryThePatties/";
    const std::string k = std::to_string(n);
    s.DragOnto(fry + "RawPatty" + k, fry + "PanSlot");
    s.game.Seconds(5.6);
    s.Tap(fry + "SpoonSpot" + k + "/Spoon");
    s.game.Seconds(6);  // the turn, then the fried patty's hop
    s.DragOnto(fry + "FriedPatty" + k, fry + "Plate/PlateSlot");
    s.game.Seconds(0.8);
}

// The position in this list is the level's step index, which PlayUpTo passes to ReachStep, so the
// order must match the level's. A play may return before its last part is reported, because
// PlayUpTo then waits up to 15 s for the transition.
std::vector<DishStep> BurgerSteps() {
    return {
        {"grind the meat (open the lid, drop the meat in, close it, turn the handle)",
         [](DishScene& s) {
             const std::string grind = kBurgerPath + "GrindTheMeat/";
             s.Tap(grind + "Lid");
             s.game.Seconds(1.3);
             // The pieces may go in in any order, but all three are needed: the last one makes the
             // open lid tappable.
             for (int k = 1; k <= 3; ++k) {
                 s.Tap(grind + "Meat" + std::to_string(k));
                 s.game.Seconds(0.2);
             }
             s.Tap(grind + "OpenLid");
             s.game.Seconds(0.3);
             // The 10 s are only an upper limit; turning stops as soon as the bar is full and the
             // handle lets go.
             TurnHandle(s, 10);
         },
         [](DishScene& s) {
             // The closed lid is checked by its renderer, since an object can be active while its
             // renderer is off.
             return BurgerShown(s, "GrindTheMeat/Mince") && !BurgerShown(s, "GrindTheMeat/OpenLid") &&
                    !BurgerShown(s, "GrindTheMeat/MeatIn1") &&
                    s.Get<Engine::SpriteRenderer>(kBurgerPath + "GrindTheMeat/Lid").IsEnabled();
         }},
        {"season the meat (salt, pepper, onion, then the beater)",
         [](DishScene& s) {
             const std::string season = kBurgerPath + "SeasonTheMeat/";
             s.DragOnto(season + "Salt", season + "BowlSlot");
             s.game.Seconds(2.6);
             s.DragOnto(season + "Pepper", season + "BowlSlot");
             s.game.Seconds(3.6);
             // With the seasoning count starting at 0, the onion's bowl appears only after the
             // second shaker, so salt and pepper have to come first.
             s.DragOnto(season + "OnionBowl/Onion", season + "BowlSlot");
             s.game.Seconds(2.6);
             s.DragOnto(season + "Beater", season + "BowlSlot");
         },
         [](DishScene& s) {
             return BurgerShown(s, "SeasonTheMeat/SaltInBowl") &&
                    BurgerShown(s, "SeasonTheMeat/PepperInBowl") &&
                    BurgerShown(s, "SeasonTheMeat/OnionInBowl") && BurgerShown(s, "SeasonTheMeat/Beating") &&
                    !BurgerShown(s, "SeasonTheMeat/MinceInBowl");
         }},
        {"shape the patties (choose a shape, then press and plate three portions)",
         [](DishScene& s) {
             const std::string shape = kBurgerPath + "ShapeThePatties/";
             s.Tap(shape + "ShapeCanvas/ShapePanel/ShapeHeart");
             s.game.Seconds(0.6);
             // The next button is not there until a shape has been chosen, hence the tap on the
             // heart and the wait before this.
             s.Tap(shape + "ShapeCanvas/NextButton");
             for (int k = 1; k <= 3; ++k) {
                 const std::string n = std::to_string(k);
                 // Waiting at the top of the pass covers both cases: after the next button for the
                 // first portion, and after the previous patty's plating for the others.
                 s.game.Seconds(1.05);
                 s.Tap(shape + "Portion" + n);
                 s.game.Seconds(0.1);
                 s.Tap(shape + "BoardMeat" + n);
                 s.game.Seconds(1.0);
                 s.DragOnto(shape + "ReadyPatty" + n, shape + "Plate/PlateSlot");
             }
         },
         [](DishScene& s) {
             const std::string shape = kBurgerPath + "ShapeThePatties/";
             const auto& picker = s.Get<Game::BtnsPlayAbles>(shape + "ShapePicker");
             // The heart is choice 2, and entry 1 of its sprites is the plated patty. Sprites are
             // compared by pointer, so each patty must use the picker's own sprite object.
             for (int k = 1; k <= 3; ++k)
                 if (!BurgerShown(s, "ShapeThePatties/Plate/PattyOnPlate" + std::to_string(k)) ||
                     s.Get<Engine::SpriteRenderer>(shape + "Plate/PattyOnPlate" + std::to_string(k)).sprite !=
                         picker.shapes[2].WorkingObjShap[1])
                     return false;
             return picker.IsChosen() && !BurgerShown(s, "ShapeThePatties/ShapeCanvas/ShapePanel");
         }},
        {"fry the patties (stove, then oil, patty, turn and plate, three times)",
         [](DishScene& s) {
             s.game.Seconds(1.1);
             s.Tap(kBurgerPath + "FryThePatties/KnobOff");
             s.game.Seconds(1.1);
             // Each patty needs its own pour, and the bottle stays off until the previous patty is
             // on the plate, so the two calls must alternate. One round waits 17.2 s (4.8 + 5.6 +
             // 6 + 0.8) plus the gestures' frames.
             for (int k = 1; k <= 3; ++k) {
                 PourOil(s);
                 FryPatty(s, k);
             }
         },
         [](DishScene& s) {
             for (int k = 1; k <= 3; ++k)
                 if (!BurgerShown(s, "FryThePatties/Plate/FriedOnPlate" + std::to_string(k))) return false;
             return BurgerShown(s, "FryThePatties/Fire") && BurgerShown(s, "FryThePatties/KnobOn") &&
                    !BurgerShown(s, "FryThePatties/KnobOff");
         }},
        {"cut the toppings (a tap on each)",
         [](DishScene& s) {
             for (const char* topping : {"Tomato", "Lettuce", "Cheese"}) {
                 s.Tap(kBurgerPath + "CutTheToppings/" + topping);
                 s.game.Seconds(0.3);
             }
         },
         [](DishScene& s) {
             // A cut topping is recognised by its sprite, not by being shown: Tomato must end with
             // the sprite "Sprites/Burger/Tomato".
             for (const char* topping : {"Tomato", "Lettuce", "Cheese"})
                 if (s.Get<Engine::SpriteRenderer>(kBurgerPath + "CutTheToppings/" + topping)
                         .sprite->Path() != "Sprites/Burger/" + std::string(topping))
                     return false;
             return true;
         }},
        {"build the burger (each layer onto the stack)",
         [](DishScene& s) {
             for (const char* layer : {"Patty", "Cheese", "Lettuce", "Tomato", "TopBun"}) {
                 s.game.Seconds(1.05);
                 // Each layer has its own target, for example Patty onto StackPatty. Finding the
                 // target's position needs only that the object exists, while the check below also
                 // needs it active.
                 s.DragOnto(kBurgerPath + "BuildTheBurger/" + layer,
                            kBurgerPath + "BuildTheBurger/Stack" + std::string(layer));
             }
         },
         [](DishScene& s) {
             for (const char* layer : {"Patty", "Cheese", "Lettuce", "Tomato", "TopBun"})
                 if (!BurgerShown(s, "BuildTheBurger/Stack" + std::string(layer))) return false;
             return true;
         }},
    };
}

}  // namespace Testing
