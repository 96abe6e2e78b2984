/*
 * Switches between the title, loading, lobby, battle and town screens on one canvas. A scene
 * change stores its target in _curScene, loads the loading scene and shows a first root;
 * changeSceneToMain() later reads that target and builds the rest. Screens are made from templates
 * by make() and makeOnCanvas(), and one with no template is left out, so callers test for null.
 * Draw order comes from sibling order, which is why the order of the calls matters. The town is
 * not a screen root of its own kind: it stays on the canvas and is switched on and off around a
 * camera slide.
 */
#include "boot/MGScene.h"

#include <spdlog/spdlog.h>

#include "battle_ui/UIRootTopBar.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/saved/UserData.h"
#include "core/sound/MGSound.h"
#include "lobby/MGLayer.h"
#include "lobby/UIRootLobby.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/Objects.h"
#include "platform/engine/PersistentInstance.h"
#include "platform/engine/SceneManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace {

// Local x of the main camera when it shows the town; the slide back to the lobby ends at 0.
constexpr float kTownX = -30.04f;
constexpr float kTownSlideTime = 0.7f;

// The object leaves its parent before Destroy(), so the canvas no longer counts it as a child even
// if the destruction takes effect later. The reference is cleared also when the object was already
// gone.
void destroyDetached(platform::Ref<platform::Transform>& ts) {
    if (platform::Transform* t = ts.get()) {
        t->SetParent(nullptr);
        platform::Destroy(t->gameObject());
    }
    ts = nullptr;
}

// Gives an empty reference when there is no lobby, so callers test the result before they use it.
platform::Ref<platform::CanvasGroup> lobbyCanvasGroup() {
    UIRootLobby* lobby = GameSceneClass::_gLobbyUiRoot.get();
    return lobby != nullptr ? lobby->canvasGroup() : platform::Ref<platform::CanvasGroup>();
}

}  // namespace

void MGScene::describe(platform::TypeBuilder<MGScene>&) {}

MGScene& MGScene::instance() {
    return platform::PersistentInstance<MGScene>::get("MGScene");
}

void MGScene::Awake() {
    // A manager that fails to claim the single place stops here, before it could take over the
    // registry entry or make a second canvas.
    if (!platform::PersistentInstance<MGScene>::claim(*this)) return;
    GameSceneClass::_gSceneFlow = this;
    // Without the canvas template _uiRootTransform stays empty, and makeOnCanvas() then makes its
    // objects without a parent.
    if (platform::GameObject* canvas = make(ePrefabs::UIRoot, nullptr))
        _uiRootTransform = &canvas->transform();
    _addUiTs = nullptr;
    _subUiTs = nullptr;
    changeSceneWithLoading(eSceneName::Title);
}

void MGScene::OnDestroy() {
    // Clears the entry only if it still points to this object, so a duplicate that goes away
    // doesn't unregister the live manager.
    if (GameSceneClass::_gSceneFlow == this) GameSceneClass::_gSceneFlow = nullptr;
    platform::PersistentInstance<MGScene>::release(*this);
}

platform::GameObject* MGScene::make(ePrefabs kind, platform::Transform* parent) {
    const platform::Template* original = Global::GetPrefab(kind);
    if (original == nullptr) {
        // The shipped assets lack some screens' templates: a fact of the build, not trouble.
        spdlog::info("no template {} in the template dictionary; left out", EnumName(kind));
        return nullptr;
    }
    return &platform::Instantiate(*original, parent, false);
}

platform::GameObject* MGScene::makeOnCanvas(ePrefabs kind) {
    platform::GameObject* made = make(kind, _uiRootTransform.get());
    if (made != nullptr) {
        made->transform().setLocalPosition(platform::Vector3{0.0f, 0.0f, 0.0f});
        made->transform().setLocalScale(platform::Vector3{1.0f, 1.0f, 1.0f});
    }
    return made;
}

