#pragma once
// ISurfaceTask: a rubbed surface as the tool's step script sees it: done or not yet.

namespace Game {

class ISurfaceTask {
public:
    virtual ~ISurfaceTask() = default;
    virtual bool IsTaskComplete() const = 0;
};

}  // namespace Game
