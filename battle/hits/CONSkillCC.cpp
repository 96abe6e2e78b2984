#include "battle/hits/CONSkillCC.h"

#include <array>
#include <set>
#include <string_view>
#include <typeinfo>
#include <utility>

#include <spdlog/spdlog.h>

#include "battle/actors/CONCharacter.h"
#include "battle/hits/BaseHitData.h"
#include "battle/hits/CatchData.h"
#include "battle/hits/DotHitData.h"
#include "battle/hits/InvincibleData.h"
#include "battle/hits/KnockBackData.h"
#include "battle/hits/SlowHitData.h"
#include "battle/hits/StatBDData.h"
#include "battle/hits/StunHitData.h"
#include "battle/hits/WorkScheduler.h"
#include "core/enums/EnumText.h"
#include "core/registry/Environments.h"
#include "core/registry/Global.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeName.h"

using platform::NextFrame;
using platform::Routine;

namespace {

// Bases and castle parts (kinds 0 to 1003) take no effects.
constexpr int kFirstAffectedKind = 1004;

// The member names of the effect types, by value.
constexpr std::array<std::string_view, CONSkillCC::kTypeCount> kTypeNames = [] {
    std::array<std::string_view, CONSkillCC::kTypeCount> table{};
    for (const auto& [name, number] : platform::EnumNames<eHitType>::entries) {
        if (number >= 0 && static_cast<std::size_t>(number) < table.size()) table[number] = name;
    }
    return table;
}();

// An effect's typed field takes the record of its start. Makers reuse their records, so the field
// mostly holds that record already from the type's previous start, and keeps it without a copy.
template <class T>
void holdAs(std::shared_ptr<T>& field, const std::shared_ptr<BaseHitData>& record) {
    if (field.get() != static_cast<T*>(record.get())) field = std::static_pointer_cast<T>(record);
}

template <class T>
bool isA(const BaseHitData& record) {
    return typeid(record) == typeid(T) || dynamic_cast<const T*>(&record) != nullptr;
}

// The record class each effect type reads, by type; none for the types that take any record.
constexpr std::array<const std::type_info*, CONSkillCC::kTypeCount> kRecordClasses = {
    nullptr,
    nullptr,
    &typeid(StunHitData),
    &typeid(SlowHitData),
    &typeid(DotHitData),
    &typeid(KnockBackData),
    &typeid(InvincibleData),
    &typeid(StatBDData),
    &typeid(CatchData),
    nullptr,
    nullptr,
};

// The effects of these types read their own record class or one derived from it; the others take
// any record. Out of line: the class itself is settled by kRecordClasses before this is asked.
[[gnu::noinline]] bool recordClassFits(eHitType type, const BaseHitData& record) {
    switch (type) {
        case eHitType::Stun:
            return isA<StunHitData>(record);
        case eHitType::Slow:
            return isA<SlowHitData>(record);
        case eHitType::Dot:
            return isA<DotHitData>(record);
        case eHitType::KnockBack:
            return isA<KnockBackData>(record);
        case eHitType::Invincible:
            return isA<InvincibleData>(record);
        case eHitType::StatUpDown:
            return isA<StatBDData>(record);
        case eHitType::Catch:
            return isA<CatchData>(record);
        default:
            return true;
    }
}

}  // namespace

void CONSkillCC::describe(platform::TypeBuilder<CONSkillCC>& t) {
    t.routine("Stun", &CONSkillCC::Stun)
        .routine("Slow", &CONSkillCC::Slow)
        .routine("Dot", &CONSkillCC::Dot)
        .routine("KnockBack", &CONSkillCC::KnockBack)
        .routine("Invincible", &CONSkillCC::Invincible)
        .routine("StatUpDown", &CONSkillCC::StatUpDown)
        .routine("Catch", &CONSkillCC::Catch)
        .routine("Heal", &CONSkillCC::Heal)
        .routine("Airborne", &CONSkillCC::Airborne);
}

CONSkillCC::CONSkillCC() : _myScheduler(std::make_unique<WorkScheduler>(*this)) {}

CONSkillCC::~CONSkillCC() = default;

void CONSkillCC::OnEnable() {
    // A pooled character starts its new life clean: nothing its previous life was hit with, or
    // had delayed, reaches it.
    _myHitCCDic.fill(nullptr);
    _myHitQueue.clear();
    _breakRoutine.fill(false);
    _myScheduler->stopAll();
    // The engine lets an enabled component into its Update pass again.
    _idle = false;
}

