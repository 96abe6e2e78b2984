#include "battle/managers/MGTeam.h"

#include <algorithm>

#include "battle/actors/CONEntity.h"
#include "platform/engine/Transform.h"

namespace {

bool isSide(eTeam team) {
    return team == eTeam::Team1 || team == eTeam::Team2;
}

}  // namespace

void MGTeam::addTeam(CONEntity& entity, eTeam team) {
    if (!isSide(team)) return;
    _charListTeamArray[static_cast<std::size_t>(team)].emplace_back(entity);
    entity.setTeam(team);
    const float facing = team == eTeam::Team1 ? 1.0f : -1.0f;
    platform::Transform& ts = entity.transform();
    if (ts.localScale().x != facing) ts.setLocalScale({facing, 1.0f, 1.0f});
}

void MGTeam::removeTeam(CONEntity& entity, eTeam team) {
    if (!isSide(team)) return;
    entity._myTeam = eTeam::None;
    entity._myOppoTeam = eTeam::None;
    auto& list = _charListTeamArray[static_cast<std::size_t>(team)];
    const platform::Ref<CONEntity> self(entity);
    if (auto found = std::find(list.begin(), list.end(), self); found != list.end()) list.erase(found);
    const int id = entity._myId;
    auto attacker = std::find_if(_baseAttackers.begin(), _baseAttackers.end(),
                                 [id](const auto& a) { return a && a->_myId == id; });
    if (attacker != _baseAttackers.end()) _baseAttackers.erase(attacker);
}
