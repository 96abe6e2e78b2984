/*
 * Builds a state graph from JSON and finds its states and parameters by name. fromJson reads
 * parameters and states before transitions, because transitions name both and are stored with
 * their indexes, which spares Animator name lookups while it plays. A rejected entry throws with a
 * message that says where it stands, so no half-built graph is returned. The order of the finished
 * transition list is also their priority, since Animator takes the first one that holds.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {

namespace {

// Marked noreturn because it always throws, so the code after each check runs only when the check
// has passed.
[[noreturn]] void bad(const std::string& what) {
    throw std::runtime_error(what);
}

// The where argument opens the message: a state without a name gives: states: expected a text
// "name".
std::string text(const Json& json, const char* key, const std::string& where) {
    if (!json.contains(key) || !json[key].is_string()) bad(where + ": expected a text \"" + key + "\"");
    return json[key].get<std::string>();
}

}  // namespace

template <>
JsonAssetCache<AnimatorController>& assetCache<AnimatorController>() {
    // Created on the first call and shared by later ones, so lookups of controllers by asset name
    // go through the same cache.
    static JsonAssetCache<AnimatorController> controllers("Animators", ".controller.json");
    return controllers;
}

int AnimatorController::findState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    // -1 can't be an index, so callers test for a result below 0.
    return -1;
}

int AnimatorController::findParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

AnimatorController AnimatorController::fromJson(const Json& json, std::string name) {
    if (!json.is_object()) bad("expected an object");
    AnimatorController c;
    c.name_ = std::move(name);
    // An absent section reads as an empty array, so a graph may do without parameters.
    for (const Json& p : json.value("parameters", Json::array())) {
        Parameter parameter;
        parameter.name = text(p, "name", "parameters");
        const std::string where = "parameters." + parameter.name;
        const std::string type = text(p, "type", where);
        if (type == "bool") {
            parameter.type = AnimatorParameterType::Bool;
            if (p.contains("default")) {
                if (!p["default"].is_boolean()) bad(where + ".default: expected true or false");
                parameter.defaultValue = p["default"].get<bool>() ? 1 : 0;
            }
        } else if (type == "int") {
            parameter.type = AnimatorParameterType::Int;
            if (p.contains("default")) {
                if (!p["default"].is_number_integer()) bad(where + ".default: expected an integer");
                parameter.defaultValue = p["default"].get<int>();
            }
        } else if (type == "trigger") {
            // A "default" key is not read for a trigger.
            parameter.type = AnimatorParameterType::Trigger;
        } else {
            bad(where + ".type: expected bool, int or trigger");
        }
        // Checked before the push, so the new parameter can't match itself. Unique names matter
        // because findParameter returns the first match and a second one could never be reached.
        if (c.findParameter(parameter.name) >= 0) bad(where + ": named twice");
        c.parameters_.push_back(std::move(parameter));
    }
    for (const Json& s : json.value("states", Json::array())) {
        State state;
        state.name = text(s, "name", "states");
        const std::string where = "states." + state.name;
        if (s.contains("length")) {
            if (!s["length"].is_number() || !(s["length"].get<double>() >= 0))
                bad(where + ".length: expected 0 or more");
            state.length = s["length"].get<float>();
        }
        if (s.contains("loop")) {
            if (!s["loop"].is_boolean()) bad(where + ".loop: expected true or false");
            state.loop = s["loop"].get<bool>();
        }
        if (c.findState(state.name) >= 0) bad(where + ": named twice");
        c.states_.push_back(std::move(state));
    }
    // Animator needs a state to enter when it binds, so an empty graph is refused.
    if (c.states_.empty()) bad("states: expected at least one state");
    if (json.contains("defaultState")) {
        c.defaultState_ = c.findState(text(json, "defaultState", "defaultState"));
        if (c.defaultState_ < 0) bad("defaultState: no such state");
    }
    const Json transitions = json.value("transitions", Json::array());
    std::vector<Transition> anyState, fromState;
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        const Json& t = transitions[i];
        const std::string where = "transitions[" + std::to_string(i) + "]";
        Transition transition;
        const std::string from = text(t, "from", where);
        // Any state is stored as -1, which is also what findState returns for an unknown name, so
        // the check below has to look at the text as well as the index.
        transition.from = from == "*" ? -1 : c.findState(from);
        if (from != "*" && transition.from < 0) bad(where + ".from: no state \"" + from + "\"");
        const std::string to = text(t, "to", where);
        transition.to = c.findState(to);
        if (transition.to < 0) bad(where + ".to: no state \"" + to + "\"");
        if (t.contains("exitTime")) {
            if (!t["exitTime"].is_number()) bad(where + ".exitTime: expected a number");
            // Kept as a flag of its own, since 0 is a usable exit time and could not also mean
            // that there is none.
            transition.hasExitTime = true;
            transition.exitTime = t["exitTime"].get<float>();
        }
        for (const Json& cond : t.value("conditions", Json::array())) {
            Condition condition;
            const std::string parameter = text(cond, "parameter", where + ".conditions");
            condition.parameter = c.findParameter(parameter);
            if (condition.parameter < 0) bad(where + ": no parameter \"" + parameter + "\"");
            const AnimatorParameterType type =
                c.parameters_[static_cast<std::size_t>(condition.parameter)].type;
            if (type == AnimatorParameterType::Trigger) {
                condition.test = Condition::Test::Trigger;
            } else if (type == AnimatorParameterType::Bool) {
                if (!cond.contains("is") || !cond["is"].is_boolean())
                    bad(where + ": bool \"" + parameter + "\" needs \"is\"");
                condition.test = Condition::Test::Is;
                // Stored as 0 or 1, the same form SetBool writes, so the test is a plain integer
                // comparison.
                condition.value = cond["is"].get<bool>() ? 1 : 0;
            } else {
                // Keys are tried in this order and the first with an integer value wins:
                // "greater": 2 beside "less": 5 yields only the greater test. A range takes two
                // conditions on the same parameter.
                static const std::pair<const char*, Condition::Test> tests[] = {
                    {"equals", Condition::Test::Equals},
                    {"notEquals", Condition::Test::NotEquals},
                    {"greater", Condition::Test::Greater},
                    {"less", Condition::Test::Less}};
                bool found = false;
                for (const auto& [key, test] : tests) {
                    if (cond.contains(key) && cond[key].is_number_integer()) {
                        condition.test = test;
                        condition.value = cond[key].get<int>();
                        found = true;
                        break;
                    }
                }
                if (!found)
                    bad(where + ": int \"" + parameter + "\" needs equals, notEquals, greater or less");
            }
            transition.conditions.push_back(condition);
        }
        // With neither, the transition would hold on every advance and its source state would be
        // left at once.
        if (transition.conditions.empty() && !transition.hasExitTime) {
            bad(where + ": needs conditions or an exit time");
        }
        (transition.from < 0 ? anyState : fromState).push_back(std::move(transition));
    }
    // Transitions from any state go first wherever they stood in the JSON, and each group keeps
    // its own order. A to B, * to C, B to A becomes * to C, A to B, B to A, so the * one wins when
    // several hold.
    c.transitions_ = std::move(anyState);
    c.transitions_.insert(c.transitions_.end(), fromState.begin(), fromState.end());
    return c;
}

}  // namespace platform
