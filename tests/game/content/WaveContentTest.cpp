// Content check of the shipped wave tables: every wave a player can reach builds monsters and a
// boss, and every AutoWave row names a kind.
#include <gtest/gtest.h>

#include "battle/managers/MGWave.h"
#include "core/enums/EnumText.h"
#include "core/registry/Environments.h"
#include "core/saved/UserData.h"
#include "core/tables/GDEAutoWaveData.h"
#include "tests/game/core/tables/TableFixture.h"

namespace {

TEST(WaveContent, EveryWaveUpTo500BuildsGroupsAndABossAndEveryKindExists) {
    platform::TableReader reader(shippedAssetsDir());
    MGNetwork().LoadTables(reader);
    for (const GDEAutoWaveData& row : DBLoader::autoWaveDts())
        EXPECT_TRUE(EnumFromName<ePrefabs>(row.Kind()).has_value()) << row.Key() << " names " << row.Kind();

    UserData::_myWaveData = {};
    UserData::_myWaveData.monSpwanType = 1;
    MGWave wave;
    for (int w = 1; w <= 500; ++w) {
        SCOPED_TRACE(w);
        UserData::_myWaveData.idx = w;
        wave.SetNextWaveGroupNum();
        wave.InitAutoWaveData();
        ASSERT_GE(wave._waveList.size(), 2u);
        EXPECT_EQ(wave._waveList.back()._monType, eMonType::Boss);
        EXPECT_EQ(wave._waveList[0]._monType, eMonType::Normal);
    }
    UserData::_myWaveData = {};
    DBLoader::Init();
}

}  // namespace
