#include "battle/managers/MGGameStatistics.h"

#include "platform/engine/PersistentInstance.h"

void MGGameStatistics::describe(platform::TypeBuilder<MGGameStatistics>&) {}

MGGameStatistics& MGGameStatistics::instance() {
    return platform::PersistentInstance<MGGameStatistics>::get("MGGameStatistics");
}

void MGGameStatistics::initData() {
    _nowWpCount = 0;
    _userTeamKillCount = 0;
}

void MGGameStatistics::Awake() {
    platform::PersistentInstance<MGGameStatistics>::claim(*this);
}

void MGGameStatistics::OnDestroy() {
    platform::PersistentInstance<MGGameStatistics>::release(*this);
}
