/*
 * Sets up the interface canvas once in Awake, publishing it through static registries that other
 * screens read, and then serves two needs: creating objects from templates beneath it and passing
 * the back key to MGLayer. MakeOnRoot is static and finds the canvas through the registry, so it
 * works only after Awake has run; ShowSimpleAlert uses the instance's own canvas scaler.
 */
#include "lobby/UIRoot.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "core/registry/Environments.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "lobby/MGLayer.h"
#include "lobby/UISimpleAlert.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Template.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Input.h"
#include "platform/ui/Screen.h"

void UIRoot::describe(platform::TypeBuilder<UIRoot>& t) {
    t.field("_blackPannel", &UIRoot::_blackPannel)
        .field("eventSystem", &UIRoot::eventSystem)
        .field("dragThresholdCM", &UIRoot::dragThresholdCM)
        .field("quitPopupObj", &UIRoot::quitPopupObj)
        .field("netConnectPopupObj", &UIRoot::netConnectPopupObj);
}

void UIRoot::Awake() {
    // The canvas outlives every scene load; the screens are swapped beneath it.
    platform::DontDestroyOnLoad(gameObject());
    GameSceneClass::_gUiRoot = this;
    _rootCanvas = GetComponent<platform::CanvasScaler>();
    if (_rootCanvas) Environments::_referenceResolution = _rootCanvas->referenceResolution;
    Global::_blackPannel = _blackPannel;

    const float width = static_cast<float>(platform::Screen::width());
    const float height = static_cast<float>(platform::Screen::height());
    // Pixels divided by dots per inch give inches: 1536 px at 192 dpi is 8 and marks a tablet,
    // 1080 px at 400 dpi is 2.7 and leaves the device type alone.
    _inch = width / platform::Screen::dpi();
    // A device reporting no density gives an infinite width, which never marks a tablet.
    if (std::isfinite(_inch) && _inch >= 6.0f) Environments::_deviceType = eDeviceType::Tablet;
    SetDragThreshold();

    if (_rootCanvas) {
        const platform::Vector2 reference = _rootCanvas->referenceResolution;
        // 1 scales by height, 0 by width. Against a 1280x720 reference (1.78), a 2400x1080 screen
        // (2.22) is wider and gets 1, while 1024x768 (1.33) gets 0, so the reference area fits on
        // both.
        _rootCanvas->matchWidthOrHeight = width / height >= reference.x / reference.y ? 1.0f : 0.0f;
    }
}

void UIRoot::SetDragThreshold() {
    if (!eventSystem) return;
    // 2.54 cm make an inch, so 0.5 cm at 160 dpi is 31.5, cut to 31 pixels.
    eventSystem->pixelDragThreshold = static_cast<int>(dragThresholdCM * platform::Screen::dpi() / 2.54f);
}

void UIRoot::Update() {
    if (platform::Input::GetKeyDown(platform::KeyCode::Escape)) {
        MGLayer::instance().TopLayerClose();
        // Leaves before the idling below, so Update runs again next frame and goes idle only in a
        // frame without a press.
        return;
    }
    // Nothing to do until a key goes down.
    idleUpdate();
    platform::Input::wakeOnKeys(*this);
}

platform::GameObject* UIRoot::MakeOnRoot(ePrefabs kind) {
    const platform::Template* original = Global::GetPrefab(kind);
    UIRoot* root = GameSceneClass::_gUiRoot.get();
    if (original == nullptr || root == nullptr) return nullptr;
    platform::GameObject& made = platform::Instantiate(*original, &root->transform(), false);
    // The template's own position and scale are overwritten, so a caller wanting another placement
    // has to set it afterwards.
    made.transform().setLocalPosition(platform::Vector3{0.0f, 0.0f, 0.0f});
    made.transform().setLocalScale(platform::Vector3{1.0f, 1.0f, 1.0f});
    return &made;
}

void UIRoot::ShowSimpleAlert(const std::string& text) {
    const platform::Template* original = Global::GetPrefab(ePrefabs::UISimpleAlert);
    if (original == nullptr || !_rootCanvas) {
        spdlog::warn("no toast template or canvas; the toast \"{}\" is not shown", text);
        return;
    }
    platform::GameObject& toast = platform::Instantiate(*original, &_rootCanvas->transform(), false);
    toast.transform().setLocalScale(platform::Vector3{1.0f, 1.0f, 1.0f});
    UISimpleAlert* alert = toast.GetComponent<UISimpleAlert>();
    // A toast without the component or its text field still appears, with whatever text the
    // template holds.
    if (alert != nullptr && alert->_txtDesc) alert->_txtDesc->setText(text);
}
