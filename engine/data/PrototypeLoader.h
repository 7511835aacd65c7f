#pragma once
// PrototypeLoader: reads a scene or template file into a Prototype.
//
// File shape (see assets/README.md for the full description):
//   { "objects": [ { "name": "Level1", "id": "root", "active": true, "tag": "", "position": [0, 0, 0],
//                    "rotation": 0, "scale": [1, 1, 1],
//                    "components": [ { "$type": "SpriteRenderer", "$id": "r", "$enabled": true,
//                                      "sprite": "Sprites/Apple", "sortingOrder": 2 } ],
//                    "children": [ ... ] } ] }
// References inside the file are "#id" (an object's or a component's id) or an object path from a root
// ("Level1/Step1/Bowl"); a component reference to an object takes its first component of the wanted
// type. Unknown types or fields, wrong value types and broken references are DataErrors naming the
// file, the object, the component and the field.

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/data/Prototype.h"

namespace Engine {

class PrototypeLoader {
public:
    using AssetLoader = std::function<const Asset*(AssetKind kind, const std::string& path)>;

    // `file` names the file in messages. A template must have exactly one root object.
    static std::unique_ptr<Prototype> Load(const std::string& resourcePath, const std::string& file,
                                           const std::string& text, bool singleRoot,
                                           const AssetLoader& assets);
};

}  // namespace Engine
