#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "battle/actors/eCharacterStatus.h"
#include "battle/hits/HitQueue.h"
#include "battle/hits/eHitType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"

class BaseHitData;
class CatchData;
class CONCharacter;
class DotHitData;
class InvincibleData;
class KnockBackData;
class SlowHitData;
class StatBDData;
class StunHitData;
class WorkScheduler;
struct sNextHitData;

// A character's status-effect runner, added to it by the character's creation: the hit records its
// victim side receives wait in _myHitQueue (the makers' own records, never copies) and start the
// effect routine named after their type, which drives the character's status, velocity and stat
// sheet until it ends. Every status change goes through the character's guard and may be refused;
// the effects keep their timers either way.
//
// Frame order: the runner is added in the character's Awake, after the character's own component and
// the components of its template's children (the skeleton), so in creation order its frame step runs
// after the character's Update and after the skeleton's, every frame. The effect routines run in the
// routine phase that follows, so a record applied in the frame step ends a running effect of its type
// within the same frame.
//
// Event log, channel "cc": "<victim> <type> start|refresh|end", and "<victim> <type> dropped" for a
// record of an effect type that starts nothing (a base or caught victim, a record of the wrong class
// or of a type that names no effect, a refresh that found the effect running again, a delayed
// follow-up with no free timer).
class CONSkillCC : public platform::Component {
public:
    static constexpr std::size_t kTypeCount = static_cast<std::size_t>(eHitType::Count);

    static void describe(platform::TypeBuilder<CONSkillCC>& t);

    CONSkillCC();
    ~CONSkillCC() override;

    // Queues the maker's record; it is applied in a later frame step.
    void addBD(std::shared_ptr<BaseHitData> data);
    // Brings the frame step back into the Update pass when it has left it with nothing to do; a
    // delayed follow-up's timer start calls it, as addBD does.
    void wakeFrameStep();
    // Applies one record: its effect (or the refresh of a running one) and its Start or Update
    // follow-up. Nothing at all for a base or a caught character.
    void RunCC(const std::shared_ptr<BaseHitData>& inData);
    // The same, for a hold the caller gives up: a refresh keeps it instead of sharing the record once
    // more.
    void RunCC(std::shared_ptr<BaseHitData>&& inData);
    // The common end of an effect: its record leaves the table, the tint goes, and the Exit
    // follow-up is applied or, without a chain, Move is asked for (not after Heal).
    void ExitCC(eHitType inType);

    HitQueue _myHitQueue;
    std::string _sb, _sbSub;
    std::array<std::shared_ptr<BaseHitData>, kTypeCount> _myHitCCDic;
    std::array<bool, kTypeCount> _breakRoutine{};
    platform::Ref<CONCharacter> _myEn;
    std::shared_ptr<CatchData> _catData;
    std::shared_ptr<StunHitData> _stunData;
    std::shared_ptr<SlowHitData> _slowData;
    std::shared_ptr<DotHitData> _dotData;
    std::shared_ptr<KnockBackData> _kbData;
    std::unique_ptr<WorkScheduler> _myScheduler;
    std::shared_ptr<InvincibleData> _invinData;
    std::shared_ptr<StatBDData> _statBuffDebuffData;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr std::size_t index(eHitType type) { return static_cast<std::size_t>(type); }

    // The frame step: the delayed follow-ups, then ceil(n/2) of the n queued records, oldest first.
    void Update() override;
    // Applies the queued records: ceil(n/2) of n, oldest first.
    void drain();
    // What RunCC does with a record on the runner's character.
    enum class Application : std::uint8_t {
        Refused,   // a base or caught victim: nothing at all; "dropped" for an effect type
        Dropped,   // no effect of that type or class; the follow-up still runs
        FollowUp,  // None and Normal: the follow-up only
        Start,
        Refresh,
    };
    Application classify(const CONCharacter& en, const BaseHitData& hit) const;
    // RunCC on the runner's character, with a hold it may keep.
    void apply(CONCharacter& en, std::shared_ptr<BaseHitData>&& inData, Application how);
    // The start of an effect whose type is not running: tint, table entry, routine.
    void startNew(CONCharacter& en, const std::shared_ptr<BaseHitData>& inData);

    // The refresh of a running type: ends it now and starts it again from inData one frame later,
    // through restartEffect, as a routine named "breakRoutine" would.
    void breakRoutine(std::shared_ptr<BaseHitData>&& inData);
    // Takes the record from the refresh's call when the type is no longer running and restarts the
    // effect; a dropped one goes with the call.
    void restartEffect(std::shared_ptr<BaseHitData>& inData);
    // Starts the routine named after the type.
    void startEffect(eHitType type);
    // Looks the effect routines up by their names, once.
    [[gnu::noinline]] void findEffects();
    // The Start and Update follow-ups of a record.
    void runFollowUp(const BaseHitData& inData);
    void followChain(const BaseHitData& inData);
    // The record's chain, None when it names no follow-up record.
    const sNextHitData& chainOf(const BaseHitData& inData) const;
    // The warning of chainOf for a chain without its record; None.
    const sNextHitData& unchained(const BaseHitData& inData) const;
    // False, with one warning per type and class, when the record is not of the class its type reads.
    bool hasRecordClass(eHitType type, const BaseHitData& inData) const;
    // The warning of hasRecordClass; false.
    bool refuseRecordClass(eHitType type, const BaseHitData& inData) const;
    void record(eHitType type, const char* what) const;
    [[gnu::noinline]] void writeRecord(eHitType type, const char* what) const;
    // The effects' status requests, through the character's guard; none once the character is dying
    // or dead, whose fall would otherwise give way to the effect's status (its flight off the field
    // accepts any) and leave a dead character walking.
    static void askStatus(CONCharacter& en, eCharacterStatus status);
    // ExitCC for the runner's character.
    void exitEffect(CONCharacter& en, eHitType inType);

    // The common frame of the effect routines: the first step clears the type's break flag; every
    // step asks whether the flag ends the effect, and counts a timer down, raising the flag once it
    // is below zero.
    void beginEffect(eHitType type) { _breakRoutine[index(type)] = false; }
    bool ending(eHitType type) const { return _breakRoutine[index(type)]; }
    void countDown(eHitType type, float& timer, float dt);
    // The knock-back and airborne flight: thrown up at 25 with speed vx; every step falls by the
    // gravity and raises the flag on landing, which puts the character back on its spawn height.
    // The effect routines run their loops themselves: an effect is one routine frame, not two.
    void takeOff(CONCharacter& en, float vx);
    void fall(CONCharacter& en, eHitType type);
    void land(CONCharacter& en);

    platform::Routine Stun();
    platform::Routine Slow();
    platform::Routine Dot();
    platform::Routine KnockBack();
    platform::Routine Invincible();
    platform::Routine StatUpDown();
    platform::Routine Catch();
    platform::Routine Heal();
    platform::Routine Airborne();

    // Takes the running stat change off the sheet.
    void endStatUpDown();

    // The effect routines of this component's class by type, looked up at the first start.
    bool _effectsFound = false;
    // The frame step has left the Update pass (idleUpdate) and waits for wakeFrameStep.
    bool _idle = false;
    std::array<const platform::TypeInfo::RoutineEntry*, kTypeCount> _effects{};
};
