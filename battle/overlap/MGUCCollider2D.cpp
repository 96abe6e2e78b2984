/*
 * Keeps one list of overlap areas per tag and narrows a box query to the entries that could
 * matter. Additions enter a list at once, while removals wait for flushDelList. For longer lists
 * findChanges picks candidates through sorted(), a per-tag copy ordered by centre x that is
 * rebuilt when the list, a watched transform or a box changed. Change stamps link these parts:
 * listChanged has to follow an edit of _colList, or sorted() and stillHolds would accept stale
 * indices.
 */
#include "battle/overlap/MGUCCollider2D.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <spdlog/spdlog.h>

#include "battle/overlap/UCCollider2D.h"
#include "platform/engine/Transform.h"

namespace {

// Short lists are scanned whole: sorting would cost more than it saves.
constexpr std::size_t kScannedWhole = 16;

// Puts the index in the high half and the generation in the low half, so index 2 with generation 5
// becomes 8589934597 and a reused index with a new generation gets another key.
std::uint64_t handleKey(platform::HandleId id) {
    return (std::uint64_t{id.index} << 32) | id.generation;
}

// The entries by handle are an open-addressed table of (key, index), at most half full; a key of
// 0 marks a free slot (no live handle has it). An area listed twice has two slots.
std::size_t homeSlot(std::uint64_t key, std::size_t slots) {
    // The mask works as a remainder only because slots is a power of two.
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (slots - 1);
}

}  // namespace

bool MGUCCollider2D::hasList(eCollisionTag tag) {
    return tag >= eCollisionTag::BeHitTeam1 && tag < eCollisionTag::Count;
}

void MGUCCollider2D::addColList(eCollisionTag tag, UCCollider2D& area) {
    if (!hasList(tag)) {
        spdlog::debug("area \"{}\" has no tag and is not registered", area._colName);
        return;
    }
    _colList[static_cast<std::size_t>(tag)].emplace_back(area);
    area.boxChanges_.listedIn(tag);
    listChanged(tag);
}

void MGUCCollider2D::listChanged(eCollisionTag tag) {
    ++listStamps_[static_cast<std::size_t>(tag)];
}

void MGUCCollider2D::removeColList(eCollisionTag tag, UCCollider2D& area) {
    // Only queued, so indices into the list stay valid until the flush; the tag is kept at the
    // same position in _delTags.
    _delList.emplace_back(area);
    _delTags.push_back(tag);
}

void MGUCCollider2D::flushDelList() {
    if (_delList.empty()) return;
    bool deadQueued = false;
    for (std::size_t i = 0; i < _delList.size(); ++i) {
        const auto& area = _delList[i];
        if (!area) {
            deadQueued = true;
            continue;
        }
        const eCollisionTag tag = _delTags[i];
        if (!hasList(tag)) continue;
        AreaList& list = _colList[static_cast<std::size_t>(tag)];
        auto found = std::find(list.begin(), list.end(), area);
        if (found == list.end()) continue;
        // Only the first match goes, so an area listed twice needs two removals. Erasing keeps the
        // order of the rest but shifts later indices, hence the new stamp.
        list.erase(found);
        listChanged(tag);
    }
    // An area destroyed with its object has no tag to look up; its entries can only be dead ones.
    if (deadQueued) {
        for (std::size_t t = 0; t < _colList.size(); ++t) {
            if (std::erase_if(_colList[t], [](const auto& a) { return !a; }) > 0) {
                listChanged(static_cast<eCollisionTag>(t));
            }
        }
    }
    _delList.clear();
    _delTags.clear();
}

bool MGUCCollider2D::isCollided(const UCCollider2D& a, const UCCollider2D& b) {
    if (!a._bOnOff || !b._bOnOff) return false;
    return boxesOverlap(a.boxCenter(), a._colSize, b.boxCenter(), b._colSize);
}

const MGUCCollider2D::AreaList& MGUCCollider2D::colList(eCollisionTag tag) const {
    // A shared empty list gives tags without a list something valid to refer to.
    static const AreaList none;
    return hasList(tag) ? _colList[static_cast<std::size_t>(tag)] : none;
}

