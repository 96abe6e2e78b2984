#pragma once

#include <string>
#include <vector>

#include "battle/eTeam.h"
#include "battle_ui/UIHeroSlotButton.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"

namespace platform {
class Button;
class RectTransform;
class Text;
class Transform;
}  // namespace platform
class UIAutoSkill;
class UIEtcAutoSkillButton;

// The battle screen's root, made from its template when the screen switches to Game. On creation it
// chooses the battle music, registers itself in GameSceneClass::_gGameUiRoot, builds one hero button
// per deck hero, locks the two automatic switches until their wave milestones and puts the game into
// battle status. It also holds the win/lose text, the loot counters and the storage-full notice.
// Template fields: "_heroSlotObj", "_resultObj", "_waveBarObj", the lock covers "_autoSkillLockObj",
// "_autoBattleLockObj", "_speedLockObj", the groups "_autoSkillBtnObj", "_autoBattleBtnObj", the
// buttons "_autoSkillBtn", "_autoBattleBtn", "_speedBtn", "_winText", "_pauseTrm", the texts
// "_txtBoxCnt", "_txtGemCnt", "_txtMaxPopup", "_txtAutoSkill", "_txtAutoWave", "_txtLockAutoWave",
// "_txtLockAutoSkill", the notice "_maxPopup", "_uiAutoSkill", "_uiEtcAutoSkill" and "_getItemBg".
class UIRootGame : public platform::Component {
public:
    static void describe(platform::TypeBuilder<UIRootGame>& t);

    // A hero button was pressed: its hero casts through the hero manager.
    void btnClick(platform::GameObject* inGo);

    // The battle's result text and loot.
    // Hidden with (None, false) when a battle is made ready; "VICTORY" when Team2 lost, else "YOU LOSE".
    void setWinUi(eTeam inLoseTeam, bool bVal);
    // The box and gem counters.
    void UpdateText();
    // The loot of a new battle: nothing picked up, no notice.
    void ResetStorageMaxPopup();
    // The storage-full notice slides in, naming the storages found full.
    void OnStorageMaxPopup();
    // The notice slides back out.
    void OffStorageMaxPopup();

    std::string _sb;
    platform::Ref<platform::GameObject> _heroSlotObj;
    platform::Ref<platform::GameObject> _resultObj;
    platform::Ref<platform::GameObject> _waveBarObj;
    // One slot per deck hero with a record, in deck order; the hero manager and the skills search it
    // by kind.
    std::vector<UIHeroSlotButton> _myHeroButtons;
    platform::Ref<platform::GameObject> _autoSkillLockObj;
    platform::Ref<platform::GameObject> _autoBattleLockObj;
    platform::Ref<platform::GameObject> _speedLockObj;
    platform::Ref<platform::GameObject> _autoSkillBtnObj;
    platform::Ref<platform::GameObject> _autoBattleBtnObj;
    platform::Ref<platform::Button> _autoSkillBtn;
    platform::Ref<platform::Button> _autoBattleBtn;
    platform::Ref<platform::Button> _speedBtn;
    platform::Ref<platform::Text> _winText;
    bool _bWinLose = false;
    platform::Ref<platform::RectTransform> _pauseTrm;
    // By deck index; an index without a hero record holds none.
    std::vector<platform::Ref<platform::Button>> heroButtons;
    float tempVal = 0;
    int _count = 0;
    platform::Ref<platform::Text> _txtBoxCnt;
    platform::Ref<platform::Text> _txtGemCnt;
    platform::Ref<platform::Text> _txtMaxPopup;
    platform::Ref<platform::Text> _txtAutoSkill;
    platform::Ref<platform::Text> _txtAutoWave;
    int _gemCnt = 0;
    int _stoneCnt = 0;
    bool _maxGem = false;
    bool _maxBox = false;
    platform::Ref<platform::Transform> _maxPopup;
    platform::Ref<platform::Text> _txtLockAutoWave;
    platform::Ref<platform::Text> _txtLockAutoSkill;
    platform::Ref<UIAutoSkill> _uiAutoSkill;
    platform::Ref<UIEtcAutoSkillButton> _uiEtcAutoSkill;
    platform::Ref<platform::GameObject> _getItemBg;

protected:
    void Awake() override;

private:
    void playMusic();
    void makeHeroButtons();
    // The hero kinds of the deck stand in Idle; their buttons have not run yet, so none changes.
    void readyDeckHeroes();
    void lockAutoButtons();
};
