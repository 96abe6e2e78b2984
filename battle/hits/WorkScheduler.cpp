#include "battle/hits/WorkScheduler.h"

#include <memory>
#include <utility>

#include "battle/hits/CONSkillCC.h"
#include "platform/engine/Time.h"

WorkScheduler::WorkScheduler(CONSkillCC& inConSkillCC) : _conSkillCC(inConSkillCC) {
    for (WorkUnit& unit : units_) _deActiveList.push_back(unit);
}

bool WorkScheduler::runSchedule(const sNextHitData& inData) {
    if (_deActiveList.empty()) return false;
    WorkUnit& unit = _deActiveList.take(0);
    unit._bDone = false;
    unit._curTime = 0;
    unit._hitData = inData;
    _activeList.push_back(unit);
    _conSkillCC.wakeFrameStep();
    return true;
}

void WorkScheduler::Update() {
    if (_activeList.empty()) return;
    const float dt = platform::Time::deltaTime();
    for (std::size_t i = 0; i < _activeList.size(); ++i) {
        WorkUnit& unit = _activeList[i];
        if (!unit._bDone) {
            if (unit._hitData._nextTime <= unit._curTime) unit._bDone = true;
            unit._curTime += dt;
        }
        if (!unit._bDone) continue;
        // The follow-up may start timers of its own: they are appended behind this one, whose
        // slot stays where it is until it is freed. A fired timer is not read again until it is
        // started anew, so the record is taken out of it rather than copied.
        std::shared_ptr<BaseHitData> followUp = std::move(unit._hitData._nextData);
        _conSkillCC.RunCC(std::move(followUp));
        // Unless the follow-up freed every timer (a new life of the runner).
        if (i < _activeList.size() && &_activeList[i] == &unit) _deActiveList.push_back(_activeList.take(i));
        return;
    }
}

void WorkScheduler::stopAll() {
    while (!_activeList.empty()) _deActiveList.push_back(_activeList.take(0));
}
