#pragma once

#include <string>

#include "core/enums/eWorkerType.h"
#include "core/saved/UserMoney.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HookToken.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// The top bar's counter strip (template "Prefabs/ETC/UIShowCurrency"). Its updates change the
// amounts through UserMoney; every strip redraws the counter of any change UserMoney reports,
// whoever made it. The live strip is GameSceneClass::_gUiCurrency. Main thread only.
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

    // UserMoney::StorageCap.
    static int StorageCap();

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
    void redraw(UserMoney::Kind kind, bool refused);
    void redrawCapped(const platform::Ref<platform::Text>& text, int amount, bool refused);

    platform::HookToken _moneyChanged;
};
