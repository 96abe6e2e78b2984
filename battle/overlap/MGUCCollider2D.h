#pragma once

#include <array>
#include <vector>

#include "battle/overlap/eCollisionTag.h"
#include "platform/engine/Ref.h"

class UCCollider2D;

// The battle's registry of overlap areas by tag, owned by the game root. Registrations take effect
// at once; removals wait for the after-frame flush, so no list changes while areas poll it.
class MGUCCollider2D {
public:
    using AreaList = std::vector<platform::Ref<UCCollider2D>>;

    // Appends the area to the tag's list; an area already there is appended again. Areas without
    // a tag have no list and are left out.
    void addColList(eCollisionTag tag, UCCollider2D& area);
    // Queues the area's removal; the flush takes it out of the list of the tag it has then.
    void removeColList(eCollisionTag tag, UCCollider2D& area);
    // After every frame: removes the first occurrence of every queued area from its tag's list.
    void flushDelList();

    // Boxes overlap when both are on and their centres are no further apart than half their summed
    // sizes on each axis (touching edges overlap).
    static bool isCollided(const UCCollider2D& a, const UCCollider2D& b);

    // The list of a tag from BeHitTeam1 to HealTeam2; an empty list for any other tag.
    const AreaList& colList(eCollisionTag tag) const;

    std::array<AreaList, static_cast<std::size_t>(eCollisionTag::Count)> _colList;
    AreaList _delList;

private:
    static bool hasList(eCollisionTag tag);
};