void CONSkillCC::OnDisable() {
    // The routines stop here without their end steps; a stat change would stay on the sheet for
    // the next life. (A running slow needs nothing: every enable sets the speed delta afresh.)
    if (_myHitCCDic[index(eHitType::StatUpDown)] && _statBuffDebuffData && _myEn) endStatUpDown();
    _myHitCCDic[index(eHitType::StatUpDown)] = nullptr;
}

void CONSkillCC::addBD(std::shared_ptr<BaseHitData> data) {
    _myHitQueue.push_back(std::move(data));
    wakeFrameStep();
}

void CONSkillCC::wakeFrameStep() {
    if (_idle) {
        _idle = false;
        wakeUpdates();
    }
}

inline bool CONSkillCC::hasRecordClass(eHitType type, const BaseHitData& inData) const {
    // Records are nearly always of exactly the class their type reads: one read of the table.
    const std::type_info* needed = kRecordClasses[index(type)];
    if (!needed || &typeid(inData) == needed) [[likely]]
        return true;
    return recordClassFits(type, inData) || refuseRecordClass(type, inData);
}

[[gnu::always_inline]] inline void CONSkillCC::breakRoutine(std::shared_ptr<BaseHitData>&& inData) {
    // Refreshes come by the thousand in a crowded fight: the frame's wait is a next-frame call, not a
    // routine of its own.
    const eHitType type = inData->_hitType;
    // A refused call never runs, and breaks nothing.
    const bool accepted = static_cast<bool>(CallNextFrame(
        [this, inData = std::move(inData)]() mutable {
            // Most refreshes find their type running again, started by an earlier one.
            const eHitType now = inData->_hitType;
            if (_myHitCCDic[index(now)])
                record(now, "dropped");
            else
                restartEffect(inData);
        },
        "breakRoutine"));
    if (accepted) _breakRoutine[index(type)] = true;
}

[[gnu::always_inline]] inline CONSkillCC::Application CONSkillCC::classify(const CONCharacter& en,
                                                                           const BaseHitData& hit) const {
    const eHitType type = hit._hitType;
    if (static_cast<int>(en._myKind) < kFirstAffectedKind || en.getStatus() == eCharacterStatus::Catch)
        [[unlikely]]
        return Application::Refused;
    // None and Normal start no effect.
    if (type == eHitType::None || type == eHitType::Normal) return Application::FollowUp;
    // Count and values outside the enumeration name no effect and no slot of the table.
    if (index(type) >= kTypeCount || !hasRecordClass(type, hit)) [[unlikely]]
        return Application::Dropped;
    return _myHitCCDic[index(type)] ? Application::Refresh : Application::Start;
}

// Inline in the drain: a crowded fight applies thousands of records a frame.
[[gnu::always_inline]] inline void CONSkillCC::apply(CONCharacter& en, std::shared_ptr<BaseHitData>&& inData,
                                                     Application how) {
    const BaseHitData& hit = *inData;
    const eHitType type = hit._hitType;
    switch (how) {
        case Application::Refused:
            if (type != eHitType::None && type != eHitType::Normal) record(type, "dropped");
            return;
        case Application::Dropped:
            record(type, "dropped");
            break;
        case Application::Refresh:
            // The refresh holds the record until the next frame; the runner's hold is passed on
            // rather than shared once more, unless the refresh is refused (an inactive object),
            // which lets go of what it is given. The follow-up reads the record before anything can
            // stop the refresh.
            if (gameObject().activeInHierarchy())
                breakRoutine(std::move(inData));
            else
                breakRoutine(std::shared_ptr<BaseHitData>(inData));
            break;
        case Application::Start:
            startNew(en, inData);
            break;
        case Application::FollowUp:
            break;
    }
    runFollowUp(hit);
}

void CONSkillCC::Update() {
    _myScheduler->Update();
    if (!_myHitQueue.empty()) drain();
    // Most characters, and every one in the lobby, have nothing queued and no timer running: the
    // step leaves the pass until a record or a timer start wakes it, in its place in creation order.
    if (_myHitQueue.empty() && _myScheduler->activeList().empty()) {
        _idle = true;
        idleUpdate();
    }
}

