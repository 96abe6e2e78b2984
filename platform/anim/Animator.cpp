/*
 * Runs a state graph over a set of integer parameters. Rebind copies the controller's defaults
 * into values_ and enters the default state; the setters then change values by name, and each
 * Update has advance test the transitions in list order. values_ runs parallel to the controller's
 * parameters and state_ is an index into its states, so a change of controller has to go through
 * Rebind.
 */
#include "platform/anim/Animator.h"

#include <spdlog/spdlog.h>

#include "platform/engine/Engine.h"
#include "platform/engine/TypeBuilder.h"

namespace platform {

void Animator::describe(TypeBuilder<Animator>& t) {
    // The cast picks the overload that takes an asset, not the one that takes a name. Using the
    // setter means that assigning the property also rebinds.
    t.property("controller", &Animator::controller,
               static_cast<void (Animator::*)(AnimatorControllerAsset)>(&Animator::setController))
        .field("unscaledTime", &Animator::unscaledTime_);
}

void Animator::setController(AnimatorControllerAsset controller) {
    controller_ = std::move(controller);
    Rebind();
}

bool Animator::setController(std::string_view assetName) {
    auto data = assetCache<AnimatorController>().find(assetName);
    if (!data) return false;
    setController(AnimatorControllerAsset{std::move(data)});
    return true;
}

void Animator::Awake() {
    // A controller set earlier has already entered a state; that state and any parameters changed
    // since are kept.
    if (state_ < 0) Rebind();
}

void Animator::Rebind() {
    values_.clear();
    state_ = -1;
    // Without a controller the state stays -1, which advance and currentState treat as nothing to
    // play.
    if (!controller_.data) return;
    for (const auto& p : controller_.data->parameters()) values_.push_back(p.defaultValue);
    enter(controller_.data->defaultState());
}

void Animator::enter(int state) {
    state_ = state;
    stateTime_ = 0;
    ++serial_;
}

int* Animator::parameter(std::string_view name, AnimatorParameterType type) {
    // Shares the const lookup. Dropping const is allowed because values_ belongs to this object,
    // which is not const here.
    return const_cast<int*>(std::as_const(*this).parameter(name, type));
}

const int* Animator::parameter(std::string_view name, AnimatorParameterType type) const {
    int index = controller_.data ? controller_.data->findParameter(name) : -1;
    // A parameter of another type counts as missing: SetBool on an Int parameter logs the warning
    // and changes nothing.
    if (index < 0 || controller_.data->parameters()[static_cast<std::size_t>(index)].type != type) {
        spdlog::warn("{}: animator has no such parameter \"{}\"", gameObject().path(), name);
        return nullptr;
    }
    return &values_[static_cast<std::size_t>(index)];
}

void Animator::SetTrigger(std::string_view name) {
    if (int* v = parameter(name, AnimatorParameterType::Trigger)) *v = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    if (int* v = parameter(name, AnimatorParameterType::Trigger)) *v = 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int* v = parameter(name, AnimatorParameterType::Bool)) *v = value ? 1 : 0;
}

bool Animator::GetBool(std::string_view name) const {
    const int* v = parameter(name, AnimatorParameterType::Bool);
    return v && *v != 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (int* v = parameter(name, AnimatorParameterType::Int)) *v = value;
}

int Animator::GetInteger(std::string_view name) const {
    const int* v = parameter(name, AnimatorParameterType::Int);
    return v ? *v : 0;
}

bool Animator::Play(std::string_view state) {
    int index = controller_.data ? controller_.data->findState(state) : -1;
    if (index < 0) return false;
    enter(index);
    return true;
}

AnimatorStateInfo Animator::currentState() const {
    if (!controller_.data || state_ < 0) return {};
    const auto& s = controller_.data->states()[static_cast<std::size_t>(state_)];
    // Not wrapped for loops: a 2-second state gives 1.5 after 3 seconds. A zero-length state gives
    // 0 on entry and 1 once time has passed, which avoids dividing by zero.
    float normalized =
        s.length > 0 ? static_cast<float>(stateTime_ / s.length) : (stateTime_ > 0 ? 1.0f : 0.0f);
    return {s.name, normalized, s.length, s.loop};
}

bool Animator::isInState(std::string_view state) const {
    return controller_.data && state_ >= 0 &&
           controller_.data->states()[static_cast<std::size_t>(state_)].name == state;
}

bool Animator::holds(const AnimatorController::Transition& t) const {
    // A negative from means any state. Such a transition is refused when it leads to the current
    // state, or it would restart that state for as long as its conditions held.
    if (t.from >= 0 ? t.from != state_ : t.to == state_) return false;
    if (t.hasExitTime && currentState().normalizedTime < t.exitTime) return false;
    using Test = AnimatorController::Condition::Test;
    for (const auto& c : t.conditions) {
        const int v = values_[static_cast<std::size_t>(c.parameter)];
        bool ok = false;
        switch (c.test) {
            case Test::Trigger:
                ok = v != 0;
                break;
            case Test::Is:
                ok = v == c.value;
                break;
            case Test::Equals:
                ok = v == c.value;
                break;
            case Test::NotEquals:
                ok = v != c.value;
                break;
            case Test::Greater:
                ok = v > c.value;
                break;
            case Test::Less:
                ok = v < c.value;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::advance(float dt) {
    if (!controller_.data || state_ < 0) return;
    for (const auto& t : controller_.data->transitions()) {
        if (!holds(t)) continue;
        for (const auto& c : t.conditions) {
            if (c.test == AnimatorController::Condition::Test::Trigger)
                values_[static_cast<std::size_t>(c.parameter)] = 0;
        }
        enter(t.to);
        // One transition per call: going from A through B to C takes two advances even when both
        // transitions already hold.
        break;
    }
    // Added after the transition, so a state entered in this call already has dt on its clock.
    stateTime_ += dt;
}

void Animator::Update() {
    const FrameTime& time = engine().time();
    advance(unscaledTime_ ? time.unscaledDeltaTime() : time.deltaTime());
}

}  // namespace platform
