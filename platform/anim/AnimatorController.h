#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/JsonAssetCache.h"
#include "platform/engine/Json.h"

namespace platform {

enum class AnimatorParameterType { Bool, Int, Trigger };

// A state graph with parameters, read from Animators/<name>.controller.json:
//   { "parameters": [ { "name": "StartTitle", "type": "trigger" },
//                     { "name": "UnOff", "type": "bool", "default": true },
//                     { "name": "Level", "type": "int", "default": 0 } ],
//     "defaultState": "Idle",                       (else the first state)
//     "states": [ { "name": "Idle", "length": 1, "loop": true }, { "name": "Intro", "length": 0.5 } ],
//     "transitions": [
//       { "from": "Idle", "to": "Intro", "conditions": [ { "parameter": "StartTitle" } ] },
//       { "from": "Intro", "to": "Title", "exitTime": 1 },
//       { "from": "*", "to": "Off", "conditions": [ { "parameter": "UnOff", "is": false } ] },
//       { "from": "Off", "to": "Idle", "conditions": [ { "parameter": "Level", "greater": 2 } ] } ] }
// A trigger condition names the trigger; a bool one gives "is"; an int one "equals", "notEquals",
// "greater" or "less". "from": "*" is any state but the target. A transition needs conditions, an
// exit time (in normalized time) or both.
class AnimatorController {
public:
    struct Parameter {
        std::string name;
        AnimatorParameterType type = AnimatorParameterType::Bool;
        int defaultValue = 0;  // bools as 0 or 1
    };
    struct State {
        std::string name;
        float length = 1;
        bool loop = false;
    };
    struct Condition {
        enum class Test { Trigger, Is, Equals, NotEquals, Greater, Less };
        int parameter = 0;
        Test test = Test::Trigger;
        int value = 0;
    };
    struct Transition {
        int from = -1;  // -1: any state
        int to = 0;
        bool hasExitTime = false;
        float exitTime = 0;
        std::vector<Condition> conditions;
    };

    // Throws std::runtime_error naming the problem.
    static AnimatorController fromJson(const Json& json, std::string name);

    const std::string& name() const { return name_; }
    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<State>& states() const { return states_; }
    // Any-state transitions first, then the others, each group in file order.
    const std::vector<Transition>& transitions() const { return transitions_; }
    int defaultState() const { return defaultState_; }
    int findState(std::string_view name) const;
    int findParameter(std::string_view name) const;

private:
    std::string name_;
    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    int defaultState_ = 0;
};

template <>
JsonAssetCache<AnimatorController>& assetCache<AnimatorController>();

}  // namespace platform
