#pragma once

#include <array>
#include <cmath>
#include <vector>

#include "battle/overlap/eCollisionTag.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"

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
    // The size test of isCollided on boxes of centres p, q and sizes a, b.
    static bool boxesOverlap(const platform::Vector2& p, const platform::Vector2& a,
                             const platform::Vector2& q, const platform::Vector2& b) {
        return std::abs(p.x - q.x) <= (a.x + b.x) / 2 && std::abs(p.y - q.y) <= (a.y + b.y) / 2;
    }

    // The list of a tag from BeHitTeam1 to HealTeam2; an empty list for any other tag.
    const AreaList& colList(eCollisionTag tag) const;

    std::array<AreaList, static_cast<std::size_t>(eCollisionTag::Count)> _colList;
    AreaList _delList;

private:
    static bool hasList(eCollisionTag tag);
};
