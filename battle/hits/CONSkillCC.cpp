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

void CONSkillCC::Update() {
    _myScheduler->Update();
    // Every record taken shortens the queue, so about half of it is applied this frame.
    for (std::size_t counter = 0; counter < _myHitQueue.size(); ++counter) {
        std::shared_ptr<BaseHitData> inData = _myHitQueue.take_front();
        apply(inData, &inData);
    }
    // Most characters, and every one in the lobby, have nothing queued and no timer running: the
    // step leaves the pass until a record or a timer start wakes it, in its place in creation order.
    if (_myHitQueue.empty() && _myScheduler->activeList().empty()) {
        _idle = true;
        idleUpdate();
    }
}

void CONSkillCC::RunCC(const std::shared_ptr<BaseHitData>& inData) {
    apply(inData, nullptr);
}

void CONSkillCC::RunCC(std::shared_ptr<BaseHitData>&& inData) {
    apply(inData, &inData);
}

void CONSkillCC::apply(const std::shared_ptr<BaseHitData>& inData, std::shared_ptr<BaseHitData>* taken) {
    CONCharacter* const en = _myEn.get();
    if (!inData || !en) return;
    const eHitType type = inData->_hitType;
    if (static_cast<int>(en->_myKind) < kFirstAffectedKind || en->getStatus() == eCharacterStatus::Catch) {
        if (type != eHitType::None && type != eHitType::Normal) record(type, "dropped");
        return;
    }
    if (type != eHitType::None && type != eHitType::Normal) {
        // Count and values outside the enumeration name no effect and no slot of the table.
        if (index(type) >= kTypeCount || !hasRecordClass(type, *inData)) {
            record(type, "dropped");
        } else if (_myHitCCDic[index(type)]) {
            // The refresh holds the record until the next frame; a record the runner was handed is
            // passed on rather than shared once more, unless the refresh is refused (an inactive
            // object), which lets go of it. The follow-up reads it before anything can stop the
            // refresh.
            const BaseHitData& hit = *inData;
            breakRoutine(taken && gameObject().activeInHierarchy() ? std::move(*taken) : inData);
            runFollowUp(hit);
            return;
        } else {
            en->changeColor(inData->_hitColor);
            _myHitCCDic[index(type)] = inData;
            record(type, "start");
            startEffect(type);
        }
    }
    runFollowUp(*inData);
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
    const std::shared_ptr<BaseHitData> inData = std::exchange(_myHitCCDic[index(inType)], nullptr);
    if (!inData) return;
    record(inType, "end");
    CONCharacter& en = *_myEn;
    en.changeColor(eHitColor::None);
    const sNextHitData& chain = chainOf(*inData);
    if (chain._nextType == eNextHit::Exit) {
        std::shared_ptr<BaseHitData> next = chain._nextData;
        RunCC(std::move(next));
    } else if (chain._nextType == eNextHit::None && inType != eHitType::Heal) {
        askStatus(en, eCharacterStatus::Move);
    }
}

void CONSkillCC::askStatus(eCharacterStatus status) {
    askStatus(*_myEn, status);
}

void CONSkillCC::askStatus(CONCharacter& en, eCharacterStatus status) {
    const eCharacterStatus now = en.getStatus();
    if (now == eCharacterStatus::DeathAway || now == eCharacterStatus::Death) return;
    en.setStatus(status);
}

void CONSkillCC::breakRoutine(std::shared_ptr<BaseHitData> inData) {
    // Refreshes come by the thousand in a crowded fight: the frame's wait is a next-frame call, not a
    // routine of its own.
    const eHitType type = inData->_hitType;
    auto restart = [this, inData = std::move(inData)]() mutable { restartEffect(inData); };
    if (CallNextFrame(std::move(restart), "breakRoutine")) _breakRoutine[index(type)] = true;
}

