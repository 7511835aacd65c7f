#pragma once
// DataError: designer data that cannot be used. The message names the file, the object and the field,
// e.g. "Levels/Level1.json: object 'Level1/Step1/Bowl', component 'addcoffebowl', field 'EndPoint':
// no object with id 'end'".

#include <stdexcept>
#include <string>

namespace Engine {

class DataError : public std::runtime_error {
public:
    explicit DataError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Engine
