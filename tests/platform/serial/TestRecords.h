/*
 * Defines plain record structs and gives each one an NrbfRecord description: a class name and a
 * tuple pairing every field's name with its member pointer. The script parser in HistoryReplay.h
 * walks that tuple, so its order must match the values between the braces of a case file. A field
 * missing from the tuple would keep its default when parsed but still take part in operator==. The
 * field names are made from the C++ identifiers, so renaming a member also changes the name handed
 * to the serializer.
 */
#pragma once

// Test copies of the game's saved records (same class names, field names and
// order as the oracle in tools/nrbf-oracle), described for the serializer.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/serial/NetList.h"
#include "platform/serial/NrbfRecord.h"

namespace testrec {

using platform::serial::NetList;

// Only None is named, but the fixed underlying type lets the enum hold any int32_t, so the parser
// can cast arbitrary numbers to it.
enum class ePrefabs : int32_t { None = 0 };

struct HeroData {
    ePrefabs _myKind{};
    bool _bOwned = false;
    int32_t _myLv = 0;
    // The parentheses matter: they make three zeros, whereas braces would make a single element
    // with the value 3.
    std::vector<int32_t> _skillLv = std::vector<int32_t>(3);
    int32_t _myDeckNum = 0, _levelUpCost = 0, _enhanceLv = 0, _enhanceNeedNum = 0;
    bool operator==(const HeroData&) const = default;
};

// The owned flag comes before the kind here, the reverse of HeroData. A case file written in the
// other order would fail when the kind meets a T or F.
struct TowerData {
    bool _bOwned = false;
    ePrefabs _myKind{};
    int32_t _myLv = 0, _starGrade = 0, _upgradeCost = 0, _obtainNum = 0, _myDeckNum = 0, _enhanceLv = 0,
            _reinforce1Lv = 0, _reinforce2Lv = 0, _enhanceNeedNum = 0, _accumulatedStone = 0;
    bool operator==(const TowerData&) const = default;
};

struct GateData {
    int32_t lv = 0, enhanceLv = 0, enhanceNeedNum = 0;
    bool operator==(const GateData&) const = default;
};

// Same fields as GateData, but a separate type, because the class name in the description belongs
// to the type.
struct MinionData {
    int32_t lv = 0, enhanceLv = 0, enhanceNeedNum = 0;
    bool operator==(const MinionData&) const = default;
};

struct WaveData {
    int32_t idx = 0, groupMaxCount = 0;
    float groupAccumNum = 0;
    // _myBestWaveIdx starts at 1, unlike the other numbers in this record.
    int32_t groupPtrnType = 0, monSpwanType = 0, monLevel = 0, oldReturnStone = 0, _myBestWaveIdx = 1;
    bool _bWaveSkip = false;
    bool operator==(const WaveData&) const = default;
};

struct AutoBalanceData {
    int32_t playCount = 0, winCount = 0, lossCount = 0;
    // The defaulted comparison uses ordinary float equality, so a record holding NaN here would
    // not even equal itself.
    float monAvgLevel = 0;
    int32_t adsCount = 0;
    bool operator==(const AutoBalanceData&) const = default;
};

// The reader tests fill this by position as index, clear, rewarded, so reordering the members
// would change what those tests build.
struct StageData {
    int32_t _idx = 0;
    bool _clear = false, _rewarded = false;
    bool operator==(const StageData&) const = default;
};

struct sItemOption {
    int32_t _abilIdx = 0, _suffixIdx = 0, _etcIdx = 0;
    float _value = 0;
    bool operator==(const sItemOption&) const = default;
};

struct Item {
    int32_t _iNo = 0, _rating = 0;
    bool _unknown = false;
    int32_t _idx = 0, _slotIdx = 0, _open = 0;
    bool _newIcon = false;
    int32_t _upgradeCnt = 0;
    // Written in a case file as a bracketed history of operations, whose option values are records
    // in braces.
    NetList<sItemOption> _optionList;
    bool operator==(const Item&) const = default;
};

struct Bldg {
    int32_t _bldgNo = 0;
    // Optional keeps a null text apart from an empty one: the script word null gives no value,
    // while "$" gives an empty string.
    std::optional<std::string> _bldgIndexName;
    // These defaults matter only for a Bldg made in code; a parsed one has all ten fields
    // overwritten from the script.
    int32_t _slotNo = -1, _needTime = 60, _needGold = 99999, _needWood = 1999, _needJewel = 1999,
            _startTime = 0, _endTime = 0, _upgradeCnt = 0;
    bool operator==(const Bldg&) const = default;
};

struct InterstitialData {
    std::optional<std::string> _authTime;
    bool _bOnOff = false;
    int32_t _welcomeLobbyCnt = 0, _waveStreamClearCnt = 0, _waveMultipleClearCnt = 0, _returnCnt = 0,
            _adsTimeCnt = 0;
    bool operator==(const InterstitialData&) const = default;
};

}  // namespace testrec

