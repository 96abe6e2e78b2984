#pragma once

#include <string>

#include "core/enums/eWorkerType.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// The top bar's counter strip (template "Prefabs/ETC/UIShowCurrency") and the one write path of
// gold, wood, jewels and enhance stones: an update adds a signed delta, stores the amount at
// once and redraws its counter. Wood and jewel gains stop at the storage cap. The live strip is
// GameSceneClass::_gUiCurrency. Main thread only.
class UIShowCurrency : public platform::Component {
public:
    static void describe(platform::TypeBuilder<UIShowCurrency>& t);

    void UpdateGold(double addGold, bool bUpdate);
    void UpdateWood(int wood, bool bUpdate, bool storageNotCheck);
    void UpdateJewel(int jewel, bool bUpdate, bool storageNotCheck);
    void UpdateEnhanceStone(double eStone, bool bUpdate);
    // Pulses the counter bar of the worker's currency; other kinds do nothing.
    void IconScale(eWorkerType type);
    void UpdateMyProfile();

    // The storage cap of wood and jewels: ExtraValue's StorageCnt plus, for a storage building
    // (number 5) of level 1 or more, level x the whole part of its row's UpgradeVal.
    static int StorageCap();

    // The same updates for callers that may run without a strip (town rules, rewards): through the
    // live strip when there is one, else the amounts change and are stored the same way, and only
    // the redraw is missing. Installs them as TownHooks::updateGold, updateWood and updateJewel.
    static void ChangeGold(double addGold, bool bUpdate);
    static void ChangeWood(int wood, bool bUpdate, bool storageNotCheck);
    static void ChangeJewel(int jewel, bool bUpdate, bool storageNotCheck);
    static void ChangeEnhanceStone(double eStone, bool bUpdate);
    static void InstallTownHooks();

    std::string _mySb;
    platform::Ref<platform::GameObject> _goldPlusBtn;
    platform::Ref<platform::GameObject> _jewelPlusBtn;
    platform::Ref<platform::Text> _myGoldText;
    platform::Ref<platform::Text> _myWoodText;
    platform::Ref<platform::Text> _myJewelText;
    platform::Ref<platform::Text> _myEnhanceStoneText;
    platform::Ref<platform::Transform> _goldIcon;
    platform::Ref<platform::Transform> _woodIcon;
    platform::Ref<platform::Transform> _jewelIcon;
    platform::Ref<platform::Transform> _enhanceIcon;
    platform::Ref<platform::Transform> _goldBar;
    platform::Ref<platform::Transform> _woodBar;
    platform::Ref<platform::Transform> _jewelBar;
    platform::Ref<platform::Transform> _enhanceBar;
    platform::Ref<platform::Button> _profileBtn;
    platform::Ref<platform::Text> _nickNameText;
    platform::Ref<platform::Text> _enhanceLvText;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void redrawCapped(const platform::Ref<platform::Text>& text, int amount, int cap, bool refused);
};
