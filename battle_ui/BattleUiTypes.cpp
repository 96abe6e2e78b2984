/*
 * Enters the battle screen's and top bar's component classes in the engine's type registry, one
 * call for each class. The classes are named as template arguments, which is why their headers are
 * all included above. A new component of this group needs both its include and its line in
 * registerAll().
 */
#include "battle_ui/BattleUiTypes.h"

#include "battle_ui/FPSCounter.h"
#include "battle_ui/UIAutoSkill.h"
#include "battle_ui/UIBuildTower.h"
#include "battle_ui/UIEnergyPopup.h"
#include "battle_ui/UIEtcAutoBattleButton.h"
#include "battle_ui/UIEtcAutoSkillButton.h"
#include "battle_ui/UIEtcBuffBar.h"
#include "battle_ui/UIEtcPlaySpeedChange.h"
#include "battle_ui/UIEtcSwitchButton.h"
#include "battle_ui/UIHeroBtnBattle.h"
#include "battle_ui/UIHeroBtnEx.h"
#include "battle_ui/UIRootGame.h"
#include "battle_ui/UIRootTopBar.h"
#include "battle_ui/UIShowBaseHp.h"
#include "battle_ui/UIShowBossHp.h"
#include "battle_ui/UIShowCurrency.h"
#include "battle_ui/UIShowFPS.h"
#include "battle_ui/UIShowGameResult.h"
#include "battle_ui/UIShowMonsterLevel.h"
#include "battle_ui/UIShowMyWP.h"
#include "battle_ui/UIShowPause.h"
#include "battle_ui/UIShowRemainMonster.h"
#include "battle_ui/UIShowShipReward.h"
#include "battle_ui/UIShowStageNumber.h"
#include "battle_ui/UIShowVersion.h"
#include "battle_ui/UIShowWaveTimer.h"
#include "battle_ui/UIStamina.h"
#include "platform/engine/TypeRegistry.h"

// The list is written out by hand and has no conditions, so a call makes the same registrations
// whatever the state of the game. UIPopup, the base of UIBuildTower and UIEnergyPopup, is a lobby
// class and is not in this list.
void BattleUiTypes::registerAll() {
    platform::TypeRegistry::add<UIShowCurrency>();
    platform::TypeRegistry::add<UIBuildTower>();
    platform::TypeRegistry::add<UIHeroBtnBattle>();
    platform::TypeRegistry::add<UIHeroBtnEx>();
    platform::TypeRegistry::add<UIRootGame>();
    platform::TypeRegistry::add<UIRootTopBar>();
    platform::TypeRegistry::add<UIStamina>();
    platform::TypeRegistry::add<UIEnergyPopup>();
    platform::TypeRegistry::add<UIEtcBuffBar>();
    // The shared switch class comes before the two buttons whose describe() names it as their
    // base.
    platform::TypeRegistry::add<UIEtcSwitchButton>();
    platform::TypeRegistry::add<UIEtcAutoBattleButton>();
    platform::TypeRegistry::add<UIEtcAutoSkillButton>();
    platform::TypeRegistry::add<UIAutoSkill>();
    platform::TypeRegistry::add<UIEtcPlaySpeedChange>();
    platform::TypeRegistry::add<FPSCounter>();
    platform::TypeRegistry::add<UIShowBaseHp>();
    platform::TypeRegistry::add<UIShowBossHp>();
    platform::TypeRegistry::add<UIShowFPS>();
    platform::TypeRegistry::add<UIShowGameResult>();
    platform::TypeRegistry::add<UIShowMonsterLevel>();
    platform::TypeRegistry::add<UIShowMyWP>();
    platform::TypeRegistry::add<UIShowPause>();
    platform::TypeRegistry::add<UIShowRemainMonster>();
    platform::TypeRegistry::add<UIShowShipReward>();
    platform::TypeRegistry::add<UIShowStageNumber>();
    platform::TypeRegistry::add<UIShowVersion>();
    platform::TypeRegistry::add<UIShowWaveTimer>();
}
