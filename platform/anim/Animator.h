#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AssetField.h"
#include "platform/engine/Component.h"

namespace platform {

using AnimatorControllerAsset = AssetField<AnimatorController>;

// Where layer 0 is.
struct AnimatorStateInfo {
    std::string name;
    // Seconds in the state divided by its length: 1 or more once it has played through.
    float normalizedTime = 0;
    float length = 0;
    bool loop = false;
};

// Runs an AnimatorController's state graph on one layer. Each Update first takes the first transition
// whose conditions hold (and whose exit time has been reached), using up the triggers it tested, then
// advances the state by the frame time (unscaled with "unscaledTime"). So the end of a state is seen for
// one frame before an exit-time transition leaves it. Triggers stay set until a transition uses them.
// Template fields: "controller" (asset name), "unscaledTime".
class Animator : public Component {
public:
    static void describe(TypeBuilder<Animator>& t);

    const AnimatorControllerAsset& controller() const { return controller_; }
    void setController(AnimatorControllerAsset controller);
    // By asset name; false (logged) when there is none.
    bool setController(std::string_view assetName);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    // Enters the state at its start. False for a state the graph lacks.
    bool Play(std::string_view state);
    // Back to the default state with the default parameters.
    void Rebind();

    AnimatorStateInfo currentState() const;
    bool isInState(std::string_view state) const;
    // Counts state entries, so a caller can tell that the state has changed, also to itself.
    std::uint64_t stateSerial() const { return serial_; }

    bool unscaledTime() const { return unscaledTime_; }
    void setUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }
    void advance(float dt);

protected:
    void Awake() override;
    void Update() override;

private:
    int* parameter(std::string_view name, AnimatorParameterType type);
    const int* parameter(std::string_view name, AnimatorParameterType type) const;
    void enter(int state);
    bool holds(const AnimatorController::Transition& t) const;

    AnimatorControllerAsset controller_;
    std::vector<int> values_;
    int state_ = -1;
    double stateTime_ = 0;
    std::uint64_t serial_ = 0;
    bool unscaledTime_ = false;
};

}  // namespace platform
