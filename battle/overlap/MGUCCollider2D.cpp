#include "battle/overlap/MGUCCollider2D.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "battle/overlap/UCCollider2D.h"

bool MGUCCollider2D::hasList(eCollisionTag tag) {
    return tag >= eCollisionTag::BeHitTeam1 && tag < eCollisionTag::Count;
}

void MGUCCollider2D::addColList(eCollisionTag tag, UCCollider2D& area) {
    if (!hasList(tag)) {
        spdlog::debug("area \"{}\" has no tag and is not registered", area._colName);
        return;
    }
    _colList[static_cast<std::size_t>(tag)].emplace_back(area);
}

void MGUCCollider2D::removeColList(eCollisionTag, UCCollider2D& area) {
    _delList.emplace_back(area);
}

void MGUCCollider2D::flushDelList() {
    if (_delList.empty()) return;
    bool deadQueued = false;
    for (const auto& area : _delList) {
        if (!area) {
            deadQueued = true;
            continue;
        }
        if (!hasList(area->_myColTag)) continue;
        AreaList& list = _colList[static_cast<std::size_t>(area->_myColTag)];
        auto found = std::find(list.begin(), list.end(), area);
        if (found != list.end()) list.erase(found);
    }
    // An area destroyed with its object has no tag to look up; its entries can only be dead ones.
    if (deadQueued) {
        for (AreaList& list : _colList) std::erase_if(list, [](const auto& a) { return !a; });
    }
    _delList.clear();
}

bool MGUCCollider2D::isCollided(const UCCollider2D& a, const UCCollider2D& b) {
    if (!a._bOnOff || !b._bOnOff) return false;
    return boxesOverlap(a.boxCenter(), a._colSize, b.boxCenter(), b._colSize);
}

const MGUCCollider2D::AreaList& MGUCCollider2D::colList(eCollisionTag tag) const {
    static const AreaList none;
    return hasList(tag) ? _colList[static_cast<std::size_t>(tag)] : none;
}
