/*
 * Checks the name table of ePrefabs in both directions, from value to name with EnumName and back
 * with EnumFromName. The first test walks the table for repeated names or values, then compares
 * hand-written samples, because a walk alone would accept a table that is wrong but consistent
 * with itself. The second test covers input that has no entry.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/enums/eSceneName.h"
#include "core/registry/ePrefabs.h"
#include "core/text/eLangCode.h"

namespace {

constexpr auto& kEntries = platform::EnumNames<ePrefabs>::entries;

TEST(ePrefabs, EveryMemberOnceWithItsValue) {
    // Adding or removing a member changes this count, so the number has to be updated together
    // with the enum.
    EXPECT_EQ(std::size(kEntries), 228u);
    std::set<std::string> names;
    std::set<int> values;
    for (const auto& [name, value] : kEntries) {
        // insert() returns false in second when the element is already in the set, so a repeat is
        // reported here by name.
        EXPECT_TRUE(names.insert(name).second) << "name repeats: " << name;
        EXPECT_TRUE(values.insert(value).second) << "value repeats: " << value;
        EXPECT_EQ(EnumName(static_cast<ePrefabs>(value)), name);
        EXPECT_EQ(EnumFromName<ePrefabs>(name), static_cast<ePrefabs>(value)) << name;
    }
    // The ends of the ranges, where a slip in the list would show.
    const struct {
        ePrefabs kind;
        int value;
        const char* name;
    } samples[] = {
        {ePrefabs::None, -1, "None"},
        {ePrefabs::BaseMax, 1003, "BaseMax"},
        {ePrefabs::CatapuIt, 1126, "CatapuIt"},
        {ePrefabs::DragonKingBrown, 1152, "DragonKingBrown"},
        {ePrefabs::MonsterMax, 1153, "MonsterMax"},
        {ePrefabs::TowerMax, 1332, "TowerMax"},
        {ePrefabs::MinionCatapult, 1334, "MinionCatapult"},
        {ePrefabs::HeroMax, 1508, "HeroMax"},
        {ePrefabs::FrostMage_Iceball, 3030, "FrostMage_Iceball"},
        {ePrefabs::Fx_BossSummon, 4032, "Fx_BossSummon"},
        {ePrefabs::MyTouchCol, 5005, "MyTouchCol"},
        {ePrefabs::BgGround, 7007, "BgGround"},
        {ePrefabs::UIRootTownSub, 8013, "UIRootTownSub"},
        {ePrefabs::MonGetItem, 9101, "MonGetItem"},
        {ePrefabs::UIRankPopup, 9123, "UIRankPopup"},
    };
    for (const auto& s : samples) {
        EXPECT_EQ(static_cast<int>(s.kind), s.value) << s.name;
        EXPECT_EQ(EnumName(s.kind), s.name);
    }
}

TEST(ePrefabs, NamesMatchExactlyAndNumbersOutsideReadAsNumbers) {
    // Wrong case, a trailing space, an added suffix and plain digits are all refused; nothing is
    // trimmed or converted.
    for (const char* text : {"slimegreen", "SlimeGreen ", "", "UIRoot (1)", "1100"}) {
        EXPECT_FALSE(EnumFromName<ePrefabs>(text).has_value()) << '"' << text << '"';
    }
    // 1400 has no entry, so its digits come back. This does not work in reverse: the text "1100"
    // above gives no value.
    EXPECT_EQ(EnumName(static_cast<ePrefabs>(1400)), "1400");
    EXPECT_EQ(EnumName(eSceneName::MainMenu), "MainMenu");
    EXPECT_EQ(EnumName(eLangCode::CHN), "CHN");
}

}  // namespace
