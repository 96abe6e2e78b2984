/*
 * Builds the shared static state that a stat test starts from and lets the test write single
 * entries straight into it. SetUp prepares the store and loads the tables, so the helpers belong
 * after it. Apart from option, which builds a value to hand to equip, each helper leaves its
 * effect in a static store and returns nothing.
 */
#pragma once

#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "core/saved/Item.h"
#include "core/saved/PlayerPrefEx.h"
#include "core/saved/UserItemData.h"
#include "core/saved/UserSkinData.h"
#include "core/saved/UserTownData.h"
#include "core/saved/sItemOption.h"
#include "online/MGNetwork.h"
#include "platform/tables/TableReader.h"
#include "tests/game/core/saved/SaveFixture.h"

// A fresh preference store and the shipped game data, with helpers that equip items, socket
// gems, wear skins and set talent and town levels as the player would have them.
class StatSheetFixture : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        platform::TableReader reader(shippedAssetsDir());
        MGNetwork().LoadTables(reader);
    }

    static sItemOption option(int abilIdx, int suffixIdx, float value) {
        sItemOption o;
        o.SetOption(abilIdx, suffixIdx, 0, value);
        return o;
    }

    // Options join the item in the order of the list. An empty list gives an item with no options
    // added, which isolates the effect of its number and upgrade count.
    static void equip(int slot, int iNo, int upgradeCnt, std::initializer_list<sItemOption> options) {
        Item item;
        item._iNo = iNo;
        item._upgradeCnt = upgradeCnt;
        for (const sItemOption& o : options) item._optionList.Add(o);
        UserItemData::_itemEqList.Set(slot, item);
    }

    static void socket(int slot, int gemNo) {
        Item gem;
        gem._iNo = gemNo;
        UserItemData::_gemList.Set(slot, gem);
    }

    static void wearSkin(int skinIndex) { UserSkinData::_eqDataList.Add(skinIndex); }
    static void setTalent(const std::string& indexName, int level) { PlayerPrefEx::setInt(indexName, level); }
    static void setTownLine(const std::string& line, int level) { UserTownData::SetUpgradeCnt(line, level); }
};
