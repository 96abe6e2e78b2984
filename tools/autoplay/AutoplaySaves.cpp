/*
 * Turns a named preset into a SavedBattle, copies it into the static UserData fields and writes
 * those through PlayerPrefEx into the preference store. Looking up a name and building a preset
 * touch no shared state, while storing needs the store open and PlayerPrefEx initialised
 * beforehand. writeAutoplaySave runs the full sequence: load the tables if none are loaded, open
 * the store, initialise the records, store the preset, save and close. Fields are set in memory
 * first and then written from there, so the running process and the store hold the same values.
 */
#include "tools/autoplay/AutoplaySaves.h"

#include "core/saved/HeroData.h"
#include "core/saved/PlayerPrefEx.h"
#include "core/saved/TowerData.h"
#include "core/saved/UserData.h"
#include "core/tables/DBLoader.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tables/TableReader.h"

namespace {

// The order must match SavedBattle::minionLevels, since the two arrays are paired by index when
// the levels are stored.
constexpr std::array<ePrefabs, 4> kMinions{ePrefabs::MinionHumanSword, ePrefabs::MinionHumanBow,
                                           ePrefabs::MinionHumanBomb, ePrefabs::MinionCatapult};

// Every hero kind a new player owns, as start-up seeds them.
constexpr int kFirstHero = 1500;
// Inclusive: the seeding loop runs from 1500 through 1507 and makes eight records.
constexpr int kLastHero = 1507;

// Gives the deck's heroes one shared level and a place in the deck. A level of zero or less
// returns before anything is seeded or written.
void storeHeroes(const SavedBattle& saved) {
    if (saved.heroLevel <= 0) return;
    // Seeds only an empty dictionary, so progress already held for other heroes is kept.
    if (UserData::_myHeroData.Count() == 0) {
        for (int k = kFirstHero; k <= kLastHero; ++k)
            UserData::_myHeroData.Add(static_cast<ePrefabs>(k), HeroData(static_cast<ePrefabs>(k)));
    }
    for (int slot = 0; slot < static_cast<int>(saved.heroDeck.size()); ++slot) {
        const ePrefabs kind = saved.heroDeck[static_cast<std::size_t>(slot)];
        // A deck may name a kind that has no record yet; At below needs the entry to exist.
        if (!UserData::_myHeroData.ContainsKey(kind)) UserData::_myHeroData.Add(kind, HeroData(kind));
        HeroData& hero = UserData::_myHeroData.At(kind);
        hero._bOwned = true;
        hero._myLv = saved.heroLevel;
        hero._skillLv = {1, 1, 1};
        // Deck numbers start at 1: the hero at index 0 gets 1 and the one at index 2 gets 3.
        hero._myDeckNum = slot + 1;
    }
    PlayerPrefEx::setDic("_myHeroData", UserData::_myHeroData);
}

// Works like storeHeroes but seeds no starting set: a missing tower record is added only when the
// deck names it.
void storeTowers(const SavedBattle& saved) {
    if (saved.towerLevel <= 0) return;
    for (int slot = 0; slot < static_cast<int>(saved.towerDeck.size()); ++slot) {
        const ePrefabs kind = saved.towerDeck[static_cast<std::size_t>(slot)];
        if (!UserData::_myTowerData.ContainsKey(kind)) UserData::_myTowerData.Add(kind, TowerData(kind));
        TowerData& tower = UserData::_myTowerData.At(kind);
        tower._bOwned = true;
        tower._myLv = saved.towerLevel;
        tower._myDeckNum = slot + 1;
    }
    PlayerPrefEx::setDic("_myTowerData", UserData::_myTowerData);
}

}  // namespace

// Expects an open store and initialised UserData. Both deck lists are replaced even when the level
// is zero, so an empty deck clears the list although the hero or tower records stay untouched.
void storeSavedBattle(const SavedBattle& saved) {
    UserData::_myWaveData.idx = saved.waveIndex;
    // Without a best wave the field keeps its value, and that value is still written with the rest
    // of the wave data.
    if (saved.bestWave) UserData::_myWaveData._myBestWaveIdx = *saved.bestWave;
    PlayerPrefEx::setClass("_myWaveData", UserData::_myWaveData);
    UserData::_GateLevel = saved.gateLevel;
    PlayerPrefEx::setInt("_GateLevel", UserData::_GateLevel);
    for (std::size_t i = 0; i < kMinions.size(); ++i)
        UserData::SetMinionLevel(kMinions[i], saved.minionLevels[i]);
    storeHeroes(saved);
    storeTowers(saved);
    UserData::_myHeroDeckList.Clear();
    for (ePrefabs hero : saved.heroDeck) UserData::_myHeroDeckList.Add(hero);
    PlayerPrefEx::setList("_myHeroDeckList", UserData::_myHeroDeckList);
    UserData::_myTowerDeckList.Clear();
    for (ePrefabs tower : saved.towerDeck) UserData::_myTowerDeckList.Add(tower);
    PlayerPrefEx::setList("_myTowerDeckList", UserData::_myTowerDeckList);
    UserData::_autoBattleOnOff = saved.autoBattle ? 1 : 0;
    PlayerPrefEx::setInt("_autoBattleOnOff", UserData::_autoBattleOnOff);
    if (saved.autoSkill) {
        UserData::_autoSkillOnOff = *saved.autoSkill ? 1 : 0;
        PlayerPrefEx::setInt("_autoSkillOnOff", UserData::_autoSkillOnOff);
    }
    UserData::_currentSpeedRateIdx = saved.playSpeedIdx;
    PlayerPrefEx::setInt("_currentSpeedRateIdx", UserData::_currentSpeedRateIdx);
}