void CONSkillCC::restartEffect(std::shared_ptr<BaseHitData>& inData) {
    const eHitType type = inData->_hitType;
    if (_myHitCCDic[index(type)]) {
        record(type, "dropped");
        return;
    }
    // The name is written for the line only: a thousand refreshes a frame find their type running.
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
    if (!_effectsFound) {
        _effectsFound = true;
        const platform::TypeInfo* info = typeInfo();
        for (std::size_t i = 0; i < kTypeCount; ++i) {
            if (info && !kTypeNames[i].empty()) _effects[i] = info->findRoutine(kTypeNames[i]);
        }
    }
    if (const platform::TypeInfo::RoutineEntry* routine = _effects[index(type)]) {
        StartCoroutine(*routine);
    } else {
        // Logs that none is registered.
        _sb.assign(kTypeNames[index(type)]);
        StartCoroutine(std::string_view(_sb));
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

bool CONSkillCC::hasRecordClass(eHitType type, const BaseHitData& inData) const {
    // Records are nearly always of exactly the class their type reads: one read of the table.
    const std::type_info* needed = kRecordClasses[index(type)];
    if (!needed || &typeid(inData) == needed) return true;
    return recordClassFits(type, inData) || refuseRecordClass(type, inData);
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

void CONSkillCC::countDown(eHitType type, float& timer) {
    timer -= platform::Time::deltaTime();
    if (timer < 0) _breakRoutine[index(type)] = true;
}

Routine CONSkillCC::Stun() {
    constexpr eHitType type = eHitType::Stun;
    beginEffect(type);
    holdAs(_stunData, _myHitCCDic[index(type)]);
    float timer = _stunData->_stunTime;
    if (_myEn->_monType == eMonType::Champ) timer *= 0.5f;
    _myEn->setVelocity({0, 0, 0});
    askStatus(eCharacterStatus::Stun);
    while (!ending(type)) {
        countDown(type, timer);
        co_await NextFrame{};
    }
    askStatus(eCharacterStatus::StunOut);
    ExitCC(type);
}

Routine CONSkillCC::Slow() {
    constexpr eHitType type = eHitType::Slow;
    beginEffect(type);
    holdAs(_slowData, _myHitCCDic[index(type)]);
    float timer = _slowData->_slowTime;
    _myEn->_myCharDt._myDeltaStat._deltaMoveSpeed = _myEn->_myCharDt.getMoveSpeed() * _slowData->_slowVelRate;
    while (!ending(type)) {
        countDown(type, timer);
        co_await NextFrame{};
    }
    _myEn->_myCharDt._myDeltaStat._deltaMoveSpeed = 0;
    ExitCC(type);
}

Routine CONSkillCC::Dot() {
    constexpr eHitType type = eHitType::Dot;
    beginEffect(type);
    holdAs(_dotData, _myHitCCDic[index(type)]);
    float timer = _dotData->_dotDurTime;
    const float tickPPower = _dotData->_attackPower._pPower / _dotData->_dotDurTime;
    const float tickMPower = _dotData->_attackPower._mPower / _dotData->_dotDurTime;
    float tickClock = 0;
    while (!ending(type)) {
        tickClock += platform::Time::deltaTime();
        const eCharacterStatus status = _myEn->getStatus();
        if (tickClock > 1 && status != eCharacterStatus::Death && status != eCharacterStatus::DeathAway) {
            const float before = _myEn->_myCurHP;
            _myEn->getDamage(tickPPower, tickMPower);
            if (platform::EventLog::recording())
                platform::EventLog::record("dot", "{} {} {} {}>{}", _myEn->logName(), tickPPower, tickMPower,
                                           before, _myEn->_myCurHP);
            Global::playParticle(ePrefabs::Fx_PurplePoison, _myEn->getCenter());
            tickClock = 0;
        }
        countDown(type, timer);
        co_await NextFrame{};
    }
    ExitCC(type);
}

Routine CONSkillCC::Catch() {
    constexpr eHitType type = eHitType::Catch;
    beginEffect(type);
    holdAs(_catData, _myHitCCDic[index(type)]);
    float timer = _catData->_catchTime;
    _myEn->setVelocity({0, 0, 0});
    askStatus(eCharacterStatus::Catch);
    while (!ending(type)) {
        countDown(type, timer);
        co_await NextFrame{};
    }
    askStatus(eCharacterStatus::CatchOut);
    ExitCC(type);
}

Routine CONSkillCC::KnockBack() {
    constexpr eHitType type = eHitType::KnockBack;
    beginEffect(type);
    holdAs(_kbData, _myHitCCDic[index(type)]);
    const float direction = _myEn->_myTeam == eTeam::Team1 ? -1.0f : 1.0f;
    float vx = _kbData->_knockBackDist * 2.0f * direction;
    if (_myEn->_monType == eMonType::Champ) vx *= 0.5f;
    takeOff(vx);
    while (!ending(type)) {
        fall(type);
        co_await NextFrame{};
    }
    land();
    ExitCC(type);
}

Routine CONSkillCC::Airborne() {
    constexpr eHitType type = eHitType::Airborne;
    beginEffect(type);
    takeOff(0);
    while (!ending(type)) {
        fall(type);
        co_await NextFrame{};
    }
    land();
    ExitCC(type);
}

void CONSkillCC::takeOff(float vx) {
    CONCharacter& en = *_myEn;
    if (en.getStatus() != eCharacterStatus::Stun) askStatus(eCharacterStatus::Damage);
    en.setVelocity({vx, Environments::_gravity * -0.5f * 0.5f, 0});
}

void CONSkillCC::fall(eHitType type) {
    CONCharacter& en = *_myEn;
    en.setVelocity({en._myVelocity.x, en._myVelocity.y + Environments::_gravity * platform::Time::deltaTime(),
                    en._myVelocity.z});
    if (en._myVelocity.y < 0 && en.transform().position().y <= en._myGeneratedYPos)
        _breakRoutine[index(type)] = true;
}

void CONSkillCC::land() {
    CONCharacter& en = *_myEn;
    en.setVelocity({0, 0, 0});
    askStatus(eCharacterStatus::DamageOut);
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
        countDown(type, timer);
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
        countDown(type, timer);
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
