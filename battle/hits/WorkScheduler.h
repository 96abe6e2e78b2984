#pragma once

#include <memory>
#include <vector>

#include "battle/hits/WorkUnit.h"

class CONSkillCC;

// The ten delayed follow-up timers of one status-effect runner (chains of type Update). A frame
// fires at most one follow-up; when all ten run, a further one is dropped.
class WorkScheduler {
public:
    static constexpr int kUnitCount = 10;

    explicit WorkScheduler(CONSkillCC& inConSkillCC);

    // Starts the first free timer with a copy of the chain; false when none is free and the
    // follow-up is dropped.
    bool runSchedule(const sNextHitData& inData);
    // Advances the running timers from the front and fires the first one that is done; the timers
    // behind it wait for the next frame.
    void Update();
    // Frees every running timer without firing it, in running order.
    void stopAll();

    const std::vector<std::unique_ptr<WorkUnit>>& activeList() const { return _activeList; }
    const std::vector<std::unique_ptr<WorkUnit>>& deActiveList() const { return _deActiveList; }

private:
    CONSkillCC& _conSkillCC;
    std::vector<std::unique_ptr<WorkUnit>> _activeList;
    std::vector<std::unique_ptr<WorkUnit>> _deActiveList;
    // Kept with the timers' other fields; the pool's size is kUnitCount.
    int _defaultCnt = kUnitCount;
};