void CONSkillCC::drain() {
    // The character stays for the whole step: its object is destroyed at the end of a frame only.
    CONCharacter* const en = _myEn.get();
    // Every record taken shortens the queue, so about half of it is applied this frame.
    if (!en) [[unlikely]] {
        for (std::size_t counter = 0; counter < _myHitQueue.size(); ++counter) _myHitQueue.pop_front();
        return;
    }
    for (std::size_t counter = 0; counter < _myHitQueue.size(); ++counter) {
        std::shared_ptr<BaseHitData>& front = _myHitQueue.front();
        if (!front) [[unlikely]] {
            _myHitQueue.pop_front();
            continue;
        }
        const Application how = classify(*en, *front);
        // Nearly every record of a crowded fight refreshes a running effect: its hold goes from the
        // queue's slot to the refresh's call without a stop on the way.
        if (how == Application::Refresh && gameObject().activeInHierarchy()) [[likely]] {
            const BaseHitData& hit = *front;
            breakRoutine(std::move(front));
            _myHitQueue.drop_moved_front();
            runFollowUp(hit);
            continue;
        }
        apply(*en, _myHitQueue.take_front(), how);
    }
}

void CONSkillCC::RunCC(const std::shared_ptr<BaseHitData>& inData) {
    RunCC(std::shared_ptr<BaseHitData>(inData));
}

void CONSkillCC::RunCC(std::shared_ptr<BaseHitData>&& inData) {
    CONCharacter* const en = _myEn.get();
    if (en && inData) apply(*en, std::move(inData), classify(*en, *inData));
}

void CONSkillCC::startNew(CONCharacter& en, const std::shared_ptr<BaseHitData>& inData) {
    const eHitType type = inData->_hitType;
    en.changeColor(inData->_hitColor);
    _myHitCCDic[index(type)] = inData;
    record(type, "start");
    startEffect(type);
}

void CONSkillCC::runFollowUp(const BaseHitData& inData) {
    // Most records chain nothing.
    if (inData._nextData._nextType != eNextHit::None) followChain(inData);
}

void CONSkillCC::followChain(const BaseHitData& inData) {
    const sNextHitData& chain = chainOf(inData);
    if (chain._nextType == eNextHit::Update) {
        if (!_myScheduler->runSchedule(chain)) record(chain._nextData->_hitType, "dropped");
    } else if (chain._nextType == eNextHit::Start) {
        // Held here: the chain belongs to a record its maker may change while the follow-up runs.
        std::shared_ptr<BaseHitData> next = chain._nextData;
        RunCC(std::move(next));
    }
}

void CONSkillCC::ExitCC(eHitType inType) {
    if (_myHitCCDic[index(inType)]) exitEffect(*_myEn, inType);
}

void CONSkillCC::exitEffect(CONCharacter& en, eHitType inType) {
    const std::shared_ptr<BaseHitData> inData = std::exchange(_myHitCCDic[index(inType)], nullptr);
    if (!inData) return;
    record(inType, "end");
    en.changeColor(eHitColor::None);
    const sNextHitData& chain = chainOf(*inData);
    if (chain._nextType == eNextHit::Exit) {
        std::shared_ptr<BaseHitData> next = chain._nextData;
        RunCC(std::move(next));
    } else if (chain._nextType == eNextHit::None && inType != eHitType::Heal) {
        askStatus(en, eCharacterStatus::Move);
    }
}

void CONSkillCC::askStatus(CONCharacter& en, eCharacterStatus status) {
    const eCharacterStatus now = en.getStatus();
    if (now == eCharacterStatus::DeathAway || now == eCharacterStatus::Death) return;
    en.setStatus(status);
}

void CONSkillCC::restartEffect(std::shared_ptr<BaseHitData>& inData) {
    const eHitType type = inData->_hitType;
    // The name is written for the line only.
    if (const spdlog::logger* log = spdlog::default_logger_raw();
        log->should_log(spdlog::level::debug) || log->should_backtrace()) {
        _sbSub.assign(kTypeNames[index(type)]);
        spdlog::debug("=== inData._hitType : {}", _sbSub);
    }
    _myHitCCDic[index(type)] = std::move(inData);
    record(type, "refresh");
    startEffect(type);
}

void CONSkillCC::startEffect(eHitType type) {
    // The routines are looked up once, not by their name at every start: the runner starts hundreds
    // a frame.
    if (!_effectsFound) [[unlikely]]
        findEffects();
    if (const platform::TypeInfo::RoutineEntry* routine = _effects[index(type)]) [[likely]] {
        StartCoroutine(*routine);
    } else {
        // Logs that none is registered.
        _sb.assign(kTypeNames[index(type)]);
        StartCoroutine(std::string_view(_sb));
    }
}

