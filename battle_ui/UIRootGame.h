#pragma once

#include <vector>

#include "battle/eTeam.h"
#include "battle_ui/UIHeroSlotButton.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"

namespace platform {
class Text;
class Transform;
}  // namespace platform

// The battle screen's root; registers itself in GameSceneClass::_gGameUiRoot on creation.
// Template fields: "_resultObj" (the result panel), "_waveBarObj" (the wave bar group), "_winText",
// "_txtBoxCnt", "_txtGemCnt", "_txtMaxPopup" (texts) and "_maxPopup" (the storage-full notice).
class UIRootGame : public platform::Component {
public:
    static void describe(platform::TypeBuilder<UIRootGame>& t);

    platform::Ref<platform::GameObject> _resultObj;
    platform::Ref<platform::GameObject> _waveBarObj;
    // One slot per deck hero, in deck order; the hero manager and the skills search it by kind.
    std::vector<UIHeroSlotButton> _myHeroButtons;

    // A hero button was pressed: its hero casts through the hero manager.
    void btnClick(platform::GameObject* inGo);

    // The battle's result text and loot.
    // Hidden with (None, false) when a battle is made ready; "VICTORY" when Team2 lost, else "YOU LOSE".
    void setWinUi(eTeam inLoseTeam, bool bVal);
    // The box and gem counters.
    void UpdateText();
    // The storage-full notice slides in, naming the storages found full.
    void OnStorageMaxPopup();
    // The loot of a new battle: nothing picked up, no notice.
    void ResetStorageMaxPopup();

    platform::Ref<platform::Text> _winText;
    bool _bWinLose = false;
    platform::Ref<platform::Text> _txtBoxCnt;
    platform::Ref<platform::Text> _txtGemCnt;
    platform::Ref<platform::Text> _txtMaxPopup;
    int _gemCnt = 0;
    int _stoneCnt = 0;
    bool _maxGem = false;
    bool _maxBox = false;
    platform::Ref<platform::Transform> _maxPopup;

protected:
    void Awake() override;
};
