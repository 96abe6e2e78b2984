/*
 * Checks the records that describe a hit at three points: as freshly made, after a reset, and
 * after one record is copied into another. The first test builds each kind through a table of
 * factories and looks at it through a base pointer; the other two use the concrete types, since
 * they read fields the base doesn't have. The tests share no state, so each one can run alone.
 */
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "battle/hits/AirBorneData.h"
#include "battle/hits/CatchData.h"
#include "battle/hits/DotHitData.h"
#include "battle/hits/InvincibleData.h"
#include "battle/hits/KnockBackData.h"
#include "battle/hits/SlowHitData.h"
#include "battle/hits/StatBDData.h"
#include "battle/hits/StunHitData.h"

namespace {

// One row of the table. The factory hands back a base pointer, so a single loop can check
// unrelated kinds, and the type is the one expected value that differs by row.
struct NewRecord {
    const char* name;
    std::function<std::shared_ptr<BaseHitData>()> make;
    eHitType type;
};

// The return type is the base pointer rather than a pointer to T, which gives each instantiation
// the same signature and lets it be stored in NewRecord::make.
template <class T>
std::shared_ptr<BaseHitData> make() {
    return std::make_shared<T>();
}

// Only a catch names its own type; every other record is Normal until its maker sets it, and all
// of them start from the base defaults.
TEST(HitRecords, EveryNewRecordStartsFromTheBaseDefaultsAndOnlyACatchSetsItsType) {
    const NewRecord records[] = {
        {"StunHitData", make<StunHitData>, eHitType::Normal},
        {"SlowHitData", make<SlowHitData>, eHitType::Normal},
        {"DotHitData", make<DotHitData>, eHitType::Normal},
        {"KnockBackData", make<KnockBackData>, eHitType::Normal},
        {"AirBorneData", make<AirBorneData>, eHitType::Normal},
        {"CatchData", make<CatchData>, eHitType::Catch},
        {"InvincibleData", make<InvincibleData>, eHitType::Normal},
        {"StatBDData", make<StatBDData>, eHitType::Normal},
    };
    for (const NewRecord& row : records) {
        SCOPED_TRACE(row.name);
        const std::shared_ptr<BaseHitData> record = row.make();
        EXPECT_EQ(record->_hitType, row.type);
        EXPECT_EQ(record->_hitColor, eHitColor::None);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(record->_attackPower, (sAttackPower{0, 0}));
        EXPECT_EQ(record->_healPower, sHealPower::zero());
        EXPECT_EQ(record->_hitMaxCount, 1);
        EXPECT_EQ(record->_nextData._nextType, eNextHit::None);
        EXPECT_EQ(record->_nextData._nextData, nullptr);
    }
}

TEST(HitRecords, OwnParametersStartAtTheirDefaults) {
    EXPECT_EQ(StunHitData()._stunTime, 0);
    // Left at its defaults a slow speeds its victim up by half.
    EXPECT_EQ(SlowHitData()._slowTime, 1);
    EXPECT_EQ(SlowHitData()._slowVelRate, 0.5f);
    EXPECT_EQ(DotHitData()._dotDurTime, 0);
    EXPECT_EQ(KnockBackData()._knockBackDist, 0);
    EXPECT_EQ(AirBorneData()._durTime, 0);
    EXPECT_EQ(CatchData()._catchTime, 0);
    EXPECT_EQ(InvincibleData()._duration, 0);
    const StatBDData stat;
    EXPECT_EQ(stat._duration, 1);
    EXPECT_EQ(stat._myDeltaStat, sDeltaStat());
    // initData resets the base fields of a catch to Normal like any other record.
    CatchData catchRecord;
    // A catch gets its type at construction, so after this call it no longer reports Catch until
    // someone sets the type again.
    catchRecord.initData();
    EXPECT_EQ(catchRecord._hitType, eHitType::Normal);
}

// Source and target are of different kinds, so the base fields are all they have in common. Each
// copied field is given a value other than its default, for example 4 against a hit count of 1, so
// a field that dupeData skipped would show up.
TEST(HitRecords, DupeDataCopiesTheBlowAndTheChainButNotTheTintOrOwnFields) {
    auto follow = std::make_shared<StunHitData>();
    StunHitData source;
    source._hitType = eHitType::Stun;
    source._hitColor = eHitColor::Yellow;
    source._attackPower = {12.5f, 3};
    source._healPower = {0.3f, ePowerType::Rate};
    source._hitMaxCount = 4;
    source._nextData = {eNextHit::Update, follow, 1.25f};
    source._stunTime = 2;

    SlowHitData add;
    add._hitColor = eHitColor::Blue;
    add._slowTime = 3;
    add._slowVelRate = -0.5f;
    add.dupeData(source);

    EXPECT_EQ(add._hitType, eHitType::Stun);
    EXPECT_EQ(add._attackPower, (sAttackPower{12.5f, 3}));
    EXPECT_EQ(add._healPower, (sHealPower{0.3f, ePowerType::Rate}));
    EXPECT_EQ(add._hitMaxCount, 4);
    EXPECT_EQ(add._nextData._nextType, eNextHit::Update);
    // The follow-up record is shared, not cloned: both chains point at the same object.
    EXPECT_EQ(add._nextData._nextData, follow);
    EXPECT_EQ(add._nextData._nextTime, 1.25f);
    // From here on the target's own values must have survived, the tint included, although the
    // source had a different one.
    EXPECT_EQ(add._hitColor, eHitColor::Blue);
    EXPECT_EQ(add._slowTime, 3);
    EXPECT_EQ(add._slowVelRate, -0.5f);
    // The chain is a value: changing the source's afterwards leaves the copy as it was.
    source._nextData._nextTime = 9;
    EXPECT_EQ(add._nextData._nextTime, 1.25f);
}

}  // namespace
