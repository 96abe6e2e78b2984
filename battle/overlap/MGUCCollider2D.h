#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "battle/overlap/HandleSet.h"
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
    // Queues the area's removal from the tag's list (the one it was registered in): an area freed and
    // taken again by the other team before the flush leaves no entry behind in its old list.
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

    // What a list of entries named by findChanges was drawn from: while nothing of it changes, and
    // neither does the polling box or what it holds, the names still hold.
    struct Named {
        eCollisionTag tag = eCollisionTag::None;
        std::uint64_t entries = 0, moves = 0, boxes = 0;
    };
    // An entry named by findChanges. A long list has a sorted copy in the registry, and its
    // entries carry the area's box from it (`copied`), exact while the names still hold.
    struct NamedEntry {
        std::uint32_t index = 0;
        bool copied = false;
        bool on = false;
        platform::Vector2 centre, size;
    };
    using NamedList = std::vector<NamedEntry>;
    // The entries of the tag's list, from index `from` on and in list order, whose overlap with a
    // box of centre `center` and size `size` (switched on or not) may differ from what `held`
    // remembers: every area in `held`, and every area that is on and lies near the box in x. Any
    // other entry is off, dead or clear of the box and not held. Exact however areas moved, were
    // re-parented or changed their boxes since the last call.
    Named findChanges(eCollisionTag tag, const platform::Vector2& center, const platform::Vector2& size,
                      bool on, const HandleSet& held, std::size_t from, NamedList& out);
    bool stillHolds(const Named& named) const;
    // Lists for findChanges to fill, kept for reuse; a poll started inside another's report
    // borrows one of its own.
    NamedList borrowList();
    void giveBack(NamedList list);

    std::array<AreaList, static_cast<std::size_t>(eCollisionTag::Count)> _colList;
    AreaList _delList;
    // The tag of each queued removal, by its place in _delList.
    std::vector<eCollisionTag> _delTags;

private:
    // A list's areas by the x of their centres, made again when one of them moves or changes its
    // box, or the list changes; its entries by handle, and their boxes by entry.
    struct Box {
        platform::Vector2 centre, size;
        bool on = false;
    };
    struct SortedList {
        bool made = false;
        std::uint64_t moves = 0, boxes = 0, entries = 0;
        std::size_t size = 0;
        std::vector<std::pair<float, std::uint32_t>> byX;
        // Areas that are on with a centre that is not a finite number: always named.
        std::vector<std::uint32_t> unbounded;
        float widest = 0;
        std::vector<std::pair<std::uint64_t, std::uint32_t>> byHandle;
        std::vector<Box> boxOf;
    };

    static bool hasList(eCollisionTag tag);
    const SortedList& sorted(eCollisionTag tag);
    static void sortByX(std::vector<std::pair<float, std::uint32_t>>& byX);
    void listChanged(eCollisionTag tag);

    std::array<SortedList, static_cast<std::size_t>(eCollisionTag::Count)> sorted_;
    std::vector<std::uint64_t> named_;
    // Scratch of sorted(): the order being replaced, and which entries go into the new one.
    std::vector<std::pair<float, std::uint32_t>> previousByX_;
    std::vector<bool> inByX_;
    std::vector<NamedList> spareLists_;
    std::array<std::uint64_t, static_cast<std::size_t>(eCollisionTag::Count)> listStamps_{};
};