void MGScene::changeSceneWithLoading(eSceneName inScene) {
    // Holds the final target and not the loading scene, since changeSceneToMain() passes it to
    // changeUiGo() once loading is over.
    _curScene = inScene;
    const std::string scene = EnumName(eSceneName::Loading) + "Scene";
    spdlog::info("scene: {}", scene);
    platform::SceneManager::LoadScene(scene);
    changeUiGo(inScene == eSceneName::Title ? eSceneName::Title : eSceneName::Loading);
}

void MGScene::changeUiGo(eSceneName inScene) {
    const std::string name = "UIRoot" + EnumName(inScene);
    // The screen is found by spelling: Lobby becomes "UIRootLobby", which must be the name of an
    // ePrefabs member. A renamed member in either enum breaks the match at run time, not at
    // compile time.
    const std::optional<ePrefabs> kind = EnumFromName<ePrefabs>(name);
    if (platform::Transform* shown = _addUiTs.get()) {
        spdlog::debug("Destoryed : {}", shown->gameObject().name());
        // The old root goes before the new one is known to exist. If the name or the template is
        // missing, the canvas is left without a screen root and _addUiTs is empty.
        destroyDetached(_addUiTs);
    }
    if (!kind) {
        spdlog::error("no screen root {}", name);
        return;
    }
    platform::GameObject* root = makeOnCanvas(*kind);
    if (root == nullptr) return;
    _addUiTs = &root->transform();
    if (auto* rect = dynamic_cast<platform::RectTransform*>(&root->transform())) {
        // With anchors at the corners of the parent, zero offsets make the root fill the canvas
        // exactly.
        rect->setOffsetMin(platform::Vector2{0.0f, 0.0f});
        rect->setOffsetMax(platform::Vector2{0.0f, 0.0f});
    }
    spdlog::info("screen: {}", name);
    platform::EventLog::record("screen", name);
    if (inScene == eSceneName::Game) {
        // The battle root has just been added as the last child and would be drawn over the top
        // bar, so the bar is moved behind it in the order.
        if (UIRootTopBar* bar = GameSceneClass::_gTopBarUiRoot.get()) bar->transform().SetAsLastSibling();
    }
}

void MGScene::changeSceneToMain() {
    // The screen root comes first, because the steps below look up the lobby through the registry.
    // The old sub bars are removed here and made again further down, while the town screens are
    // kept and reused if they still exist.
    changeUiGo(_curScene);
    destroyDetached(_subUiTs);

    make(ePrefabs::PoolManager, nullptr);
    make(ePrefabs::GameManager, nullptr);
    MakeUI();

    if (!_townUiTs) {
        if (platform::GameObject* town = makeOnCanvas(ePrefabs::UIRootTown)) {
            _townUiTs = &town->transform();
            town->SetActive(false);
            if (auto* group = town->GetComponent<platform::CanvasGroup>()) group->alpha = 1.0f;
        }
    } else {
        _townUiTs->SetAsLastSibling();
    }

    if (platform::GameObject* bars = makeOnCanvas(ePrefabs::UISubTopBars)) {
        _subUiTs = &bars->transform();
        UIRootLobby* lobby = GameSceneClass::_gLobbyUiRoot.get();
        const auto shown = [](const platform::Ref<platform::GameObject>& o) { return o && o->activeSelf(); };
        // Bars just made are the last child and so lie on top. If one of these two lobby popups is
        // open, they go to the bottom, so that they don't cover it.
        if (lobby != nullptr && (shown(lobby->_notifyPopupObj) || shown(lobby->_heroGetPopupObj)))
            bars->transform().SetAsFirstSibling();
    }

    if (!_townSubTs) {
        if (platform::GameObject* sub = makeOnCanvas(ePrefabs::UIRootTownSub)) {
            _townSubTs = &sub->transform();
            sub->transform().SetAsFirstSibling();
            // Called only when the town sub-screen is new, so returning to the lobby with a kept
            // one doesn't add another level-up screen.
            DrawUILevelUpBtn();
        }
    } else {
        _townSubTs->gameObject().SetActive(true);
        _townSubTs->SetAsFirstSibling();
    }

    // This comes last because each SetAsFirstSibling() takes the lowest place from the one before;
    // on a shared parent the panel ends up below the town sub-screen.
    if (platform::Image* black = Global::_blackPannel.get()) black->transform().SetAsFirstSibling();
}