void CONSkillCC::findEffects() {
    _effectsFound = true;
    const platform::TypeInfo* info = typeInfo();
    for (std::size_t i = 0; i < kTypeCount; ++i) {
        if (info && !kTypeNames[i].empty()) _effects[i] = info->findRoutine(kTypeNames[i]);
    }
}

const sNextHitData& CONSkillCC::chainOf(const BaseHitData& inData) const {
    const sNextHitData& chain = inData._nextData;
    if (chain._nextType == eNextHit::None || chain._nextData) return chain;
    return unchained(inData);
}

const sNextHitData& CONSkillCC::unchained(const BaseHitData& inData) const {
    const sNextHitData& chain = inData._nextData;
    static std::set<std::pair<eHitType, eNextHit>> warned;
    if (warned.insert({inData._hitType, chain._nextType}).second) {
        spdlog::warn("{}: a {} record chains {} without a follow-up record; read as no chain",
                     _myEn->logName(), EnumName(inData._hitType), EnumName(chain._nextType));
    }
    static const sNextHitData none;
    return none;
}

bool CONSkillCC::refuseRecordClass(eHitType type, const BaseHitData& inData) const {
    const std::string recordClass = platform::unqualifiedTypeName(typeid(inData).name());
    static std::set<std::pair<eHitType, std::string>> warned;
    if (warned.insert({type, recordClass}).second) {
        spdlog::warn("a {} hit on {} came on a {} record; it starts no effect", EnumName(type),
                     _myEn->logName(), recordClass);
    }
    return false;
}

void CONSkillCC::record(eHitType type, const char* what) const {
    // Asked at every start, end and refresh; the line is written out of line.
    if (platform::EventLog::recording()) writeRecord(type, what);
}

void CONSkillCC::writeRecord(eHitType type, const char* what) const {
    platform::EventLog::record("cc", "{} {} {}", _myEn->logName(), EnumName(type), what);
}

void CONSkillCC::countDown(eHitType type, float& timer, float dt) {
    timer -= dt;
    if (timer < 0) _breakRoutine[index(type)] = true;
}

Routine CONSkillCC::Stun() {
    constexpr eHitType type = eHitType::Stun;
    beginEffect(type);
    holdAs(_stunData, _myHitCCDic[index(type)]);
    float timer = _stunData->_stunTime;
    // The character outlives its runner's routines, which stop with its object.
    CONCharacter& en = *_myEn;
    if (en._monType == eMonType::Champ) timer *= 0.5f;
    en.setVelocity({0, 0, 0});
    askStatus(en, eCharacterStatus::Stun);
    while (!ending(type)) {
        countDown(type, timer, platform::Time::deltaTime());
        co_await NextFrame{};
    }
    askStatus(en, eCharacterStatus::StunOut);
    exitEffect(en, type);
}

Routine CONSkillCC::Slow() {
    constexpr eHitType type = eHitType::Slow;
    beginEffect(type);
    holdAs(_slowData, _myHitCCDic[index(type)]);
    float timer = _slowData->_slowTime;
    CONCharacter& en = *_myEn;
    en._myCharDt._myDeltaStat._deltaMoveSpeed = en._myCharDt.getMoveSpeed() * _slowData->_slowVelRate;
    while (!ending(type)) {
        countDown(type, timer, platform::Time::deltaTime());
        co_await NextFrame{};
    }
    en._myCharDt._myDeltaStat._deltaMoveSpeed = 0;
    exitEffect(en, type);
}

Routine CONSkillCC::Dot() {
    constexpr eHitType type = eHitType::Dot;
    beginEffect(type);
    holdAs(_dotData, _myHitCCDic[index(type)]);
    float timer = _dotData->_dotDurTime;
    const float tickPPower = _dotData->_attackPower._pPower / _dotData->_dotDurTime;
    const float tickMPower = _dotData->_attackPower._mPower / _dotData->_dotDurTime;
    float tickClock = 0;
    CONCharacter& en = *_myEn;
    while (!ending(type)) {
        // The frame time holds for the whole frame.
        const float dt = platform::Time::deltaTime();
        tickClock += dt;
        const eCharacterStatus status = en.getStatus();
        if (tickClock > 1 && status != eCharacterStatus::Death && status != eCharacterStatus::DeathAway) {
            const float before = en._myCurHP;
            en.getDamage(tickPPower, tickMPower);
            if (platform::EventLog::recording())
                platform::EventLog::record("dot", "{} {} {} {}>{}", en.logName(), tickPPower, tickMPower,
                                           before, en._myCurHP);
            Global::playParticle(ePrefabs::Fx_PurplePoison, en.getCenter());
            tickClock = 0;
        }
        countDown(type, timer, dt);
        co_await NextFrame{};
    }
    exitEffect(en, type);
}