namespace platform::serial {

template <>
struct NrbfEnum<testrec::ePrefabs> {
    static constexpr std::string_view name = "ePrefabs";
};

// KV_FIELD(GateData, lv) becomes NrbfField{"lv", &testrec::GateData::lv}. Taking name and pointer
// from one argument keeps them from drifting apart. The macro is undefined at the end so that it
// does not leak into files including this header.
#define KV_FIELD(C, f)     \
    NrbfField {            \
#f, &testrec::C::f \
    }

template <>
struct NrbfRecord<testrec::HeroData> {
    static constexpr std::string_view name = "HeroData";
    // A tuple is used because the member pointers have different types, such as bool, int32_t and
    // vector members, which one array could not hold.
    static constexpr auto fields = std::make_tuple(
        KV_FIELD(HeroData, _myKind), KV_FIELD(HeroData, _bOwned), KV_FIELD(HeroData, _myLv),
        KV_FIELD(HeroData, _skillLv), KV_FIELD(HeroData, _myDeckNum), KV_FIELD(HeroData, _levelUpCost),
        KV_FIELD(HeroData, _enhanceLv), KV_FIELD(HeroData, _enhanceNeedNum));
};

template <>
struct NrbfRecord<testrec::TowerData> {
    static constexpr std::string_view name = "TowerData";
    static constexpr auto fields = std::make_tuple(
        KV_FIELD(TowerData, _bOwned), KV_FIELD(TowerData, _myKind), KV_FIELD(TowerData, _myLv),
        KV_FIELD(TowerData, _starGrade), KV_FIELD(TowerData, _upgradeCost), KV_FIELD(TowerData, _obtainNum),
        KV_FIELD(TowerData, _myDeckNum), KV_FIELD(TowerData, _enhanceLv), KV_FIELD(TowerData, _reinforce1Lv),
        KV_FIELD(TowerData, _reinforce2Lv), KV_FIELD(TowerData, _enhanceNeedNum),
        KV_FIELD(TowerData, _accumulatedStone));
};

template <>
struct NrbfRecord<testrec::GateData> {
    static constexpr std::string_view name = "GateData";
    // With this order the script value "{ 1 2 3 }" sets lv to 1, enhanceLv to 2 and enhanceNeedNum
    // to 3.
    static constexpr auto fields = std::make_tuple(KV_FIELD(GateData, lv), KV_FIELD(GateData, enhanceLv),
                                                   KV_FIELD(GateData, enhanceNeedNum));
};

template <>
struct NrbfRecord<testrec::MinionData> {
    static constexpr std::string_view name = "MinionData";
    static constexpr auto fields = std::make_tuple(KV_FIELD(MinionData, lv), KV_FIELD(MinionData, enhanceLv),
                                                   KV_FIELD(MinionData, enhanceNeedNum));
};

template <>
struct NrbfRecord<testrec::WaveData> {
    static constexpr std::string_view name = "WaveData";
    // The odd spelling of monSpwanType becomes part of the field name, so correcting it in C++
    // would change the described name too.
    static constexpr auto fields = std::make_tuple(
        KV_FIELD(WaveData, idx), KV_FIELD(WaveData, groupMaxCount), KV_FIELD(WaveData, groupAccumNum),
        KV_FIELD(WaveData, groupPtrnType), KV_FIELD(WaveData, monSpwanType), KV_FIELD(WaveData, monLevel),
        KV_FIELD(WaveData, oldReturnStone), KV_FIELD(WaveData, _myBestWaveIdx),
        KV_FIELD(WaveData, _bWaveSkip));
};

template <>
struct NrbfRecord<testrec::AutoBalanceData> {
    static constexpr std::string_view name = "AutoBalanceData";
    // The average is the fourth value and needs the float notation: "{ 3 2 1 f3f800000 0 }" means
    // 3 plays, 2 wins, 1 loss, an average of 1.0 and no ads.
    static constexpr auto fields =
        std::make_tuple(KV_FIELD(AutoBalanceData, playCount), KV_FIELD(AutoBalanceData, winCount),
                        KV_FIELD(AutoBalanceData, lossCount), KV_FIELD(AutoBalanceData, monAvgLevel),
                        KV_FIELD(AutoBalanceData, adsCount));
};

template <>
struct NrbfRecord<testrec::StageData> {
    // The reader test looks for this name in the stream and spoils its first letter to provoke the
    // unexpected class error.
    static constexpr std::string_view name = "StageData";
    static constexpr auto fields = std::make_tuple(KV_FIELD(StageData, _idx), KV_FIELD(StageData, _clear),
                                                   KV_FIELD(StageData, _rewarded));
};

template <>
struct NrbfRecord<testrec::sItemOption> {
    static constexpr std::string_view name = "sItemOption";
    // The only record here that sets valueType; the other descriptions leave it out.
    static constexpr bool valueType = true;
    static constexpr auto fields =
        std::make_tuple(KV_FIELD(sItemOption, _abilIdx), KV_FIELD(sItemOption, _suffixIdx),
                        KV_FIELD(sItemOption, _etcIdx), KV_FIELD(sItemOption, _value));
};

template <>
struct NrbfRecord<testrec::Item> {
    static constexpr std::string_view name = "Item";
    // The last field's type selects the nested list parser, which in turn reads each option
    // through the sItemOption description above.
    static constexpr auto fields =
        std::make_tuple(KV_FIELD(Item, _iNo), KV_FIELD(Item, _rating), KV_FIELD(Item, _unknown),
                        KV_FIELD(Item, _idx), KV_FIELD(Item, _slotIdx), KV_FIELD(Item, _open),
                        KV_FIELD(Item, _newIcon), KV_FIELD(Item, _upgradeCnt), KV_FIELD(Item, _optionList));
};

template <>
struct NrbfRecord<testrec::Bldg> {
    static constexpr std::string_view name = "Bldg";
    // _bldgIndexName is the second value and the only one that may be null; the other nine are
    // plain integers.
    static constexpr auto fields =
        std::make_tuple(KV_FIELD(Bldg, _bldgNo), KV_FIELD(Bldg, _bldgIndexName), KV_FIELD(Bldg, _slotNo),
                        KV_FIELD(Bldg, _needTime), KV_FIELD(Bldg, _needGold), KV_FIELD(Bldg, _needWood),
                        KV_FIELD(Bldg, _needJewel), KV_FIELD(Bldg, _startTime), KV_FIELD(Bldg, _endTime),
                        KV_FIELD(Bldg, _upgradeCnt));
};

template <>
struct NrbfRecord<testrec::InterstitialData> {
    static constexpr std::string_view name = "InterstitialData";
    // Starts with a nullable text and a flag, followed by five counters: "{ null T 0 0 0 0 0 }" is
    // a complete value.
    static constexpr auto fields = std::make_tuple(
        KV_FIELD(InterstitialData, _authTime), KV_FIELD(InterstitialData, _bOnOff),
        KV_FIELD(InterstitialData, _welcomeLobbyCnt), KV_FIELD(InterstitialData, _waveStreamClearCnt),
        KV_FIELD(InterstitialData, _waveMultipleClearCnt), KV_FIELD(InterstitialData, _returnCnt),
        KV_FIELD(InterstitialData, _adsTimeCnt));
};

#undef KV_FIELD

}  // namespace platform::serial
