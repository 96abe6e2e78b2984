#pragma once

#include <vector>

#include "battle_ui/UIHeroSlotButton.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"

// The battle screen's root; registers itself in GameSceneClass::_gGameUiRoot on creation.
// Template fields: "_resultObj" (the result panel), "_waveBarObj" (the wave bar group).
class UIRootGame : public platform::Component {
public:
    static void describe(platform::TypeBuilder<UIRootGame>& t);

    platform::Ref<platform::GameObject> _resultObj;
    platform::Ref<platform::GameObject> _waveBarObj;
    // One slot per deck hero, in deck order; the hero manager and the skills search it by kind.
    std::vector<UIHeroSlotButton> _myHeroButtons;

    // A hero button was pressed: its hero casts through the hero manager.
    void btnClick(platform::GameObject* inGo);

protected:
    void Awake() override;
};
