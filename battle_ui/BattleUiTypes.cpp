#include "battle_ui/BattleUiTypes.h"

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
#include "battle_ui/UIShowCurrency.h"
#include "battle_ui/UIStamina.h"
#include "platform/engine/TypeRegistry.h"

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
    platform::TypeRegistry::add<UIEtcSwitchButton>();
    platform::TypeRegistry::add<UIEtcAutoBattleButton>();
    platform::TypeRegistry::add<UIEtcAutoSkillButton>();
    platform::TypeRegistry::add<UIAutoSkill>();
    platform::TypeRegistry::add<UIEtcPlaySpeedChange>();
}