void MGScene::MakeUI() {
    struct SharedPopup {
        ePrefabs kind;
        bool filled;
    };
    // The registry slots are read for the whole table before a popup is made. One that is still
    // registered is skipped, so repeated calls don't duplicate it.
    const SharedPopup popups[] = {
        {ePrefabs::UIBuildTower, static_cast<bool>(GameSceneClass::_gUIBuildTower)},
        {ePrefabs::UIItemRemovePopup, static_cast<bool>(GameSceneClass::_gUIItemRemovePopup)},
        {ePrefabs::UIGetItemPopup, static_cast<bool>(GameSceneClass::_gUIGetItemPopup)},
        {ePrefabs::UIItemInfoPopup, static_cast<bool>(GameSceneClass::_gUIItemInfoPopup)},
        {ePrefabs::UIShopPackagePopup, static_cast<bool>(GameSceneClass::_gUIShopPackagePopup)},
        {ePrefabs::UIRewardPopup, static_cast<bool>(GameSceneClass::_gUIRewardPopup)},
        {ePrefabs::UIKeyPopup, static_cast<bool>(GameSceneClass::_gUIKeyPopup)},
    };
    for (const SharedPopup& popup : popups) {
        if (popup.filled) continue;
        if (platform::GameObject* made = makeOnCanvas(popup.kind)) made->SetActive(false);
    }
    MGLayer::instance().ClearLayerList();
}

void MGScene::DrawUILevelUpBtn() {
    if (platform::GameObject* levelUp = makeOnCanvas(ePrefabs::UILevelUp)) {
        levelUp->transform().SetAsLastSibling();
        levelUp->SetActive(false);
    }
}

bool MGScene::changeTownGO() {
    platform::Transform* camera = GameSceneClass::_gMainCamTs.get();
    if (camera == nullptr) return false;
    // A slide still under way is stopped first, so that two sequences never pull the camera to
    // different places.
    if (_seq) _seq->kill(false);
    _seq = platform::Tweens::sequence();

    // Both sides are hidden while the camera moves; finishTownSlide() shows the one that was
    // reached.
    if (auto group = lobbyCanvasGroup()) group->alpha = 0.0f;
    const bool toTown = !_townCheck;
    if (platform::Transform* town = _townUiTs.get()) town->gameObject().SetActive(false);
    _tutirial = false;

    MGSound::instance().playBgm(toTown ? "BGM_Town" : "BGM_Lobby");
    UserData::SetBldgCompleteCnt(0);
    if (toTown) {
        if (UIRootLobby* lobby = GameSceneClass::_gLobbyUiRoot.get()) lobby->TownLocalPushCheck();
    }

    _seq->append(platform::Tweens::localMoveX(*camera, toTown ? kTownX : 0.0f, kTownSlideTime));
    // The callback holds a reference that it checks, not a bare this, because the manager may be
    // gone when the slide ends.
    _seq->onComplete([self = platform::Ref<MGScene>(*this), toTown] {
        if (MGScene* scene = self.get()) scene->finishTownSlide(toTown);
    });
    // Changes when the slide starts, not when it ends. A second call during the slide to the town
    // therefore finds true and turns the camera back to 0.
    _townCheck = toTown;
    return toTown;
}

void MGScene::finishTownSlide(bool toTown) {
    if (auto group = lobbyCanvasGroup()) {
        // In the town the lobby keeps the alpha of 0 set by changeTownGO(), and it must also stop
        // taking presses, or the unseen lobby would catch those meant for the town.
        group->blocksRaycasts = !toTown;
        if (!toTown) group->alpha = 1.0f;
    }
    if (platform::Transform* town = _townUiTs.get()) town->gameObject().SetActive(toTown);
}
