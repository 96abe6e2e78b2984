#include "battle/managers/MGGameStatistics.h"

#include "platform/engine/PersistentInstance.h"

void MGGameStatistics::describe(platform::TypeBuilder<MGGameStatistics>&) {}

MGGameStatistics& MGGameStatistics::instance() {
    return platform::PersistentInstance<MGGameStatistics>::get("MGGameStatistics");
}

void MGGameStatistics::initData() {
    _nowWpCount = 0;
    _userTeamKillCount = 0;
    _msgQueue.clear();
}

void MGGameStatistics::sendMessage(const sGSD& message) {
    _msgQueue.push_back(message);
}

void MGGameStatistics::Awake() {
    platform::PersistentInstance<MGGameStatistics>::claim(*this);
}

void MGGameStatistics::OnDestroy() {
    platform::PersistentInstance<MGGameStatistics>::release(*this);
}