// Names the entries, from index from onwards, that may overlap the box or are in held. These are
// candidates, not confirmed overlaps. The returned stamps let stillHolds compare later whether
// anything counted has changed; out is overwritten.
MGUCCollider2D::Named MGUCCollider2D::findChanges(eCollisionTag tag, const platform::Vector2& center,
                                                  const platform::Vector2& size, bool on,
                                                  const HandleSet& held, std::size_t from, NamedList& out) {
    out.clear();
    if (!hasList(tag)) return {};
    const auto t = static_cast<std::size_t>(tag);
    const Named named{tag, listStamps_[t], platform::Transform::changeStamp(static_cast<int>(t)),
                      AreaChanges::stamp(tag)};
    const AreaList& list = _colList[t];
    if (from >= list.size()) return named;
    if (list.size() - from <= kScannedWhole || !std::isfinite(center.x) || !std::isfinite(size.x)) {
        // The first false marks an entry without a copied box; the entries built from the sorted
        // copy below carry true and their box.
        for (std::size_t i = from; i < list.size(); ++i)
            out.push_back({static_cast<std::uint32_t>(i), false, false, {}, {}});
        return named;
    }
    const SortedList& areas = sorted(tag);
    // Named entries are marked, then read out in list order, each once.
    named_.assign((list.size() + 63) / 64, 0);
    const auto name = [&](std::uint32_t i) {
        if (i / 64 < named_.size()) named_[i / 64] |= std::uint64_t{1} << (i % 64);
    };
    if (on && !areas.byX.empty()) {
        // The overlap test, |p - q| <= (a + b) / 2 in single precision, can pass only for centres
        // within half the summed widths with the widest b, widened here past its rounding.
        const float reach = (size.x + areas.widest) / 2;
        // With size.x 2, widest 4 and centre 10 the reach is 3, and centres from about 7 to 13 are
        // named. A negative reach can satisfy no pair.
        if (reach >= 0) {
            const double margin = static_cast<double>(reach) * 1e-6 + 1e-30;
            const double lo = static_cast<double>(center.x) - reach - margin;
            const double hi = static_cast<double>(center.x) + reach + margin;
            auto it = std::lower_bound(areas.byX.begin(), areas.byX.end(), lo,
                                       [](const auto& entry, double x) { return entry.first < x; });
            for (; it != areas.byX.end() && it->first <= hi; ++it) name(it->second);
        }
        // A centre that is not finite has no place in the sorted order, so these are named
        // whenever the query is on.
        for (std::uint32_t i : areas.unbounded) name(i);
    }
    // Held entries are named even when far away or switched off, since an overlap that ended is a
    // change too. The probe goes on after a match because an area listed twice has two slots.
    const std::size_t slots = areas.byHandle.size();
    held.forEach([&](platform::HandleId id) {
        const std::uint64_t key = handleKey(id);
        for (std::size_t at = homeSlot(key, slots); areas.byHandle[at].first != 0;
             at = (at + 1) & (slots - 1)) {
            if (areas.byHandle[at].first == key) name(areas.byHandle[at].second);
        }
    });
    // With from 70 the scan starts in word 1 and the mask clears its low 6 bits, leaving out
    // entries 64 to 69.
    for (std::size_t word = from / 64; word < named_.size(); ++word) {
        std::uint64_t bits = named_[word];
        if (word == from / 64) bits &= ~std::uint64_t{0} << (from % 64);
        for (; bits != 0; bits &= bits - 1) {
            const std::size_t i = word * 64 + static_cast<std::size_t>(std::countr_zero(bits));
            const Box& box = areas.boxOf[i];
            out.push_back({static_cast<std::uint32_t>(i), true, box.on, box.centre, box.size});
        }
    }
    return named;
}

MGUCCollider2D::NamedList MGUCCollider2D::borrowList() {
    if (spareLists_.empty()) return {};
    NamedList list = std::move(spareLists_.back());
    spareLists_.pop_back();
    return list;
}

void MGUCCollider2D::giveBack(NamedList list) {
    // Clearing keeps the vector's capacity, so the next borrower can often fill it without
    // allocating.
    list.clear();
    spareLists_.push_back(std::move(list));
}

bool MGUCCollider2D::stillHolds(const Named& named) const {
    if (!hasList(named.tag)) return false;
    const auto t = static_cast<std::size_t>(named.tag);
    return named.entries == listStamps_[t] &&
           named.moves == platform::Transform::changeStamp(static_cast<int>(t)) &&
           named.boxes == AreaChanges::stamp(named.tag);
}

