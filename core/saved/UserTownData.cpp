/*
 * Keeps the level of each upgrade line in one saved dictionary and turns a changed line into
 * signals for the code that depends on it. Init must run before lines are read or set, because
 * either one saves the whole dictionary and would write an unloaded one over the stored levels.
 * Reads by name go through GetUpgradeCnt, which can itself write: it stores unknown lines and cuts
 * forge lines. Changes go through SetUpgradeCnt, which saves first and signals afterwards, so a
 * listener that reads the line back gets the new level. The getters by unit kind first translate
 * the kind to a line name through small tables.
 */
#include "core/saved/UserTownData.h"

#include <spdlog/spdlog.h>

#include "core/registry/Environments.h"
#include "core/registry/GlobalEnum.h"
#include "core/saved/PlayerPrefEx.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDEBldgData.h"

// Out of line, so that the sources including the header do not each compile their construction
// and destruction.
platform::serial::NetDictionary<std::string, int32_t> UserTownData::_upgradeData;

using platform::Vector3;

namespace {

// The highest level kept for the Return stone line, enforced once in Init, and for forge lines,
// enforced at each read. SetUpgradeCnt itself stores whatever level it is given.
constexpr int kLineCap = 10;
constexpr const char* kReturnStoneLine = "bldg_lab_01";
constexpr const char* kEnhancePriceLine = "bldg_lab_05";
constexpr const char* kManaMaxLine = "bldg_manatree_03";

constexpr auto kMinionHumanSword = static_cast<ePrefabs>(1300);
constexpr auto kMinionHumanBow = static_cast<ePrefabs>(1301);
constexpr auto kMinionHumanBomb = static_cast<ePrefabs>(1333);
constexpr auto kMinionCatapult = static_cast<ePrefabs>(1334);

// One pairing of a unit kind with a line name. The tables are searched in both directions, by kind
// through lineOf and by name through entryOf, so within one table neither side may repeat: the
// first match wins.
struct KindLine {
    ePrefabs kind;
    const char* line;
};

// Attack lines: the barrack's for the minions, the forge's for the heroes.
constexpr KindLine kAttackLines[] = {
    {kMinionHumanSword, "bldg_barrack_05"},         {kMinionHumanBow, "bldg_barrack_04"},
    {kMinionHumanBomb, "bldg_barrack_06"},          {kMinionCatapult, "bldg_barrack_07"},
    {static_cast<ePrefabs>(1500), "bldg_forge_01"},  // Paladin
    {static_cast<ePrefabs>(1501), "bldg_forge_02"},  // Warrior
    {static_cast<ePrefabs>(1502), "bldg_forge_05"},  // Monk
    {static_cast<ePrefabs>(1504), "bldg_forge_04"},  // Archer
    {static_cast<ePrefabs>(1505), "bldg_forge_03"},  // Hunter
    {static_cast<ePrefabs>(1506), "bldg_forge_06"},  // FrostMage
};

// The barrack lines that unlock a minion kind.
constexpr KindLine kUnlockLines[] = {
    {kMinionHumanSword, "bldg_barrack_01"},
    {kMinionHumanBomb, "bldg_barrack_02"},
    {kMinionCatapult, "bldg_barrack_03"},
};

// The minion kind each barrack attack line levels up.
constexpr KindLine kMinionLevelLines[] = {
    {kMinionHumanBow, "bldg_barrack_04"},
    {kMinionHumanSword, "bldg_barrack_05"},
    {kMinionHumanBomb, "bldg_barrack_06"},
    {kMinionCatapult, "bldg_barrack_07"},
};

constexpr std::array<Vector3, 5> kJewelWorkers{{
    {-36.95f, 7.26f, -2.5f},
    {-41.70f, 5.83f, 2.5f},
    {-39.65f, 6.13f, -2.5f},
    {-39.84f, 5.29f, 2.5f},
    {-38.17f, 5.68f, -2.5f},
}};
constexpr std::array<Vector3, 5> kGoldWorkers{{
    {-40.94f, 4.43f, -2.5f},
    {-41.87f, 3.80f, 2.5f},
    {-39.94f, 3.62f, -2.5f},
    {-40.25f, 2.37f, 2.5f},
    {-38.88f, 2.99f, -2.5f},
}};
constexpr std::array<Vector3, 5> kWoodWorkers{{
    {-38.83f, 0.92f, 2.5f},
    {-40.80f, 0.49f, -2.5f},
    {-38.33f, -1.27f, -2.5f},
    {-37.41f, -0.55f, 2.5f},
    {-40.28f, -1.66f, -2.5f},
}};

// Linear search from kind to line name. Null means the kind has no line in this table, and callers
// must test for it before building a string from the result.
template <size_t N>
const char* lineOf(const KindLine (&lines)[N], ePrefabs kind) {
    for (const KindLine& entry : lines)
        if (entry.kind == kind) return entry.line;
    return nullptr;
}

// The reverse search, from line name to entry. The pointer leads into a constexpr table, so it
// stays valid for the whole run.
template <size_t N>
const KindLine* entryOf(const KindLine (&lines)[N], std::string_view line) {
    for (const KindLine& entry : lines)
        if (line == entry.line) return &entry;
    return nullptr;
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Tells the castle side about a barrack line: the unlock lines add the minions they unlock,
// the attack lines level up their kind (the footman is also re-skinned).
void applyBarrackLine(std::string_view name) {
    // The unlock table is tried first and the two tables share no line, so one barrack line causes
    // either the unlock signal or the level-up signal. A name in neither table emits nothing here.
    if (entryOf(kUnlockLines, name) != nullptr) {
        UserTownData::notices().minionsUnlocked.emit();
    } else if (const KindLine* minion = entryOf(kMinionLevelLines, name)) {
        UserTownData::notices().minionLevelUp.emit(minion->kind);
        if (minion->kind == kMinionHumanSword) UserTownData::notices().footManSkinChanged.emit();
    }
}

}  // namespace

// The function-local static is built on the first call, so listeners may connect from any place
// without depending on the initialization order of other globals.
UserTownData::Notices& UserTownData::notices() {
    static Notices notices;
    return notices;
}

void UserTownData::Init() {
    _uiActive = PlayerPrefEx::getInt("_uiActive");
    _upgradeData = PlayerPrefEx::getDic<std::string, int32_t>("_upgradeData");
    // A stored level of 14 is written back as 10, while an absent line or a level up to 10 is left
    // alone. The line's name matches no signal in SetUpgradeCnt, so this correction only saves.
    const int32_t* returnStone = _upgradeData.Find(kReturnStoneLine);
    if (returnStone != nullptr && *returnStone > kLineCap) SetUpgradeCnt(kReturnStoneLine, kLineCap);
    _workerList1 = kJewelWorkers;
    _workerList2 = kGoldWorkers;
    _workerList3 = kWoodWorkers;
    _outUnixTime = PlayerPrefEx::getInt("_outUnixTime");
    // Has to follow the loading of _upgradeData, because the WP maximum depends on the mana-max
    // line.
    Environments::UpdateMaxWp();
}

int UserTownData::GetUpgradeCnt(const std::string& name) {
    const int32_t* stored = _upgradeData.Find(name);
    if (stored == nullptr) {
        // A line never bought reads 0 whether it is stored or not: storing it is no upgrade, so
        // nobody is told (the castle side would otherwise level up or add minions mid-build).
        _upgradeData.Set(name, 0);
        PlayerPrefEx::setDic("_upgradeData", _upgradeData);
        return 0;
    }
    // Copied out before SetUpgradeCnt writes to the dictionary that the pointer leads into.
    const int level = *stored;
    // A forge line stored at 13 is saved as 10 and returned as 10, so the next read finds it
    // within the cap and writes nothing.
    if (contains(name, "bldg_forge_") && level > kLineCap) {
        SetUpgradeCnt(name, kLineCap);
        return kLineCap;
    }
    return level;
}

// The order is store, save, then signal. The name decides who is told: worker-hut and barrack
// lines are recognised by a part of their name, the mana-max and enhancement-price lines by the
// full name. A line that fits none of these is saved silently.
void UserTownData::SetUpgradeCnt(const std::string& name, int level) {
    _upgradeData.Set(name, level);
    PlayerPrefEx::setDic("_upgradeData", _upgradeData);
    if (contains(name, "bldg_workerhut")) notices().workersChanged.emit();
    if (name == kManaMaxLine) {
        Environments::UpdateMaxWp();
        return;
    }
    if (name == kEnhancePriceLine) {
        notices().enhancePriceChanged.emit();
        return;
    }
    // The text is shared by all seven barrack lines in the tables. applyBarrackLine emits its
    // signals before barrackChanged, so listeners of the general signal run after the unlock or
    // level-up has been announced.
    if (contains(name, "bldg_barrack_0")) {
        applyBarrackLine(name);
        notices().barrackChanged.emit();
    }
}

void UserTownData::SetHeroAttackMaxCnt(const std::string& name, int level) {
    SetUpgradeCnt(name, level);
    notices().heroAttackMaxChanged.emit();
}

void UserTownData::SetOutTime(int unixSeconds) {
    _outUnixTime = unixSeconds;
    PlayerPrefEx::setInt("_outUnixTime", _outUnixTime);
}

int UserTownData::GetWorkerUpgradeCnt(eWorkerType type) {
    const std::string line = GlobalEnum::ReplaceWorkerString(type);
    // No line to read: an empty name must not enter the saved lines.
    if (line.empty()) return 0;
    return GetUpgradeCnt(line);
}

Vector3 UserTownData::GetWorkerPos(std::string_view line, int index) {
    // The three lists have the same fixed size, so checking against the first protects the
    // indexing of whichever list is chosen below.
    if (index < 0 || index >= static_cast<int>(_workerList1.size())) return {};
    switch (GlobalEnum::ReplaceWorkerType(line)) {
        case eWorkerType::JewelWorker:
            return _workerList1[index];
        case eWorkerType::GoldWorker:
            return _workerList2[index];
        case eWorkerType::WoodWorker:
            return _workerList3[index];
        default:
            return {};
    }
}

int UserTownData::GetBaseAttackCnt(ePrefabs kind) {
    const char* line = lineOf(kAttackLines, kind);
    return line != nullptr ? GetUpgradeCnt(line) : 0;
}

// Gives the bonus for a single level, not multiplied by the level reached. The caller combines it
// with GetBaseAttackCnt: a value of 0.1 at level 4 makes a bonus of 0.4.
float UserTownData::GetBaseAttackValue(ePrefabs kind) {
    const char* line = lineOf(kAttackLines, kind);
    if (line == nullptr) return 0;
    const GDEBldgData* row = DBLoader::GetBldgData(std::string_view(line));
    if (row == nullptr) {
        spdlog::warn("attack line {}: no Bldg row; no bonus", line);
        return 0;
    }
    return row->UpgradeVal();
}

int UserTownData::GetManaSpeedUpgradeCnt() {
    return GetUpgradeCnt("bldg_manatree_01");
}

int UserTownData::GetManaHaveUpgradeCnt() {
    return GetUpgradeCnt("bldg_manatree_02");
}

int UserTownData::GetManaMaxUpgradeCnt() {
    return GetUpgradeCnt(kManaMaxLine);
}

int UserTownData::GetRetunStonePlusUpgradeCnt() {
    return GetUpgradeCnt(kReturnStoneLine);
}

bool UserTownData::GetBarrackUnitCheck(ePrefabs kind) {
    // The bowman has no entry in kUnlockLines, so without this test the lookup would return null
    // and report him as locked.
    if (kind == kMinionHumanBow) return true;
    const char* line = lineOf(kUnlockLines, kind);
    return line != nullptr && GetUpgradeCnt(line) > 0;
}
