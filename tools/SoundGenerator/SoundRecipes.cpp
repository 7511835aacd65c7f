// The placeholder sounds. Each recipe fits its clip's name and length (clips.json); music is the
// length of its tune, which loops.

#include "tools/SoundGenerator/SoundRecipes.h"

namespace Tools {
namespace {

using enum Wave;
using enum Shape;

// Waltz time at 150 beats a minute: 8 bars of 3 beats, 400 ms each.
constexpr int kBeatMs = 400;

// One tone a line (or two) reads better than one field a line.
// clang-format off
const std::vector<SoundRecipe> kSoundRecipes = {
    // Interface.
    {.name = "Button", .lengthMs = 150, .tones = {
        {.wave = Sine, .shape = Fall, .ms = 70, .hz = 1200, .toHz = 900, .level = 900, .attackMs = 2},
        {.wave = Triangle, .shape = Fall, .ms = 40, .hz = 2400, .level = 250}}},
    {.name = "Popup", .lengthMs = 300, .tones = {
        {.wave = Sine, .ms = 200, .hz = 500, .toHz = 1400, .level = 800, .attackMs = 5, .releaseMs = 80},
        {.wave = Triangle, .ms = 200, .hz = 1000, .toHz = 2800, .level = 250, .attackMs = 5,
         .releaseMs = 80}}},
    // Three falling "wah" tones, the last one sagging and wobbling.
    {.name = "Fail", .lengthMs = 1200, .peak = 650, .tones = {
        {.wave = Square, .ms = 260, .hz = 392, .toHz = 370, .level = 800, .attackMs = 10, .releaseMs = 60,
         .lowPassHz = 1400},
        {.wave = Square, .atMs = 300, .ms = 260, .hz = 370, .toHz = 349, .level = 800, .attackMs = 10,
         .releaseMs = 60, .lowPassHz = 1400},
        {.wave = Square, .atMs = 600, .ms = 560, .hz = 349, .toHz = 247, .level = 800, .attackMs = 10,
         .releaseMs = 250, .lowPassHz = 1400, .toLowPassHz = 500, .wobbleHz = 6, .wobbleDepthHz = 8}}},
    // C major, up the arpeggio to a held chord, with a sparkle on top.
    {.name = "Win", .lengthMs = 1500, .tones = {
        {.wave = Triangle, .shape = Fall, .ms = 110, .level = 800, .notes = "C5 E5 G5 C6:9"},
        {.wave = Square, .shape = Fall, .ms = 110, .level = 250, .lowPassHz = 3000, .notes = "C5 E5 G5 C6:9"},
        {.wave = Sine, .shape = Fall, .atMs = 330, .ms = 1100, .hz = 523, .level = 300},
        {.wave = Sine, .shape = Fall, .atMs = 330, .ms = 1100, .hz = 659, .level = 350},
        {.wave = Sine, .shape = Fall, .atMs = 330, .ms = 1100, .hz = 784, .level = 350},
        {.wave = Sine, .shape = Fall, .atMs = 400, .ms = 70, .level = 120, .notes = "E7 G7 C8 G7 E7 C8"}}},
    // Coins: bright pings.
    {.name = "CoinAdd", .lengthMs = 400, .tones = {
        {.wave = Sine, .shape = Fall, .ms = 90, .hz = 988, .level = 700},
        {.wave = Sine, .shape = Fall, .atMs = 80, .ms = 320, .hz = 1319, .level = 900},
        {.wave = Square, .shape = Fall, .atMs = 80, .ms = 200, .hz = 1319, .level = 200, .lowPassHz = 4000}}},
    {.name = "CoinCount", .lengthMs = 600, .tones = {
        {.wave = Sine, .shape = Fall, .ms = 60, .hz = 1568, .level = 800, .everyMs = 70, .count = 8},
        {.wave = Sine, .shape = Fall, .ms = 45, .hz = 3136, .level = 250, .everyMs = 70, .count = 8}}},
    // A low buzz that throbs.
    {.name = "TimeOut", .lengthMs = 1000, .tones = {
        {.wave = Square, .ms = 950, .hz = 110, .level = 700, .attackMs = 15, .releaseMs = 150,
         .lowPassHz = 900, .tremoloHz = 8, .tremoloDepth = 500},
        {.wave = Saw, .ms = 950, .hz = 113, .level = 500, .attackMs = 15, .releaseMs = 150, .lowPassHz = 1200,
         .tremoloHz = 8, .tremoloDepth = 500}}},
    // A popping noise burst, then high pings scattered like paper.
    {.name = "Confetti", .lengthMs = 800, .tones = {
        {.wave = Noise, .shape = Fall, .ms = 250, .hz = 0, .level = 900, .attackMs = 2, .highPassHz = 1500},
        {.wave = Noise, .shape = Fall, .ms = 90, .hz = 0, .level = 700, .attackMs = 2, .lowPassHz = 2500},
        {.wave = Sine, .shape = Fall, .atMs = 120, .ms = 80, .level = 350,
         .notes = "E7 B6 G7 D7 A6 C7 F#7 B6"},
        {.wave = Noise, .shape = Swell, .ms = 700, .hz = 0, .level = 200, .highPassHz = 6000}}},
    // A whoosh that opens up.
    {.name = "ToolAppear", .lengthMs = 400, .tones = {
        {.wave = Noise, .shape = Swell, .ms = 380, .hz = 0, .level = 900, .lowPassHz = 400,
         .toLowPassHz = 4000},
        {.wave = Sine, .shape = Swell, .ms = 380, .hz = 300, .toHz = 900, .level = 250}}},
    // A gentle music-box waltz over a bass and soft chords: C, Am, F, G, C, Am, F, G, back to the start.
    {.name = "BgMusic", .lengthMs = 24 * kBeatMs, .peak = 450, .loops = true, .tones = {
        {.wave = Triangle, .shape = Fall, .ms = kBeatMs, .level = 600, .attackMs = 10,
         .notes = "E5:2 G5 A5:2 G5 F5 A5 F5 D5:3 E5:2 G5 C6:2 B5 A5 G5 F5 D5:2 B4"},
        {.wave = Sine, .shape = Fall, .ms = kBeatMs, .level = 150, .attackMs = 10,
         .notes = "E6:2 G6 A6:2 G6 F6 A6 F6 D6:3 E6:2 G6 C7:2 B6 A6 G6 F6 D6:2 B5"},
        {.wave = Triangle, .shape = Fall, .ms = kBeatMs, .level = 450, .attackMs = 10, .lowPassHz = 800,
         .notes = "C3 G3 E3 A2 E3 C3 F2 C3 A3 G2 D3 B2 C3 G3 E3 A2 E3 C3 F2 C3 A3 G2 D3 B2"},
        {.wave = Sine, .ms = kBeatMs, .level = 180, .attackMs = 120, .releaseMs = 300,
         .notes = "E4:3 C4:3 A3:3 B3:3 E4:3 E4:3 C4:3 B3:3"},
        {.wave = Sine, .ms = kBeatMs, .level = 140, .attackMs = 120, .releaseMs = 300,
         .notes = "G4:3 E4:3 C4:3 D4:3 G4:3 A4:3 F4:3 D4:3"}}},
    // Tick, tock, tick, tock.
    {.name = "TimerWarning", .lengthMs = 1000, .tones = {
        {.wave = Square, .shape = Fall, .ms = 30, .hz = 2000, .level = 700, .everyMs = 500, .count = 2,
         .lowPassHz = 5000},
        {.wave = Square, .shape = Fall, .atMs = 250, .ms = 30, .hz = 1500, .level = 700, .everyMs = 500,
         .count = 2, .lowPassHz = 5000},
        {.wave = Noise, .shape = Fall, .ms = 15, .hz = 0, .level = 400, .attackMs = 1, .everyMs = 250,
         .count = 4, .highPassHz = 3000}}},

    // Steps of the recipes.
    // A low rumble that rolls back and forth.
    {.name = "RollingPin", .lengthMs = 1200, .peak = 600, .tones = {
        {.wave = Noise, .ms = 1200, .hz = 400, .level = 900, .attackMs = 80, .releaseMs = 250,
         .lowPassHz = 350, .tremoloHz = 5, .tremoloDepth = 600},
        {.wave = Sine, .ms = 1200, .hz = 70, .toHz = 65, .level = 500, .attackMs = 80, .releaseMs = 250,
         .tremoloHz = 5, .tremoloDepth = 600}}},
    // A creaking hinge, then the door's thud.
    {.name = "OvenDoor", .lengthMs = 600, .tones = {
        {.wave = Saw, .shape = Swell, .ms = 340, .hz = 180, .toHz = 140, .level = 500, .lowPassHz = 1200,
         .wobbleHz = 23, .wobbleDepthHz = 25},
        {.wave = Sine, .shape = Fall, .atMs = 360, .ms = 220, .hz = 95, .toHz = 45, .level = 1000},
        {.wave = Noise, .shape = Fall, .atMs = 360, .ms = 90, .hz = 0, .level = 600, .lowPassHz = 600}}},
    // A dark, slow pour with glugs.
    {.name = "PourThick", .lengthMs = 2000, .peak = 550, .tones = {
        {.wave = Noise, .ms = 2000, .hz = 0, .level = 800, .attackMs = 150, .releaseMs = 300,
         .lowPassHz = 500, .toLowPassHz = 350, .tremoloHz = 3, .tremoloDepth = 500},
        {.wave = Sine, .shape = Fall, .atMs = 100, .ms = 110, .hz = 190, .toHz = 120, .level = 600,
         .everyMs = 320, .count = 6, .lowPassHz = 900}}},
    {.name = "DoughPop", .lengthMs = 300, .tones = {
        {.wave = Sine, .shape = Fall, .ms = 90, .hz = 900, .toHz = 250, .level = 1000, .attackMs = 2},
        {.wave = Noise, .shape = Fall, .ms = 25, .hz = 0, .level = 500, .attackMs = 1, .lowPassHz = 3000},
        {.wave = Sine, .shape = Fall, .atMs = 60, .ms = 180, .hz = 330, .toHz = 300, .level = 250}}},
    // A bright, thin stream with a trickle.
    {.name = "PourMilk", .lengthMs = 2500, .peak = 550, .tones = {
        {.wave = Noise, .ms = 2500, .hz = 0, .level = 800, .attackMs = 250, .releaseMs = 400,
         .lowPassHz = 2800, .highPassHz = 350, .tremoloHz = 11, .tremoloDepth = 300},
        {.wave = Sine, .shape = Fall, .atMs = 120, .ms = 35, .hz = 1100, .toHz = 1500, .level = 200,
         .everyMs = 190, .count = 12, .lowPassHz = 3000}}},
    // Eight quick strokes of the whisk, clinking on the bowl.
    {.name = "Whisking", .lengthMs = 1000, .tones = {
        {.wave = Noise, .shape = Swell, .ms = 100, .hz = 0, .level = 900, .everyMs = 125, .count = 8,
         .lowPassHz = 6000, .highPassHz = 1500},
        {.wave = Triangle, .shape = Fall, .atMs = 50, .ms = 25, .hz = 3200, .level = 150, .everyMs = 250,
         .count = 4}}},
    // A swoosh that closes down.
    {.name = "Swap", .lengthMs = 400, .tones = {
        {.wave = Noise, .shape = Swell, .ms = 360, .hz = 0, .level = 900, .lowPassHz = 3000,
         .toLowPassHz = 600},
        {.wave = Sine, .shape = Swell, .ms = 360, .hz = 700, .toHz = 350, .level = 250}}},
    {.name = "Star", .lengthMs = 500, .tones = {
        {.wave = Sine, .shape = Fall, .ms = 480, .hz = 1760, .level = 800, .attackMs = 2},
        {.wave = Sine, .shape = Fall, .ms = 300, .hz = 3520, .level = 300, .attackMs = 2},
        {.wave = Triangle, .shape = Fall, .ms = 420, .hz = 2637, .level = 200, .attackMs = 2}}},
    // A sob: a falling tone that wobbles.
    {.name = "Cry", .lengthMs = 1200, .tones = {
        {.wave = Triangle, .ms = 1150, .hz = 700, .toHz = 300, .level = 800, .attackMs = 40, .releaseMs = 250,
         .lowPassHz = 2500, .wobbleHz = 7, .wobbleDepthHz = 40},
        {.wave = Sine, .ms = 1150, .hz = 350, .toHz = 150, .level = 300, .attackMs = 40, .releaseMs = 250,
         .wobbleHz = 7, .wobbleDepthHz = 20}}},
    {.name = "Scrub", .lengthMs = 500, .tones = {
        {.wave = Noise, .shape = Swell, .ms = 85, .hz = 7000, .level = 900, .everyMs = 100, .count = 5,
         .lowPassHz = 4000, .highPassHz = 800}}},
    {.name = "BrushStroke", .lengthMs = 400, .peak = 600, .tones = {
        {.wave = Noise, .shape = Swell, .ms = 380, .hz = 0, .level = 900, .lowPassHz = 1500,
         .toLowPassHz = 3500, .highPassHz = 300}}},

    // Grilled fish, fried chicken and fries.
    // The grill set on the stove: a metal clank that rings on.
    {.name = "Clank", .lengthMs = 600, .tones = {
        {.wave = Noise, .shape = Fall, .ms = 60, .hz = 0, .level = 900, .attackMs = 1, .highPassHz = 1200},
        {.wave = Square, .shape = Fall, .ms = 550, .hz = 523, .level = 300, .attackMs = 1, .lowPassHz = 2500},
        {.wave = Sine, .shape = Fall, .ms = 580, .hz = 1396, .level = 300, .attackMs = 1},
        {.wave = Sine, .shape = Fall, .ms = 400, .hz = 2093, .level = 150, .attackMs = 1}}},
    // The kitchen torch's flame, steady enough to loop.
    {.name = "TorchHiss", .lengthMs = 1000, .peak = 550, .tones = {
        {.wave = Noise, .ms = 1000, .hz = 0, .level = 800, .lowPassHz = 2500, .highPassHz = 400},
        {.wave = Noise, .ms = 1000, .hz = 0, .level = 400, .lowPassHz = 300, .tremoloHz = 9,
         .tremoloDepth = 300}}},
    // A potato landing in the basket: a soft thud.
    {.name = "PotatoThud", .lengthMs = 300, .tones = {
        {.wave = Sine, .shape = Fall, .ms = 160, .hz = 180, .toHz = 90, .level = 1000, .attackMs = 2},
        {.wave = Noise, .shape = Fall, .ms = 70, .hz = 0, .level = 500, .attackMs = 1, .lowPassHz = 1200}}},
    // A potato into water: a plop and a splash.
    {.name = "WaterPlop", .lengthMs = 500, .tones = {
        {.wave = Sine, .shape = Fall, .ms = 120, .hz = 350, .toHz = 900, .level = 900, .attackMs = 2},
        {.wave = Noise, .shape = Fall, .atMs = 40, .ms = 380, .hz = 0, .level = 600, .lowPassHz = 5000,
         .toLowPassHz = 1500, .highPassHz = 700}}},
    // The potato dropped into the cutter: a wooden thunk.
    {.name = "Thunk", .lengthMs = 350, .tones = {
        {.wave = Triangle, .shape = Fall, .ms = 120, .hz = 240, .toHz = 160, .level = 1000, .attackMs = 1},
        {.wave = Noise, .shape = Fall, .ms = 40, .hz = 0, .level = 600, .attackMs = 1, .lowPassHz = 2500}}},

    // The customer's emoji reactions.
    // "Mm-mm!": two rising hums.
    {.name = "EmojiYummy", .lengthMs = 800, .tones = {
        {.wave = Triangle, .shape = Swell, .ms = 330, .hz = 220, .toHz = 262, .level = 800, .lowPassHz = 1200,
         .wobbleHz = 5, .wobbleDepthHz = 6},
        {.wave = Triangle, .shape = Swell, .atMs = 380, .ms = 400, .hz = 262, .toHz = 330, .level = 800,
         .lowPassHz = 1200, .wobbleHz = 5, .wobbleDepthHz = 8}}},
    // A heartbeat, then a sweet rising chime.
    {.name = "EmojiLove", .lengthMs = 900, .tones = {
        {.wave = Sine, .shape = Fall, .ms = 110, .hz = 110, .toHz = 70, .level = 900, .everyMs = 170,
         .count = 2},
        {.wave = Sine, .shape = Fall, .atMs = 360, .ms = 120, .level = 600, .wobbleHz = 6, .wobbleDepthHz = 8,
         .notes = "G5 C6:3"},
        {.wave = Triangle, .shape = Fall, .atMs = 360, .ms = 120, .level = 200, .notes = "G5 C6:3"}}},
    // "Wow": up, then down with a wobble.
    {.name = "EmojiWow", .lengthMs = 700, .tones = {
        {.wave = Triangle, .ms = 300, .hz = 300, .toHz = 700, .level = 800, .attackMs = 30, .releaseMs = 20,
         .lowPassHz = 2200},
        {.wave = Triangle, .atMs = 290, .ms = 390, .hz = 700, .toHz = 450, .level = 800, .attackMs = 20,
         .releaseMs = 150, .lowPassHz = 2200, .wobbleHz = 5, .wobbleDepthHz = 15}}},
    // A quick blip up and a glint.
    {.name = "EmojiWink", .lengthMs = 600, .tones = {
        {.wave = Sine, .shape = Fall, .ms = 90, .level = 800, .notes = "C6 G6:3"},
        {.wave = Sine, .shape = Fall, .atMs = 330, .ms = 220, .hz = 3000, .toHz = 3300, .level = 300}}},
    // "Ha ha ha ha ha ha".
    {.name = "EmojiLaugh", .lengthMs = 1000, .tones = {
        {.wave = Triangle, .shape = Swell, .ms = 120, .hz = 560, .toHz = 470, .level = 800, .everyMs = 160,
         .count = 6, .lowPassHz = 1800},
        {.wave = Noise, .shape = Swell, .ms = 120, .hz = 0, .level = 200, .everyMs = 160, .count = 6,
         .lowPassHz = 2500, .highPassHz = 800}}},
    // A sparkling arpeggio over a shimmer.
    {.name = "EmojiStarry", .lengthMs = 800, .tones = {
        {.wave = Sine, .shape = Fall, .ms = 90, .level = 700, .notes = "E6 G6 B6 E7 G7:3"},
        {.wave = Noise, .shape = Swell, .ms = 780, .hz = 0, .level = 150, .highPassHz = 6000}}},

    // The burger.
    // A metal lid clicking open or shut.
    {.name = "LidClick", .lengthMs = 300, .tones = {
        {.wave = Square, .shape = Fall, .ms = 40, .hz = 1900, .toHz = 1500, .level = 600, .attackMs = 1,
         .lowPassHz = 5000},
        {.wave = Noise, .shape = Fall, .ms = 30, .hz = 0, .level = 700, .attackMs = 1, .highPassHz = 2500},
        {.wave = Sine, .shape = Fall, .atMs = 45, .ms = 200, .hz = 620, .toHz = 560, .level = 300}}},
    // The grinder's crank: a grinding rasp with a squeak on each turn.
    {.name = "Grinding", .lengthMs = 1200, .peak = 600, .tones = {
        {.wave = Noise, .ms = 1200, .hz = 0, .level = 900, .attackMs = 60, .releaseMs = 60, .lowPassHz = 1800,
         .highPassHz = 200, .tremoloHz = 10, .tremoloDepth = 500},
        {.wave = Saw, .ms = 1200, .hz = 95, .toHz = 90, .level = 350, .attackMs = 60, .releaseMs = 60,
         .lowPassHz = 700, .tremoloHz = 10, .tremoloDepth = 400},
        {.wave = Triangle, .shape = Fall, .atMs = 100, .ms = 120, .hz = 1400, .toHz = 1700, .level = 150,
         .everyMs = 600, .count = 2}}},
    // A shaker: grains rattling back and forth.
    {.name = "Shaking", .lengthMs = 800, .tones = {
        {.wave = Noise, .shape = Swell, .ms = 180, .hz = 0, .level = 900, .everyMs = 200, .count = 4,
         .lowPassHz = 9000, .highPassHz = 3500}}},
    // An electric hand mixer humming.
    {.name = "Mixer", .lengthMs = 1000, .peak = 500, .tones = {
        {.wave = Saw, .ms = 1000, .hz = 180, .level = 700, .attackMs = 20, .releaseMs = 20, .lowPassHz = 1500,
         .wobbleHz = 15, .wobbleDepthHz = 4},
        {.wave = Square, .ms = 1000, .hz = 360, .level = 250, .attackMs = 20, .releaseMs = 20,
         .lowPassHz = 2500},
        {.wave = Noise, .ms = 1000, .hz = 0, .level = 250, .attackMs = 20, .releaseMs = 20, .lowPassHz = 3000,
         .highPassHz = 1000}}},
    // A soft squelch of pressed meat.
    {.name = "Squish", .lengthMs = 500, .tones = {
        {.wave = Noise, .shape = Fall, .ms = 380, .hz = 0, .level = 900, .attackMs = 20, .lowPassHz = 900,
         .toLowPassHz = 300},
        {.wave = Sine, .shape = Fall, .ms = 300, .hz = 220, .toHz = 110, .level = 500, .attackMs = 15,
         .wobbleHz = 9, .wobbleDepthHz = 20}}},
    // Frying: a crackling hiss.
    {.name = "Sizzle", .lengthMs = 1500, .peak = 550, .tones = {
        {.wave = Noise, .ms = 1500, .hz = 0, .level = 800, .attackMs = 80, .releaseMs = 80, .lowPassHz = 9000,
         .highPassHz = 2500, .tremoloHz = 13, .tremoloDepth = 350},
        {.wave = Noise, .shape = Fall, .atMs = 40, .ms = 20, .hz = 0, .level = 700, .attackMs = 1,
         .everyMs = 110, .count = 13, .highPassHz = 1500}}},
    // A gas flame's soft roar.
    {.name = "Flame", .lengthMs = 1500, .peak = 500, .tones = {
        {.wave = Noise, .ms = 1500, .hz = 0, .level = 900, .attackMs = 100, .releaseMs = 100, .lowPassHz = 700,
         .highPassHz = 80, .tremoloHz = 4, .tremoloDepth = 250}}},
    // A pan sliding onto the stove and settling.
    {.name = "PanSlide", .lengthMs = 800, .tones = {
        {.wave = Noise, .shape = Swell, .ms = 620, .hz = 0, .level = 800, .lowPassHz = 2000,
         .toLowPassHz = 900, .highPassHz = 300},
        {.wave = Sine, .shape = Fall, .atMs = 620, .ms = 170, .hz = 160, .toHz = 90, .level = 800},
        {.wave = Triangle, .shape = Fall, .atMs = 620, .ms = 150, .hz = 1250, .level = 200}}},
    // A spatula scraping under a patty and flipping it.
    {.name = "Flip", .lengthMs = 400, .tones = {
        {.wave = Noise, .shape = Swell, .ms = 180, .hz = 0, .level = 800, .lowPassHz = 5000, .highPassHz = 1200},
        {.wave = Sine, .shape = Fall, .atMs = 200, .ms = 180, .hz = 300, .toHz = 140, .level = 800}}},

    // The cake, the cookies and the coffee. The steps' continuous sounds are short: the loop channel
    // repeats them.
    // Night outside: crickets over a soft pad.
    {.name = "NightCrickets", .lengthMs = 2000, .peak = 420, .tones = {
        {.wave = Sine, .ms = 1000, .level = 300, .attackMs = 300, .releaseMs = 300, .notes = "A3 F3"},
        {.wave = Sine, .ms = 1000, .level = 220, .attackMs = 300, .releaseMs = 300, .notes = "E4 C4"},
        {.wave = Sine, .shape = Fall, .atMs = 100, .ms = 28, .hz = 4400, .level = 300, .everyMs = 45, .count = 6},
        {.wave = Sine, .shape = Fall, .atMs = 1100, .ms = 28, .hz = 4200, .level = 250, .everyMs = 45,
         .count = 5}}},
    {.name = "LampClick", .lengthMs = 150, .tones = {
        {.wave = Square, .shape = Fall, .ms = 20, .hz = 1800, .level = 700, .attackMs = 1, .lowPassHz = 4000},
        {.wave = Noise, .shape = Fall, .ms = 15, .hz = 0, .level = 600, .attackMs = 1, .highPassHz = 2000}}},
    // A locked card tried: a short dull double clunk of a latch that does not give.
    {.name = "Locked", .lengthMs = 260, .tones = {
        {.wave = Square, .shape = Fall, .ms = 45, .hz = 320, .toHz = 200, .level = 650, .attackMs = 1,
         .lowPassHz = 1400},
        {.wave = Noise, .shape = Fall, .ms = 18, .hz = 0, .level = 400, .attackMs = 1, .highPassHz = 1500},
        {.wave = Square, .shape = Fall, .atMs = 90, .ms = 60, .hz = 240, .toHz = 150, .level = 550, .attackMs = 1,
         .lowPassHz = 1200}}},
    // Glass on the counter.
    {.name = "BottleClink", .lengthMs = 450, .tones = {
        {.wave = Sine, .shape = Fall, .ms = 420, .hz = 2637, .level = 800, .attackMs = 1},
        {.wave = Sine, .shape = Fall, .ms = 300, .hz = 3951, .level = 400, .attackMs = 1},
        {.wave = Noise, .shape = Fall, .ms = 12, .hz = 0, .level = 500, .attackMs = 1, .highPassHz = 3000}}},
    // The stand mixer's motor, with the beater slapping the dough.
    {.name = "MixerWhirr", .lengthMs = 800, .peak = 550, .tones = {
        {.wave = Saw, .ms = 800, .hz = 140, .level = 700, .attackMs = 30, .releaseMs = 30, .lowPassHz = 900,
         .tremoloHz = 10, .tremoloDepth = 250},
        {.wave = Noise, .ms = 800, .hz = 0, .level = 300, .attackMs = 30, .releaseMs = 30, .lowPassHz = 1800,
         .highPassHz = 400},
        {.wave = Sine, .shape = Fall, .ms = 60, .hz = 180, .toHz = 110, .level = 350, .everyMs = 200,
         .count = 4}}},
    // A mould lifted off: a soft suction pop.
    {.name = "MouldPop", .lengthMs = 300, .tones = {
        {.wave = Sine, .shape = Fall, .ms = 110, .hz = 320, .toHz = 900, .level = 900, .attackMs = 2},
        {.wave = Noise, .shape = Fall, .ms = 40, .hz = 0, .level = 400, .attackMs = 1, .lowPassHz = 2500}}},
    // A cookie set into warm chocolate.
    {.name = "ChocolateDip", .lengthMs = 400, .tones = {
        {.wave = Sine, .shape = Fall, .ms = 200, .hz = 260, .toHz = 110, .level = 900, .attackMs = 6,
         .lowPassHz = 700},
        {.wave = Sine, .shape = Fall, .atMs = 130, .ms = 150, .hz = 200, .toHz = 320, .level = 350,
         .lowPassHz = 900}}},
    // A cherry snapped off its twig.
    {.name = "CherryPick", .lengthMs = 300, .tones = {
        {.wave = Noise, .shape = Fall, .ms = 30, .hz = 0, .level = 800, .attackMs = 1, .highPassHz = 2500},
        {.wave = Sine, .shape = Fall, .atMs = 20, .ms = 140, .hz = 700, .toHz = 400, .level = 600}}},
    // Beans or grounds running out of a bowl: a dry rattle.
    {.name = "BeansPour", .lengthMs = 1000, .peak = 500, .tones = {
        {.wave = Noise, .shape = Fall, .ms = 25, .hz = 0, .level = 700, .attackMs = 1, .everyMs = 37,
         .count = 26, .lowPassHz = 7000, .highPassHz = 1800},
        {.wave = Noise, .ms = 1000, .hz = 0, .level = 350, .attackMs = 60, .releaseMs = 60, .lowPassHz = 2500,
         .highPassHz = 600}}},
    // A sunny morning: birdsong over a light breeze.
    {.name = "SunnyBirds", .lengthMs = 1600, .peak = 450, .tones = {
        {.wave = Noise, .ms = 1600, .hz = 0, .level = 250, .attackMs = 300, .releaseMs = 300, .lowPassHz = 700,
         .tremoloHz = 1, .tremoloDepth = 500},
        {.wave = Sine, .shape = Fall, .atMs = 100, .ms = 90, .hz = 2600, .toHz = 3600, .level = 600,
         .everyMs = 130, .count = 3},
        {.wave = Sine, .shape = Fall, .atMs = 900, .ms = 160, .hz = 3800, .toHz = 2900, .level = 500,
         .everyMs = 220, .count = 2}}},
    // The hand mill's ratchet and its grinding.
    {.name = "HandMill", .lengthMs = 1000, .peak = 550, .tones = {
        {.wave = Noise, .shape = Fall, .ms = 18, .hz = 0, .level = 800, .attackMs = 1, .everyMs = 62,
         .count = 16, .highPassHz = 1200},
        {.wave = Noise, .ms = 1000, .hz = 300, .level = 500, .attackMs = 50, .releaseMs = 50, .lowPassHz = 600,
         .tremoloHz = 4, .tremoloDepth = 400}}},
    // A gas flame's soft roar.
    {.name = "StoveFlame", .lengthMs = 1000, .peak = 450, .tones = {
        {.wave = Noise, .ms = 1000, .hz = 0, .level = 800, .attackMs = 60, .releaseMs = 60, .lowPassHz = 900,
         .highPassHz = 120, .tremoloHz = 3, .tremoloDepth = 200}}},
    // A wooden spoon laid in a pan.
    {.name = "SpoonClink", .lengthMs = 300, .tones = {
        {.wave = Triangle, .shape = Fall, .ms = 160, .hz = 900, .level = 700, .attackMs = 1},
        {.wave = Sine, .shape = Fall, .ms = 260, .hz = 1900, .level = 350, .attackMs = 1}}},
    // The grinder's blades.
    {.name = "BlenderBuzz", .lengthMs = 800, .peak = 550, .tones = {
        {.wave = Saw, .ms = 800, .hz = 230, .level = 700, .attackMs = 30, .releaseMs = 30, .lowPassHz = 2200},
        {.wave = Square, .ms = 800, .hz = 460, .level = 250, .attackMs = 30, .releaseMs = 30,
         .lowPassHz = 1500, .tremoloHz = 20, .tremoloDepth = 300},
        {.wave = Noise, .ms = 800, .hz = 0, .level = 350, .attackMs = 30, .releaseMs = 30, .highPassHz = 1500}}},
    // The hot pot.
    // Three strokes of a peeler along a carrot.
    {.name = "Peel", .lengthMs = 1200, .peak = 600, .tones = {
        {.wave = Noise, .shape = Swell, .ms = 330, .hz = 0, .level = 900, .everyMs = 400, .count = 3,
         .lowPassHz = 3000, .toLowPassHz = 5000, .highPassHz = 900}}},
    // A knife through a carrot onto the board: a crisp crack and a wooden knock.
    {.name = "Chop", .lengthMs = 250, .tones = {
        {.wave = Noise, .shape = Fall, .ms = 60, .hz = 0, .level = 900, .attackMs = 1, .highPassHz = 1800},
        {.wave = Sine, .shape = Fall, .atMs = 30, .ms = 150, .hz = 240, .toHz = 140, .level = 900, .attackMs = 2}}},
    // A gas flame's steady roar, made to loop.
    {.name = "GasFlame", .lengthMs = 2000, .peak = 450, .tones = {
        {.wave = Noise, .ms = 2000, .hz = 0, .level = 900, .attackMs = 40, .releaseMs = 40, .lowPassHz = 700,
         .highPassHz = 120, .tremoloHz = 2, .tremoloDepth = 150}}},
    // A shaker of chilli flakes: quick rattles.
    {.name = "Shake", .lengthMs = 1400, .peak = 600, .tones = {
        {.wave = Noise, .shape = Fall, .ms = 90, .hz = 0, .level = 900, .attackMs = 3, .everyMs = 300,
         .count = 5, .lowPassHz = 7000, .highPassHz = 2500},
        {.wave = Noise, .shape = Fall, .atMs = 120, .ms = 60, .hz = 0, .level = 600, .attackMs = 3,
         .everyMs = 300, .count = 5, .lowPassHz = 6000, .highPassHz = 2000}}},
    // Shrimps sliding into broth.
    {.name = "Splash", .lengthMs = 600, .tones = {
        {.wave = Noise, .shape = Fall, .ms = 400, .hz = 0, .level = 900, .attackMs = 5, .lowPassHz = 2500,
         .toLowPassHz = 600},
        {.wave = Sine, .shape = Fall, .atMs = 20, .ms = 120, .hz = 500, .toHz = 180, .level = 700},
        {.wave = Sine, .shape = Fall, .atMs = 200, .ms = 90, .hz = 700, .toHz = 300, .level = 400}}},
    // A pot of broth bubbling while it is stirred.
    {.name = "Bubbling", .lengthMs = 2000, .peak = 550, .tones = {
        {.wave = Sine, .shape = Fall, .ms = 70, .hz = 320, .toHz = 620, .level = 800, .attackMs = 3,
         .everyMs = 170, .count = 11},
        {.wave = Noise, .ms = 2000, .hz = 0, .level = 300, .attackMs = 100, .releaseMs = 200, .lowPassHz = 500}}},
    // Lunch box, mushroom soup and egg noodles.
    // A crisp leaf torn off: a rustle and a snap.
    {.name = "LeafPluck", .lengthMs = 250, .tones = {
        {.wave = Noise, .shape = Swell, .ms = 140, .hz = 0, .level = 800, .lowPassHz = 6000, .highPassHz = 1500},
        {.wave = Noise, .shape = Fall, .atMs = 130, .ms = 40, .hz = 0, .level = 900, .lowPassHz = 4000,
         .highPassHz = 900}}},
    // Something firm set down on a wooden board.
    {.name = "BoardThud", .lengthMs = 250, .tones = {
        {.wave = Sine, .shape = Fall, .ms = 140, .hz = 160, .toHz = 90, .level = 1000},
        {.wave = Noise, .shape = Fall, .ms = 50, .hz = 0, .level = 500, .lowPassHz = 1200}}},
    // Three quick chops of a knife on the board.
    {.name = "KnifeChop", .lengthMs = 450, .tones = {
        {.wave = Noise, .shape = Fall, .ms = 45, .hz = 0, .level = 900, .everyMs = 140, .count = 3,
         .lowPassHz = 3500, .highPassHz = 600},
        {.wave = Sine, .shape = Fall, .ms = 60, .hz = 220, .toHz = 120, .level = 600, .everyMs = 140, .count = 3}}},
    // A rubbery "no": a wobbling fall.
    {.name = "Boing", .lengthMs = 450, .tones = {
        {.wave = Triangle, .ms = 420, .hz = 420, .toHz = 180, .level = 800, .releaseMs = 150, .wobbleHz = 12,
         .wobbleDepthHz = 45}}},
    // A ladleful of soup poured out.
    {.name = "Ladle", .lengthMs = 700, .peak = 550, .tones = {
        {.wave = Noise, .ms = 700, .hz = 0, .level = 800, .attackMs = 80, .releaseMs = 250, .lowPassHz = 900,
         .tremoloHz = 6, .tremoloDepth = 400},
        {.wave = Sine, .shape = Fall, .atMs = 250, .ms = 90, .hz = 260, .toHz = 170, .level = 500}}},
    // An egg's shell cracking.
    {.name = "EggCrack", .lengthMs = 200, .tones = {
        {.wave = Noise, .shape = Fall, .ms = 35, .hz = 0, .level = 1000, .lowPassHz = 7000, .highPassHz = 1800},
        {.wave = Noise, .shape = Fall, .atMs = 50, .ms = 25, .hz = 0, .level = 600, .lowPassHz = 6000,
         .highPassHz = 2500},
        {.wave = Sine, .shape = Fall, .ms = 40, .hz = 900, .toHz = 500, .level = 300}}},
    // A bottle's cap twisted off with a pop.
    {.name = "CapPop", .lengthMs = 300, .tones = {
        {.wave = Noise, .shape = Swell, .ms = 120, .hz = 0, .level = 500, .lowPassHz = 3000, .highPassHz = 1000},
        {.wave = Sine, .shape = Fall, .atMs = 130, .ms = 80, .hz = 700, .toHz = 1200, .level = 900}}},
    // The corn sticks.
    // A sauce bottle squeezed: a wet, rising splutter.
    {.name = "Squeeze", .lengthMs = 900, .peak = 600, .tones = {
        {.wave = Noise, .shape = Swell, .ms = 800, .hz = 0, .level = 800, .lowPassHz = 600, .toLowPassHz = 1800},
        {.wave = Sine, .shape = Fall, .ms = 60, .hz = 180, .toHz = 120, .level = 700, .everyMs = 150, .count = 5}}},
    // Popcorn and salad.
    // Corn popping in a hot machine: sharp pops at uneven moments over a low hum.
    {.name = "CornPopping", .lengthMs = 2000, .peak = 550, .tones = {
        {.wave = Noise, .shape = Fall, .ms = 18, .hz = 0, .level = 1000, .attackMs = 1, .everyMs = 113,
         .count = 17, .lowPassHz = 5000, .highPassHz = 700},
        {.wave = Noise, .shape = Fall, .atMs = 57, .ms = 14, .hz = 0, .level = 800, .attackMs = 1, .everyMs = 171,
         .count = 11, .lowPassHz = 6000, .highPassHz = 1200},
        {.wave = Sine, .ms = 2000, .hz = 110, .level = 200, .attackMs = 100, .releaseMs = 200}}},
    // Water running from a tap into a bowl: a full rush with a gurgle as the bowl fills.
    {.name = "TapWater", .lengthMs = 2600, .peak = 550, .tones = {
        {.wave = Noise, .ms = 2600, .hz = 0, .level = 850, .attackMs = 120, .releaseMs = 300,
         .lowPassHz = 3800, .highPassHz = 500, .tremoloHz = 14, .tremoloDepth = 200},
        {.wave = Sine, .shape = Fall, .atMs = 200, .ms = 60, .hz = 420, .toHz = 640, .level = 260,
         .everyMs = 230, .count = 10, .lowPassHz = 2000}}},
};
// clang-format on

}  // namespace

const std::vector<SoundRecipe>& SoundRecipes::All() {
    return kSoundRecipes;
}

const SoundRecipe* SoundRecipes::Find(std::string_view name) {
    for (const SoundRecipe& recipe : kSoundRecipes)
        if (name == recipe.name) return &recipe;
    return nullptr;
}

}  // namespace Tools