void MGUCCollider2D::sortByX(std::vector<std::pair<float, std::uint32_t>>& byX) {
    // Insertion sort while the entries are nearly in order; far from it, a full sort. Entries are
    // distinct by index, so both give the one order of (x, index).
    std::size_t budget = 4 * byX.size() + 16;
    for (std::size_t i = 1; i < byX.size(); ++i) {
        const auto entry = byX[i];
        std::size_t j = i;
        for (; j > 0 && entry < byX[j - 1]; --j) byX[j] = byX[j - 1];
        byX[j] = entry;
        const std::size_t moved = i - j;
        // The budget covers the total of shifts, 416 for 100 entries, so the insertion work stays
        // proportional to the length.
        if (moved > budget) {
            std::sort(byX.begin(), byX.end());
            return;
        }
        budget -= moved;
    }
}

const MGUCCollider2D::SortedList& MGUCCollider2D::sorted(eCollisionTag tag) {
    const auto t = static_cast<std::size_t>(tag);
    const int channel = static_cast<int>(t);
    SortedList& areas = sorted_[t];
    const AreaList& list = _colList[t];
    // With the same entries the handle table stays valid, as it stores list indices and not
    // positions; only boxes and order are redone.
    const bool sameEntries = areas.made && areas.entries == listStamps_[t] && areas.size == list.size();
    if (sameEntries && areas.moves == platform::Transform::changeStamp(channel) &&
        areas.boxes == AreaChanges::stamp(tag)) {
        return areas;
    }
    if (!sameEntries) {
        // Twice the length plus one, rounded up to a power of two, leaves free slots that end each
        // probe: 20 entries get 64 slots.
        areas.byHandle.assign(std::bit_ceil(list.size() * 2 + 1), {0, 0});
        const std::size_t slots = areas.byHandle.size();
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::uint64_t key = handleKey(list[i].handleId());
            if (key == 0) continue;
            std::size_t at = homeSlot(key, slots);
            while (areas.byHandle[at].first != 0) at = (at + 1) & (slots - 1);
            areas.byHandle[at] = {key, static_cast<std::uint32_t>(i)};
        }
    }
    // The previous order is kept: with the same entries, a frame's moves leave it nearly sorted.
    previousByX_.swap(areas.byX);
    areas.byX.clear();
    areas.unbounded.clear();
    areas.boxOf.assign(list.size(), {});
    areas.widest = -INFINITY;
    // Marks entries that belong in byX and have not been placed yet.
    inByX_.assign(list.size(), false);
    const std::uint32_t watched = 1u << channel;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const UCCollider2D* area = list[i].get();
        if (!area) continue;
        // Whatever the box follows is watched from now on: its next change makes the copy again.
        area->transform().watch(watched);
        if (platform::Transform* standard = area->_positionStdTs.get()) standard->watch(watched);
        Box& box = areas.boxOf[i];
        box.on = area->_bOnOff;
        box.size = area->_colSize;
        if (!box.on) continue;
        box.centre = area->boxCenter();
        const float width = box.size.x;
        if (std::isnan(width)) continue;  // never overlaps
        if (!std::isfinite(box.centre.x)) {
            areas.unbounded.push_back(static_cast<std::uint32_t>(i));
            continue;
        }
        inByX_[i] = true;
        areas.widest = std::max(areas.widest, width);
    }
    // Old indices mean the same areas only if the entries are unchanged. Clearing each flag leaves
    // the second loop just the entries new to byX, such as areas just switched on.
    if (sameEntries) {
        for (const auto& [x, i] : previousByX_) {
            if (!inByX_[i]) continue;
            areas.byX.emplace_back(areas.boxOf[i].centre.x, i);
            inByX_[i] = false;
        }
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (inByX_[i]) areas.byX.emplace_back(areas.boxOf[i].centre.x, static_cast<std::uint32_t>(i));
    }
    sortByX(areas.byX);
    areas.made = true;
    areas.entries = listStamps_[t];
    areas.size = list.size();
    areas.moves = platform::Transform::changeStamp(channel);
    areas.boxes = AreaChanges::stamp(tag);
    return areas;
}
