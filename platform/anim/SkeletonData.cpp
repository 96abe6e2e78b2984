/*
 * Builds the description of one skeleton from parsed JSON and answers lookups by name with linear
 * scans. fromJson goes through skins, slots and animations in turn and leaves times, colours and
 * events to the helpers above it. Those helpers check a value before converting it and are given
 * its place in the document, so an error reads like "animations.Attack.events[1].time: expected a
 * number". The first fault throws, so a partly filled object never reaches the caller.
 */
#include "platform/anim/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {

namespace {

[[noreturn]] void bad(const std::string& what) {
    throw std::runtime_error(what);
}

float readTime(const Json& value, const std::string& where) {
    if (!value.is_number()) bad(where + ": expected a number");
    double t = value.get<double>();
    // NaN compares false with 0, so the finite test is what rejects it.
    if (!std::isfinite(t) || t < 0) bad(where + ": expected a time of 0 or more");
    return static_cast<float>(t);
}

Color readColor(const Json& value, const std::string& where) {
    if (!value.is_array() || value.size() < 3 || value.size() > 4)
        bad(where + ": expected [r, g, b] or [r, g, b, a]");
    // Alpha starts at 1, so [0.5, 0.2, 0] gives {0.5, 0.2, 0, 1}. The size test above keeps the
    // loop inside these four elements.
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) bad(where + ": expected numbers");
        c[i] = value[i].get<float>();
    }
    return {c[0], c[1], c[2], c[3]};
}

SkeletonEvent readEvent(const Json& json, const std::string& where, float duration) {
    if (!json.is_object() || !json.contains("name") || !json["name"].is_string())
        bad(where + ": expected a named event");
    SkeletonEvent e;
    e.name = json["name"].get<std::string>();
    e.time = json.contains("time") ? readTime(json["time"], where + ".time") : 0.0f;
    // Both times were narrowed to float in the same way, so an event at 0.8 in an animation of 0.8
    // passes. Without a duration the limit is 0, and an event at 0.2 is then an error.
    if (e.time > duration) bad(where + ": event \"" + e.name + "\" lies after the end of the animation");
    if (json.contains("int")) {
        if (!json["int"].is_number_integer()) bad(where + ".int: expected an integer");
        e.intValue = json["int"].get<int>();
    }
    if (json.contains("float")) {
        if (!json["float"].is_number()) bad(where + ".float: expected a number");
        e.floatValue = json["float"].get<float>();
    }
    if (json.contains("string")) {
        if (!json["string"].is_string()) bad(where + ".string: expected a string");
        e.stringValue = json["string"].get<std::string>();
    }
    return e;
}

}  // namespace

SkeletonData SkeletonData::fromJson(const Json& json, std::string name) {
    if (!json.is_object()) bad("expected an object");
    SkeletonData data;
    data.name_ = std::move(name);
    if (json.contains("skins")) {
        for (const Json& skin : json["skins"]) {
            if (!skin.is_string()) bad("skins: expected names");
            data.skins_.push_back(skin.get<std::string>());
        }
    }
    // An empty list counts the same as a missing one, so a skeleton read here has at least one
    // skin.
    if (data.skins_.empty()) data.skins_.push_back("default");
    if (json.contains("slots")) {
        for (const Json& slot : json["slots"]) {
            if (!slot.is_object() || !slot.contains("name") || !slot["name"].is_string())
                bad("slots: expected named slots");
            SkeletonSlotData s;
            s.name = slot["name"].get<std::string>();
            if (slot.contains("color")) s.color = readColor(slot["color"], "slots." + s.name + ".color");
            data.slots_.push_back(std::move(s));
        }
    }
    if (json.contains("animations")) {
        const Json& animations = json["animations"];
        if (!animations.is_object()) bad("animations: expected an object of animations by name");
        for (const auto& [animName, anim] : animations.items()) {
            std::string where = "animations." + animName;
            if (!anim.is_object()) bad(where + ": expected an object");
            SkeletonAnimationData a;
            a.name = animName;
            // Must come before the events, because readEvent checks each event's time against it.
            a.duration = anim.contains("duration") ? readTime(anim["duration"], where + ".duration") : 0.0f;
            if (anim.contains("events")) {
                const Json& events = anim["events"];
                if (!events.is_array()) bad(where + ".events: expected an array");
                for (std::size_t i = 0; i < events.size(); ++i) {
                    a.events.push_back(
                        readEvent(events[i], where + ".events[" + std::to_string(i) + "]", a.duration));
                }
            }
            // Events listed as A at 0.5, B at 0.2 and C at 0.5 become B, A, C; an unstable sort
            // could swap A and C.
            std::stable_sort(a.events.begin(), a.events.end(),
                             [](const SkeletonEvent& l, const SkeletonEvent& r) { return l.time < r.time; });
            data.animations_.push_back(std::move(a));
        }
    }
    return data;
}

// The result points into animations_, so it must not be used after this object or its list is
// gone.
const SkeletonAnimationData* SkeletonData::findAnimation(std::string_view name) const {
    for (const auto& a : animations_) {
        if (a.name == name) return &a;
    }
    return nullptr;
}

bool SkeletonData::hasSkin(std::string_view skin) const {
    return std::find(skins_.begin(), skins_.end(), skin) != skins_.end();
}

// Repeated slot names are accepted on reading; the lowest index wins here.
int SkeletonData::findSlot(std::string_view slot) const {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].name == slot) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace platform
