#include "battle/hits/WorkScheduler.h"

#include "battle/hits/CONSkillCC.h"
#include "platform/engine/Time.h"

WorkScheduler::WorkScheduler(CONSkillCC& inConSkillCC) : _conSkillCC(inConSkillCC) {
    _activeList.reserve(kUnitCount);
    _deActiveList.reserve(kUnitCount);
    for (int i = 0; i < kUnitCount; ++i) _deActiveList.push_back(std::make_unique<WorkUnit>());
}

bool WorkScheduler::runSchedule(const sNextHitData& inData) {
    if (_deActiveList.empty()) return false;
    std::unique_ptr<WorkUnit> unit = std::move(_deActiveList.front());
    _deActiveList.erase(_deActiveList.begin());
    unit->_bDone = false;
    unit->_curTime = 0;
    unit->_hitData = inData;
    _activeList.push_back(std::move(unit));
    return true;
}

void WorkScheduler::Update() {
    const float dt = platform::Time::deltaTime();
    for (std::size_t i = 0; i < _activeList.size(); ++i) {
        WorkUnit& unit = *_activeList[i];
        if (!unit._bDone) {
            if (unit._hitData._nextTime <= unit._curTime) unit._bDone = true;
            unit._curTime += dt;
        }
        if (!unit._bDone) continue;
        // The follow-up may start timers of its own: they are appended behind this one, whose
        // slot stays where it is until it is freed.
        const std::shared_ptr<BaseHitData> followUp = unit._hitData._nextData;
        _conSkillCC.RunCC(followUp);
        _deActiveList.push_back(std::move(_activeList[i]));
        _activeList.erase(_activeList.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

void WorkScheduler::stopAll() {
    for (std::unique_ptr<WorkUnit>& unit : _activeList) _deActiveList.push_back(std::move(unit));
    _activeList.clear();
}
