#pragma once
// AnimatorController: the states of an animator, the clips they play, its parameters and the
// transitions between states, loaded from "Animations/<Name>.json" (the file format is described in
// assets/README.md, "Animations"). The Animator component plays it; one controller is shared by every
// animator that names it.
//
// Transitions are instant (no blending). Each update the animator checks the transitions from "Any"
// first, then those from its current state, each group in file order, and takes the first that holds:
// every condition is met (a bool parameter has the wanted value, a trigger is set) and, when it has an
// exit time, the current state's normalized time has reached it. Taking a transition consumes the
// triggers it tested.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/assets/Asset.h"

namespace Engine {

enum class AnimatorParameterType : uint8_t { Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool defaultValue = false;  // bools only; triggers start unset
};

struct AnimatorCondition {
    uint16_t parameter = 0;
    bool value = true;  // the wanted bool value; true for triggers
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    // Normalized time of the current state from which the transition may be taken; negative: none.
    double exitTime = -1;
    // Transitions from "Any": whether they may restart the state the animator is in.
    bool canTransitionToSelf = false;
};

struct AnimatorState {
    std::string name;
    int clip = 0;
    float speed = 1;
    bool loop = false;  // the clip's flag unless the state overrides it
};

// An object the tracks of the controller's clips animate, by its path from the animator's object.
struct AnimationBinding {
    std::string path;
    bool needsSpriteRenderer = false;
};

class AnimatorController final : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::AnimatorController;
    using AssetLoader = std::function<const Asset*(AssetKind kind, const std::string& path)>;
    explicit AnimatorController(std::string path) : Asset(kKind, std::move(path)) {}

    // `file` names the file in messages; sprites resolve through `assets`. Broken data is a DataError
    // naming the file, the state, clip, track or transition and the member.
    static std::unique_ptr<AnimatorController> Load(std::string path, const std::string& file,
                                                    const std::string& text, const AssetLoader& assets);

    const std::vector<AnimatorState>& States() const { return states_; }
    const std::vector<AnimationClip>& Clips() const { return clips_; }
    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }
    const std::vector<AnimationBinding>& Bindings() const { return bindings_; }
    int DefaultState() const { return defaultState_; }

    // Index by name, -1 when there is none.
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    int FindClip(std::string_view name) const;
    const AnimationClip& ClipOf(int state) const {
        return clips_[static_cast<size_t>(states_[static_cast<size_t>(state)].clip)];
    }

    // The distinct method names the events of every clip call, in first-use order.
    std::vector<std::string> EventMethods() const;

private:
    friend class AnimatorControllerReader;

    std::vector<AnimatorState> states_;
    std::vector<AnimationClip> clips_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorTransition> transitions_;
    std::vector<AnimationBinding> bindings_;
    int defaultState_ = 0;
};

}  // namespace Engine
