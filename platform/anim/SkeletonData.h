#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Json.h"

namespace platform {

// A timed event of an animation; the payload values are optional in the data (0 or empty).
struct SkeletonEvent {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct SkeletonAnimationData {
    std::string name;
    float duration = 0;
    // Sorted by time; events of equal time keep their order in the file.
    std::vector<SkeletonEvent> events;
};

struct SkeletonSlotData {
    std::string name;
    Color color;  // the set-up pose tint
};

// One skeleton asset: skins, slots and animations with their durations and timed events. Read from
// Skeletons/<name>.skel.json:
//   { "skins": ["default", "Red"],
//     "slots": [ { "name": "body", "color": [1, 1, 1, 1] }, { "name": "weapon" } ],
//     "animations": {
//       "Idle":   { "duration": 1.0 },
//       "Attack": { "duration": 0.8, "events": [ { "name": "Attack_Start", "time": 0.2 },
//                                                { "name": "AniEnd_Attack", "time": 0.8, "int": 1,
//                                                  "float": 0.5, "string": "x" } ] } } }
// Without "skins" the skeleton has the one skin "default".
class SkeletonData {
public:
    // Throws std::runtime_error naming the problem.
    static SkeletonData fromJson(const Json& json, std::string name);

    const std::string& name() const { return name_; }
    const std::vector<std::string>& skins() const { return skins_; }
    const std::vector<SkeletonSlotData>& slots() const { return slots_; }
    const std::vector<SkeletonAnimationData>& animations() const { return animations_; }

    const SkeletonAnimationData* findAnimation(std::string_view name) const;
    bool hasSkin(std::string_view skin) const;
    // The index of a slot, or -1.
    int findSlot(std::string_view slot) const;

private:
    std::string name_;
    std::vector<std::string> skins_;
    std::vector<SkeletonSlotData> slots_;
    std::vector<SkeletonAnimationData> animations_;
};

}  // namespace platform