std::optional<AutoplaySave> autoplaySaveNamed(std::string_view name) {
    // Compares against autoplaySaveName, so the spellings live in one place. A new preset must be
    // added to this list too, or its name is not found.
    for (AutoplaySave save : {AutoplaySave::Fresh, AutoplaySave::Mid, AutoplaySave::Strong})
        if (name == autoplaySaveName(save)) return save;
    return std::nullopt;
}

// Fresh leaves the switch and shares the final return, which also gives a value outside the enum
// the name "fresh".
const char* autoplaySaveName(AutoplaySave save) {
    switch (save) {
        case AutoplaySave::Mid:
            return "mid";
        case AutoplaySave::Strong:
            return "strong";
        case AutoplaySave::Fresh:
            break;
    }
    return "fresh";
}

// Fresh is the default SavedBattle. The switches and speed index set before the branch are common
// to Mid and Strong.
SavedBattle autoplaySavedBattle(AutoplaySave save) {
    SavedBattle saved;
    if (save == AutoplaySave::Fresh) return saved;
    saved.autoBattle = true;
    saved.autoSkill = true;
    saved.playSpeedIdx = 1;
    if (save == AutoplaySave::Mid) {
        saved.waveIndex = 20;
        saved.bestWave = 20;
        saved.gateLevel = 20;
        // Footmen 5 (one per level up to five), bowmen 20 (nine on the wall), two of each of the others.
        saved.minionLevels = {5, 20, 2, 2};
        saved.heroDeck = {ePrefabs::Paladin, ePrefabs::Archer, ePrefabs::Priest};
        saved.towerDeck = {ePrefabs::RedCannon1, ePrefabs::BlueFrost1, ePrefabs::YellowStorm1,
                           ePrefabs::GreenWind1};
        saved.heroLevel = 20;
        saved.towerLevel = 20;
        return saved;
    }
    // Strong resumes at index 1 with a best wave of 12; the two fields are stored independently
    // and need not agree.
    saved.waveIndex = 1;
    saved.bestWave = 12;
    saved.gateLevel = 100;
    saved.minionLevels = {60, 100, 60, 60};
    saved.heroDeck = {ePrefabs::Paladin, ePrefabs::Archer, ePrefabs::Priest, ePrefabs::FrostMage,
                      ePrefabs::FireMage};
    saved.towerDeck = {ePrefabs::RedCannon3, ePrefabs::BlueFrost3,    ePrefabs::YellowStorm3,
                       ePrefabs::GreenWind3, ePrefabs::PurplePoison3, ePrefabs::RedMeteor3};
    saved.heroLevel = 60;
    saved.towerLevel = 60;
    return saved;
}

bool writeAutoplaySave(AutoplaySave save, float timeScale, const std::filesystem::path& dataDir,
                       const std::filesystem::path& assets, const std::string& libraryName,
                       std::string& error) {
    // Returns before the tables, the store or UserData are touched, so success here means that
    // nothing was done.
    if (save == AutoplaySave::Fresh) return true;
    namespace store = platform::store;
    // The records a new player starts from are made from the tables, as start-up makes them. Tables
    // a game started earlier in the process loaded stay as they are: its rows are still pointed at.
    const bool loadedBefore = !DBLoader::extraValDts().empty();
    // Loading happens only when no rows are present, and loadedBefore also decides below whether
    // Init may be called on the tables.
    if (!loadedBefore) {
        try {
            platform::TableReader reader(assets);
            reader.Load("gde_data");
            DBLoader::Load(reader);
        } catch (const std::exception& e) {
            DBLoader::Init();
            error = std::string("the tables cannot be read: ") + e.what();
            return false;
        }
    }
    // The order matters: the store must be open before PlayerPrefEx and UserData initialise, and
    // the preset goes in last so that it overrides the starting records.
    store::PlayerPrefs::Open(dataDir);
    PlayerPrefEx::init(libraryName);
    UserData::init();
    storeSavedBattle(autoplaySavedBattle(save));
    // At 3 the endless flag is 1 and the count 0; at 2.5 the flag is 0 and the count 100000; at 1
    // or 1.5 both are 0. The equality test on 2.5 works because that value is exact in binary.
    UserData::_speedInfinite = timeScale >= 3.0f ? 1 : 0;
    PlayerPrefEx::setInt("_speedInfinite", UserData::_speedInfinite);
    UserData::_speed2Cnt = timeScale == 2.5f ? 100000 : 0;
    PlayerPrefEx::setInt("_speed2Cnt", UserData::_speed2Cnt);
    // The lobby's first-visit lessons were taken on the way there.
    PlayerPrefEx::setInt("_towerTutorial", 1);
    PlayerPrefEx::setInt("_TownOpen", 1);
    // The result is kept rather than acted on at once, so the store is closed and the tables
    // loaded here are reset on failure as well.
    const bool saved = store::PlayerPrefs::Save();
    store::PlayerPrefs::Close();
    if (!loadedBefore) DBLoader::Init();
    if (!saved) error = "the save cannot be written into " + dataDir.string();
    return saved;
}
