/*
 * Caches the centre x values of a team list. The array is returned as it stands while stillExact
 * finds the same handles and unchanged stamps; otherwise it is rebuilt, and what each live centre
 * depends on is watched from then on.
 */
#include "battle/managers/TeamCentres.h"

#include <cmath>

#include "battle/actors/CONEntity.h"
#include "battle/overlap/AreaField.h"
#include "battle/overlap/UCCollider2D.h"
#include "platform/engine/Transform.h"

using platform::Ref;

bool TeamCentres::stillExact(const std::vector<Ref<CONEntity>>& list) const {
    if (!made_ || moves_ != platform::Transform::changeStamp(channel_) ||
        boxes_ != AreaChanges::centreStamp() || entries_.size() != list.size()) {
        return false;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!(entries_[i] == list[i].handleId())) return false;
    }
    return true;
}

const std::vector<float>& TeamCentres::of(const std::vector<Ref<CONEntity>>& list) {
    if (stillExact(list)) return centres_;
    const std::uint32_t watched = 1u << channel_;
    entries_.clear();
    centres_.clear();
    for (const Ref<CONEntity>& ref : list) {
        entries_.push_back(ref.handleId());
        const CONEntity* entity = ref.get();
        if (!entity) {
            // Keeps later indices in step with the list; ordering comparisons with NaN are false.
            centres_.push_back(NAN);
            continue;
        }
        entity->transform().watch(watched);
        // Marked so that later changes of this box advance the centre stamp compared in
        // stillExact.
        if (UCCollider2D* beHit = entity->_beHitCol.get()) beHit->placesCentre();
        centres_.push_back(entity->getCenter().x);
    }
    made_ = true;
    moves_ = platform::Transform::changeStamp(channel_);
    boxes_ = AreaChanges::centreStamp();
    return centres_;
}
