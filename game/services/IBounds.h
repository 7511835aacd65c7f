#pragma once
// IBounds: a rectangle given by four transforms: the world X of minXPos and maxXPos, the world Y of
// minYPos and maxYPos, read again at every use.

namespace Engine {
class Transform;
}

namespace Game {

class IBounds {
public:
    virtual ~IBounds() = default;
    virtual Engine::Transform& MinXPos() const = 0;
    virtual Engine::Transform& MinYPos() const = 0;
    virtual Engine::Transform& MaxXPos() const = 0;
    virtual Engine::Transform& MaxYPos() const = 0;
};

}  // namespace Game
