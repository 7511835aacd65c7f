#pragma once
// IVfx: emojis, star bursts and the win effect.

namespace Engine {
class Prototype;
class SceneObject;
}  // namespace Engine

namespace Game {

class IVfx {
public:
    virtual ~IVfx() = default;
    virtual void ShowEmojys(const Engine::Prototype* EmojyType) = 0;
    virtual void ShowRandomEmojys() = 0;
    virtual void GenrateMakeUpParticle(Engine::SceneObject* ThisObj) = 0;
    virtual void PlayStarParticles() = 0;
    virtual void PlayLevelCompletParticle() = 0;
};

}  // namespace Game
