#pragma once

#include <array>
#include <cstddef>

#include "battle/hits/WorkUnit.h"

class CONSkillCC;

// The ten delayed follow-up timers of one status-effect runner (chains of type Update). A frame
// fires at most one follow-up; when all ten run, a further one is dropped.
class WorkScheduler {
public:
    static constexpr int kUnitCount = 10;

    // Timers in order; at most all ten. Every runner walks its running ones each frame, so the
    // lists and the timers live inside the scheduler.
    class UnitList {
    public:
        std::size_t size() const { return count_; }
        bool empty() const { return count_ == 0; }
        WorkUnit& operator[](std::size_t i) const { return *units_[i]; }
        void push_back(WorkUnit& unit) { units_[count_++] = &unit; }
        // Takes the timer at i out; those behind it move up.
        WorkUnit& take(std::size_t i) {
            WorkUnit& unit = *units_[i];
            for (std::size_t j = i + 1; j < count_; ++j) units_[j - 1] = units_[j];
            --count_;
            return unit;
        }

    private:
        std::array<WorkUnit*, kUnitCount> units_{};
        std::size_t count_ = 0;
    };

    explicit WorkScheduler(CONSkillCC& inConSkillCC);
    WorkScheduler(const WorkScheduler&) = delete;
    WorkScheduler& operator=(const WorkScheduler&) = delete;

    // Starts the first free timer with a copy of the chain; false when none is free and the
    // follow-up is dropped.
    bool runSchedule(const sNextHitData& inData);
    // Advances the running timers from the front and fires the first one that is done; the timers
    // behind it wait for the next frame.
    void Update();
    // Frees every running timer without firing it, in running order.
    void stopAll();

    const UnitList& activeList() const { return _activeList; }
    const UnitList& deActiveList() const { return _deActiveList; }

private:
    CONSkillCC& _conSkillCC;
    UnitList _activeList;
    UnitList _deActiveList;
    // Kept with the timers' other fields; the pool's size is kUnitCount.
    int _defaultCnt = kUnitCount;
    std::array<WorkUnit, kUnitCount> units_;
};
