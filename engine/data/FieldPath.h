#pragma once
// FieldPath: the way from a component or record to a value inside it (fields and array indices), kept
// while data is read so that references can be bound later and errors can name the field.

#include <string>
#include <vector>

#include "engine/data/Prototype.h"

namespace Engine {

struct FieldPath {
    std::vector<FieldPathStep> steps;

    // "EndPoint", "steps[2].partsCount".
    std::string ToString() const;
};

}  // namespace Engine
