#pragma once
// TweenManager: stores and advances every tween, in creation order, in the frame's tween pass.
// Slots are pooled and reused; a running scene starts and ends tweens without allocating.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace Engine {

class TweenManager {
public:
    // How a tween reads and writes its target's property, as up to four floats.
    struct Property {
        uint8_t dims;
        void (*get)(Object& target, float* out);
        void (*set)(Object& target, const float* in);
    };
    enum class Mode : uint8_t { Lerp, Rotate, Jump, Path, Shake, Punch, Number, Timer };

    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager& Current();

    Tween Create(Object* target, const Property* property, Mode mode, const float* to, float duration);
    void RunFrame();
    void Kill(Tween t, bool complete);
    void KillLinked(const Component& component);
    int KillTarget(const Object& target, bool complete);
    void Clear();
    size_t ActiveCount() const;

    struct Data {
        Ref<Object> target;
        Object* raw = nullptr;
        Ref<Component> link;
        const Property* property = nullptr;
        Mode mode = Mode::Lerp;
        Ease ease = Ease::OutQuad;
        LoopType loopType = LoopType::Restart;
        bool live = false;
        bool linked = false;
        bool started = false;
        bool unscaled = false;
        bool paused = false;
        bool hasTarget = false;
        // Shakes: whole-number values, fading out, and how the offsets are drawn.
        bool snapping = false;
        bool fadeOut = true;
        ShakeRandomness shakeMode = ShakeRandomness::Full;
        int loops = 1;
        int passesDone = 0;
        int64_t duration = 0;
        int64_t delay = 0;
        int64_t elapsed = 0;
        float from[4] = {};
        float to[4] = {};
        float delta[4] = {};  // shortest rotation, shake strength, punch amount
        float power = 0;      // jump height; punch elasticity; shake randomness
        int count = 0;        // jumps; vibrato
        uint32_t seed = 0;
        uint32_t generation = 1;
        std::vector<Vector3> path;
        std::vector<float> pathLengths;
        Callback<void()> onComplete;
        Callback<void(float)> onUpdate;
    };

    Data* Get(Tween t);

private:
    void Start(Data& d);
    void Apply(Data& d, float fraction, bool forward);
    static void ShakeOffsets(const Data& d, float steps, uint32_t k, float f, float* v);
    void ApplyEnd(Data& d, bool forward);
    void End(uint32_t index, bool complete);
    void Finish(uint32_t index, bool complete);
    void RunCompletionsOutsidePass();
    void Unlink(Data& d);

    // Slots live in fixed chunks, so they never move and neighbours share cache lines.
    static constexpr uint32_t kChunk = 64;
    Data& Slot(uint32_t index) { return chunks_[index / kChunk][index % kChunk]; }

    std::vector<std::unique_ptr<Data[]>> chunks_;
    uint32_t slotCount_ = 0;
    std::vector<uint8_t> live_;  // by slot: 1 while the tween runs
    size_t ended_ = 0;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> active_;
    std::vector<Callback<void()>> completions_;
    uint32_t seedCounter_ = 0x9e3779b9u;
    bool inPass_ = false;
};

}  // namespace Engine
