// The apple pie's steps as a player plays them: each step's gesture and what the player sees when it is
// done.

#include "engine/render/SpriteRenderer.h"
#include "game/steps/Applepie/RollDough.h"
#include "tests/game/steps/Applepie/DishScene.h"

namespace Testing {

namespace {
// Scripts the apple pie level as an ordered list, each entry holding a description, a gesture and
// a check of what is then on screen. The dish test waits for a step to be reached, plays its
// gesture, waits until the level is in transition, runs two more frames and only then calls the
// check. Entries are matched to the level's steps by position, so their order and number must
// follow the level.
const std::string kApplePiePath = "ApplePie/Play/";

// Tells whether the object is active, which is separate from whether its renderer draws. Parts
// hidden by switching off their SpriteRenderer are therefore checked with IsEnabled instead.
bool ApplePieShown(DishScene& s, const std::string& path) {
    return s.Active(kApplePiePath + path);
}
}  // namespace

// The gestures and checks capture nothing and get the scene when called, so the list isn't tied to
// any one scene.
std::vector<DishStep> ApplePieSteps() {
    return {
        {"open the flour box (a plain tap on the lid)",
         [](DishScene& s) { s.Tap(kApplePiePath + "OpenFlourBox/FlourBox/Lid"); },
         [](DishScene& s) {
             // The lid is hidden through its renderer, and the flour on the spoon must be fully
             // opaque, so a fade that is still running fails.
             return ApplePieShown(s, "OpenFlourBox/FlourBox/Spoon") &&
                    s.Get<Engine::SpriteRenderer>(kApplePiePath + "OpenFlourBox/FlourBox/Spoon/FlourOnSpoon")
                            .color.a == 1 &&
                    !s.Get<Engine::SpriteRenderer>(kApplePiePath + "OpenFlourBox/FlourBox/Lid").IsEnabled();
         }},
        {"put the dough in the bowl",
         [](DishScene& s) {
             s.DragOnto(kApplePiePath + "DoughToBowl/Dough", kApplePiePath + "DoughToBowl/Bowl");
         },
         [](DishScene& s) {
             return ApplePieShown(s, "DoughToBowl/Bowl/DoughInBowl") &&
                    !s.Get<Engine::SpriteRenderer>(kApplePiePath + "DoughToBowl/Dough").IsEnabled();
         }},
        {"roll the dough (held until the clip's end)",
         [](DishScene& s) {
             s.Press(kApplePiePath + "RollTheDough/DoughBall");
             const auto& roll = s.Get<Game::RollDough>(kApplePiePath + "RollTheDough/DoughBall");
             // Keeps the pointer down until the component reports its animation complete, for at
             // most 10 s. The reference makes the condition read the live flag each time, and the
             // release must come after it because the gesture is a hold.
             s.Until([&roll] { return roll.isAnimationComplet; }, 10);
             s.Release();
         },
         [](DishScene& s) {
             const auto& roll = s.Get<Game::RollDough>(kApplePiePath + "RollTheDough/DoughBall");
             // Besides the nearly full bar, the dough must show its final sprite and the beater
             // must be back at exactly its BackValue on x.
             return s.Fill(kApplePiePath + "RollTheDough/FillCanvas/FillBar/Fill") > 0.99f &&
                    s.Get<Engine::SpriteRenderer>(kApplePiePath + "RollTheDough/DoughBall").sprite ==
                        roll.ToolShape &&
                    roll.Beater->LocalPosition().x == roll.BackValue;
         }},
        {"lay the pastry strips", [](DishScene& s) { s.Tap(kApplePiePath + "LayTheStrips/StripRoll"); },
         [](DishScene& s) {
             // All six strips have to be active; the first one missing fails the step.
             for (const char* strip : {"Strip1", "Strip2", "Strip3", "Strip4", "CrossStrip1", "CrossStrip2"})
                 if (!ApplePieShown(s, std::string("LayTheStrips/PieDish/StripAnimated/") + strip))
                     return false;
             return !s.Get<Engine::SpriteRenderer>(kApplePiePath + "LayTheStrips/StripRoll").IsEnabled();
         }},
        {"melt the cheese",
         [](DishScene& s) {
             s.DragOnto(kApplePiePath + "MeltTheCheese/CheesePan", kApplePiePath + "MeltTheCheese/CheeseEnd");
         },
         [](DishScene& s) {
             // The position check needs the pan to have moved on past x 15, so finding the cheese
             // melted is not enough.
             return ApplePieShown(s, "MeltTheCheese/PieDish/MeltingCheese") &&
                    !ApplePieShown(s, "MeltTheCheese/CheesePan/CheeseBlock") &&
                    s.Find(kApplePiePath + "MeltTheCheese/CheesePan").GetTransform().Position().x > 15;
         }},
        {"open the oven", [](DishScene& s) { s.Tap(kApplePiePath + "OpenTheOven/Oven/OvenDoor"); },
         [](DishScene& s) {
             return ApplePieShown(s, "OpenTheOven/Oven/OvenDoorOpen") &&
                    ApplePieShown(s, "OpenTheOven/Oven/OvenInside");
         }},
        {"bake the pie (one tap, the bar fills by itself)",
         [](DishScene& s) { s.Tap(kApplePiePath + "BakeThePie/StartButton"); },
         [](DishScene& s) {
             // The tap only starts the baking. The bar fills during the caller's wait for the
             // transition and must by then be at exactly 1, with the glow gone.
             return s.Fill(kApplePiePath + "BakeThePie/FillCanvas/FillBar/Fill") == 1 &&
                    !ApplePieShown(s, "BakeThePie/Oven/Glow");
         }},
        {"serve the pie", [](DishScene& s) { s.Tap(kApplePiePath + "ServeThePie/PieBowl"); },
         [](DishScene& s) {
             // The pie changes places: its copy on the plate is active and the one in the bowl is
             // not, while the bowl's front is hidden through its renderer.
             return ApplePieShown(s, "ServeThePie/Plate/ApplePieInPlate") &&
                    ApplePieShown(s, "ServeThePie/Plate/Fork") &&
                    ApplePieShown(s, "ServeThePie/Plate/Knife") &&
                    !ApplePieShown(s, "ServeThePie/PieBowl/ApplePieInBowl") &&
                    !s.Get<Engine::SpriteRenderer>(kApplePiePath + "ServeThePie/PieBowl/BowlFront")
                         .IsEnabled();
         }},
    };
}

}  // namespace Testing
