#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

class CONEntity;

// The centre x of every entry of one team list, in list order and side by side, so a target
// search reads one array instead of visiting each actor. A centre follows the actor's transform
// (and its parents) and its BeHit box's offset; the copy is made again when the list's entries
// differ from the ones it was made from, or when a transform or box it follows changed since.
class TeamCentres {
public:
    // Transforms are watched on `channel`, which no other cache shares.
    explicit TeamCentres(int channel) : channel_(channel) {}

    // The centre x of each entry (NaN for a dead one), exact for the list as it is now.
    const std::vector<float>& of(const std::vector<platform::Ref<CONEntity>>& list);

private:
    bool stillExact(const std::vector<platform::Ref<CONEntity>>& list) const;

    int channel_;
    bool made_ = false;
    std::uint64_t moves_ = 0, boxes_ = 0;
    std::vector<platform::HandleId> entries_;
    std::vector<float> centres_;
};
