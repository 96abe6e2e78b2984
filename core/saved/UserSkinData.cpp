/*
 * Loads and stores the equipped skins, the video counts per skin and the purchase marks. The first
 * two live in memory and need their Save call after a change; purchase marks go straight to the
 * store.
 */
#include "core/saved/UserSkinData.h"

#include "core/saved/PlayerPrefEx.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDESkinShopData.h"
#include "platform/text/NetFormat.h"

// Out of line, so that the sources including the header do not each compile their construction
// and destruction.
platform::serial::NetList<int32_t> UserSkinData::_eqDataList;
platform::serial::NetDictionary<int32_t, int32_t> UserSkinData::_adsCntDic;

namespace {

// One key per skin: index 1001 gives SKIN_BUY_1001.
std::string buyKey(int index) {
    return platform::NetFormat::Format("SKIN_BUY_{0}", index);
}

}  // namespace

void UserSkinData::Init() {
    _eqDataList = PlayerPrefEx::getList<int32_t>("SKIN_EQ_DATA");
    if (_eqDataList.Count() == 0) {
        for (int32_t skin : {1000, 2000, 3000, 4000, 5000}) _eqDataList.Add(skin);
        SaveEqData();
    }
    _adsCntDic = PlayerPrefEx::getDic<int32_t, int32_t>("SKIN_ADSCNT_DATA");
    // The table seeds the counts only while none are stored, so rows added later do not join a
    // filled dictionary.
    if (_adsCntDic.Count() == 0) {
        for (const GDESkinShopData& row : DBLoader::skinShopDts()) _adsCntDic.Set(row.Index(), row.AdsCnt());
        SaveAdsCntData();
    }
}

void UserSkinData::SaveEqData() {
    PlayerPrefEx::setList("SKIN_EQ_DATA", _eqDataList);
}

void UserSkinData::SaveAdsCntData() {
    PlayerPrefEx::setDic("SKIN_ADSCNT_DATA", _adsCntDic);
}

int UserSkinData::GetUpgradeCnt(int index) {
    return PlayerPrefEx::getInt(buyKey(index));
}

void UserSkinData::SetUpgradeCnt(int index) {
    // Writes 1 rather than adding, so a repeated call changes nothing.
    PlayerPrefEx::setInt(buyKey(index), 1);
}
