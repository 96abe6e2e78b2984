#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/registry/ePrefabs.h"

// A player's progress as the battle reads it, stored through the game's own save layer: the fields of
// UserData are set and written under their keys. Zero levels leave the records as they are.
struct SavedBattle {
    int waveIndex = 0;
    // The best wave reached; none keeps the record's.
    std::optional<int> bestWave;
    int gateLevel = 1;
    // Footman, bowman, bomb man and catapult.
    std::array<int, 4> minionLevels{1, 1, 1, 1};
    std::vector<ePrefabs> heroDeck;
    std::vector<ePrefabs> towerDeck;
    // The level of every hero and tower of the decks (with all their skills learned); 0 keeps the
    // records.
    int heroLevel = 0;
    int towerLevel = 0;
    bool autoBattle = false;
    // None keeps the switch as it is.
    std::optional<bool> autoSkill;
    int playSpeedIdx = 0;
};

// Writes the progress into UserData and the open preference store (not flushed).
void storeSavedBattle(const SavedBattle& saved);

// The autoplay's starting saves: a fresh folder keeps every lock; `mid` and `strong` have played past
// the automatic battle's and skill's milestones, with both switched on.
enum class AutoplaySave { Fresh, Mid, Strong };

std::optional<AutoplaySave> autoplaySaveNamed(std::string_view name);
const char* autoplaySaveName(AutoplaySave save);
SavedBattle autoplaySavedBattle(AutoplaySave save);

// Writes the save into the data folder before the game starts, with the boosts a time scale needs
// (3 needs the endless boost, 2.5 the 2.5x one), over the records a new player starts with, made from
// the assets' tables. Nothing is written for `fresh`. False, with the reason, when the tables cannot
// be read or the store cannot be written.
bool writeAutoplaySave(AutoplaySave save, float timeScale, const std::filesystem::path& dataDir,
                       const std::filesystem::path& assets, const std::string& libraryName,
                       std::string& error);
