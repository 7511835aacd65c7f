#pragma once
// Gesture: how a player plays an object of a component type. Tools read it: the autoplay plays each
// object this way, the level checker knows which objects need slots.

#include "engine/reflection/EnumInfo.h"

namespace Engine {

enum class Gesture : uint8_t {
    None,        // takes no input of its own
    Tap,         // press (and release in place)
    Release,     // press, optionally drag, release anywhere
    DragToSlot,  // drag onto one of its drop slots and release there
    Reach,       // drag until it reaches one of its slots; acts during the drag
    Hold,        // press and hold until its action completes, then release
    Rub,         // drag back and forth over a surface until it is done
    Turn,        // drag around the object's pivot
    Swing,       // drag left and right
    Path,        // drag through a series of points
    Button,      // a UI button
};
ENGINE_ENUM(Gesture, None, Tap, Release, DragToSlot, Reach, Hold, Rub, Turn, Swing, Path, Button)

}  // namespace Engine