Routine CONSkillCC::Catch() {
    constexpr eHitType type = eHitType::Catch;
    beginEffect(type);
    holdAs(_catData, _myHitCCDic[index(type)]);
    float timer = _catData->_catchTime;
    CONCharacter& en = *_myEn;
    en.setVelocity({0, 0, 0});
    askStatus(en, eCharacterStatus::Catch);
    while (!ending(type)) {
        countDown(type, timer, platform::Time::deltaTime());
        co_await NextFrame{};
    }
    askStatus(en, eCharacterStatus::CatchOut);
    exitEffect(en, type);
}

Routine CONSkillCC::KnockBack() {
    constexpr eHitType type = eHitType::KnockBack;
    beginEffect(type);
    holdAs(_kbData, _myHitCCDic[index(type)]);
    CONCharacter& en = *_myEn;
    const float direction = en._myTeam == eTeam::Team1 ? -1.0f : 1.0f;
    float vx = _kbData->_knockBackDist * 2.0f * direction;
    if (en._monType == eMonType::Champ) vx *= 0.5f;
    takeOff(en, vx);
    while (!ending(type)) {
        fall(en, type);
        co_await NextFrame{};
    }
    land(en);
    exitEffect(en, type);
}

Routine CONSkillCC::Airborne() {
    constexpr eHitType type = eHitType::Airborne;
    beginEffect(type);
    CONCharacter& en = *_myEn;
    takeOff(en, 0);
    while (!ending(type)) {
        fall(en, type);
        co_await NextFrame{};
    }
    land(en);
    exitEffect(en, type);
}

void CONSkillCC::takeOff(CONCharacter& en, float vx) {
    if (en.getStatus() != eCharacterStatus::Stun) askStatus(en, eCharacterStatus::Damage);
    en.setVelocity({vx, Environments::_gravity * -0.5f * 0.5f, 0});
}

void CONSkillCC::fall(CONCharacter& en, eHitType type) {
    en.setVelocity({en._myVelocity.x, en._myVelocity.y + Environments::_gravity * platform::Time::deltaTime(),
                    en._myVelocity.z});
    if (en._myVelocity.y < 0 && en.transform().position().y <= en._myGeneratedYPos)
        _breakRoutine[index(type)] = true;
}

void CONSkillCC::land(CONCharacter& en) {
    en.setVelocity({0, 0, 0});
    askStatus(en, eCharacterStatus::DamageOut);
    const platform::Vector3 at = en.transform().position();
    en.transform().setPosition({at.x, en._myGeneratedYPos, at.z});
}

Routine CONSkillCC::Invincible() {
    constexpr eHitType type = eHitType::Invincible;
    beginEffect(type);
    holdAs(_invinData, _myHitCCDic[index(type)]);
    float timer = _invinData->_duration;
    spdlog::warn("=======무적 상태 시작");
    while (!ending(type)) {
        countDown(type, timer, platform::Time::deltaTime());
        co_await NextFrame{};
    }
    spdlog::warn("무적 상태 끝=========");
    ExitCC(type);
}

Routine CONSkillCC::StatUpDown() {
    constexpr eHitType type = eHitType::StatUpDown;
    beginEffect(type);
    holdAs(_statBuffDebuffData, _myHitCCDic[index(type)]);
    float timer = _statBuffDebuffData->_duration;
    sDeltaStat& delta = _myEn->_myCharDt._myDeltaStat;
    delta = delta + _statBuffDebuffData->_myDeltaStat;
    while (!ending(type)) {
        countDown(type, timer, platform::Time::deltaTime());
        co_await NextFrame{};
    }
    endStatUpDown();
    ExitCC(type);
}

void CONSkillCC::endStatUpDown() {
    // The record as it is now: its maker may have changed it while the effect ran.
    sDeltaStat& delta = _myEn->_myCharDt._myDeltaStat;
    delta = delta - _statBuffDebuffData->_myDeltaStat;
}

Routine CONSkillCC::Heal() {
    beginEffect(eHitType::Heal);
    co_await NextFrame{};
    ExitCC(eHitType::Heal);
}
