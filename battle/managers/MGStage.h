#pragma once

#include <array>
#include <vector>

#include "battle/eTeam.h"
#include "core/registry/ePrefabs.h"
#include "platform/engine/HookToken.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

class CONBoss;
class CONCharacter;
class CONEntity;
class MGTeam;
class GDERewardData;

// The stage driver, owned by the game root. When it is made it places the main camera and the spawn
// lines and builds the whole castle side: both bases (the monsters' one parked out of sight), the
// castle decoration, the wall bowmen, the deck's towers and heroes, and the footmen, bomb men and
// catapults the barracks allow. The lobby's screens and the town change that side in place through
// the lobby-time operations below; the town's barrack lines reach it through UserTownData's notices
// while the driver lives. It also answers the per-frame end-of-battle check and a wave start.
//
// A slot is empty when it holds nothing or its unit has left the field (freed by its death or by a
// rebuild), so every operation that walks the slots skips such units and a rebuild refills them.
class MGStage {
public:
    // Needs the team and hero managers of the game root: it reaches them while building.
    MGStage();
    virtual ~MGStage();

    // The per-frame end-of-battle follow-up.
    virtual void checkWinTeam();
    // Starts an endless or stage battle on the castle side. Every endless and stage battle plays the
    // saved wave; the three values the stage map hands over are not read.
    virtual void startWave(int loadWave = -1, int stageLv = -1, int stageGroup = -1);
    // The end of a battle with `team` beaten; only the first call of a battle counts.
    void defeatMessage(eTeam team);

    // Restarts the entity ids and builds the castle side again on what is left of it.
    void initSubStage();

    // That team's base; the monsters' base is parked but still answers positions.
    CONEntity* getBaseEntity(eTeam team) const;
    CONCharacter* getBaseDecoEntity() const;

    // Lobby-time operations, after an upgrade, enhancement, skin or deck change.
    void LevelUpMinion(ePrefabs kind);
    void createOneBowMan(int level);
    void UpdateBowManSkin();
    void UpdateFootManSkin();
    void addHero(ePrefabs kind);
    void delHero(ePrefabs kind);
    // Fills the empty minion slots the barracks and levels allow; safe to repeat.
    void loadMinion();
    // A unit of the minion kind in the slot's array (bomb man and catapult slot 0 or 1, a footman
    // slot 0 to 4), with its equipped skin and its record's levels. Bomb men and catapults stand at
    // their slot's place, a footman where it spawned; nullptr for other kinds or a failed spawn.
    CONCharacter* CreateMinion(ePrefabs kind, int slot);
    // Every footman back in front of the castle, target dropped.
    void setFootmanToBase();

    // Read-outs of the lobby's minion cards.
    int getCurBowmanNum() const;
    float getBowmanAttackPower(int slot) const;
    float GetMinionAttackPower(ePrefabs kind) const;

    // The unit in a slot, nullptr for an empty one.
    template <class T>
    static T* live(const platform::Ref<T>& slot) {
        T* unit = slot.get();
        return unit && unit->isActive() ? unit : nullptr;
    }

    static constexpr float DEF_GEN_POS_X = 14.07f;
    static constexpr float CHANGE_SCENE_TIME = 2.0f;

    std::array<platform::Ref<CONEntity>, 2> _baseEn;
    std::array<platform::Ref<CONCharacter>, 9> _bowmanEn;
    std::array<platform::Ref<CONCharacter>, 5> _footManEn;
    std::array<platform::Ref<CONCharacter>, 2> _bombmanEn;
    std::array<platform::Ref<CONCharacter>, 2> _catapultEn;
    std::array<platform::Ref<CONCharacter>, 6> _equipTowerEn;
    std::array<platform::Ref<CONEntity>, 5> _equipHeroEn;
    platform::Ref<CONCharacter> _baseDeco;

    bool _bDefeatCheckDone = false;
    bool _bWinTeamDone = false;
    float _changeSceneTime = CHANGE_SCENE_TIME;
    bool _bVictory = false;
    eTeam _defeatTeam = eTeam::None;
    // An interstitial advert is pending between automatic waves; the resume starts the next wave.
    bool _bAutoInstOn = false;

    // The place of bowman slot s: x = genPos1 + 7.4 less 0.65 per row of three slots, y by s mod 3, just
    // in front of the castle.
    static platform::Vector3 bowmanPos(int slot, float castleZ);

private:
    void loadStageData();
    void BaseSetting();
    CONEntity* genBase(eTeam team);
    void loadBowMan();
    void createTower();
    void createHeros();
    // The deck hero in that hero slot, through the hero manager.
    void addHeroAt(ePrefabs kind, int slot);
    void loadFootMen();
    void loadTwoSlotMinion(ePrefabs kind);
    void levelUpTwoSlotMinion(ePrefabs kind);
    void listenToTown();

    // A Team1 (or Team2) unit of the kind through the team manager; nullptr (logged) when the kind has
    // no character rows or no template.
    CONCharacter* makeUnit(ePrefabs kind, eTeam team) const;
    // Whether the kind has its character rows and its template; logs why not.
    static bool canMake(ePrefabs kind);
    void place(CONEntity& unit, const platform::Vector3& at, int slot) const;
    CONBoss* castle() const;
    float castleZ() const;
    static MGTeam* teams();

    std::vector<platform::HookToken> townTokens_;

public:
    // The round: a battle's start, its end and its rewards.
    void startChampWave();
    // The common preparation of every battle: result text hidden, the item rolls and charges, the
    // buff bar, the deployed heroes at their saved levels.
    void setBattleReadyData();
    // Pays the battle's gold, wood, jewels and talent experience; `team` is the beaten side.
    void waveClearReward(eTeam team);
    // The castle side made ready for the next automatic wave.
    void initStageByAutoBattle();
    // The end of a wave that has no monster: no reward, no advance, the result panel.
    void endEmptyWave();

    // WP pickups are collected automatically in this battle.
    bool _itemAutoMana = false;
    // The level of every wave monster of this battle.
    int _monAverageLevel = 0;
    // Gold and the wood-and-ore figure paid since the caller last reset them, for the result screen.
    double _rewardGoldTemp = 0;
    int _victoryRewardJewel = 0;
    // Whether the write path refused a wood or a jewel reward at the storage cap since that reset.
    bool _rewardWoodRefused = false;
    bool _rewardJewelRefused = false;
    // What every battle starter does before the battle: the totals above back to 0 and no refusal.
    void resetRewardTotals();
    // Row 0 of the Reward table, taken at each reward; null without one.
    const GDERewardData* rewdDt = nullptr;
    // The wave started has no monster: it ends at the next statistics step and pays nothing.
    bool _bEmptyWave = false;
};
