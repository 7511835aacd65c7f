#pragma once
// Gesture: how a player plays an object of a component type. Tools read it: the autoplay plays each
// object this way, the level checker knows which objects need slots.

#include "engine/reflection/EnumInfo.h"

namespace Engine {

// With the type's Target and DoneWhen fields (TypeBuilder), a tool knows how to play an object:
//   Tap         press on it and release in place
//   Release     press on it, drag to its Target (or nowhere when it has none), release
//   DragToSlot  drag it so that its PositionHandler's reference point lands on its first drop slot
//   Reach       drag it towards its first drop slot until it acts, then release
//   Hold        press on it, hold until its DoneWhen field is true, release
//   Rub         press on it, drag it back and forth over its Target until DoneWhen is true, release
//   Turn        drag in circles around its pivot until DoneWhen is true
//   Swing       drag left and right across it until DoneWhen is true
//   Path        drag through its Target's children in order
//   Button      a UI button: tap it
// Any held gesture also ends once the object has switched its canDrag off (it has acted: a rod that
// caught its fish, a tab that opened on its first drag). DoneWhen may name a bool of a component that a
// reference field points at ("makeAble.isTaskComplete": the rubbed surface's own flag).
//   Slots       drag it so that its PositionHandler's reference point passes over each of its drop
//               slots in order, then release
//   Swipe       press on the middle of its BoxCollider2D, drag through its object's origin to the
//               mirror image of that point across the origin, release (a page turned over its spine)
enum class Gesture : uint8_t {
    None,  // takes no input of its own
    Tap,
    Release,
    DragToSlot,
    Reach,
    Hold,
    Rub,
    Turn,
    Swing,
    Path,
    Button,
    Slots,
    Swipe,
};
ENGINE_ENUM(Gesture, None, Tap, Release, DragToSlot, Reach, Hold, Rub, Turn, Swing, Path, Button, Slots,
            Swipe)

}  // namespace Engine
