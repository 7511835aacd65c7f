#pragma once
// Scene: the root objects of one loaded scene. The world holds the active scene and the persistent
// scene, whose objects survive scene loads.

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;

class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }
    size_t RootCount() const { return roots_.size(); }
    SceneObject* Root(size_t index) const { return index < roots_.size() ? roots_[index].get() : nullptr; }
    // The first root object with this name, or a descendant by path ("Canvas/Panel").
    SceneObject* Find(const std::string& path) const;

private:
    friend class World;
    friend class SceneObject;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace Engine
