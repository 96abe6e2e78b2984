#pragma once

#include <string>

#include "core/registry/ePrefabs.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"

// The root canvas of the interface, made once by the scene manager and kept for the whole run:
// every screen root and popup lives under it. On creation it registers itself, publishes the
// black fade image, fits the canvas to the screen and tells phones from tablets. It feeds the back key
// into the popup stack and shows the toasts.
class UIRoot : public platform::Component {
public:
    static void describe(platform::TypeBuilder<UIRoot>& t);

    // The drag threshold in pixels from dragThresholdCM and the screen density.
    void SetDragThreshold();
    // A new toast of that (already localised) text on the canvas; toasts never queue.
    void ShowSimpleAlert(const std::string& text);
    // A new object of that template under the live interface root, at local position 0 and scale 1;
    // nullptr when the template or the root is missing (the caller says what is left out).
    static platform::GameObject* MakeOnRoot(ePrefabs kind);

    platform::Ref<platform::Image> _blackPannel;
    platform::Ref<platform::CanvasScaler> _rootCanvas;
    float _inch = 0;
    platform::Ref<platform::EventSystem> eventSystem;
    float dragThresholdCM = 0.5f;
    platform::Ref<platform::GameObject> quitPopupObj;
    platform::Ref<platform::GameObject> netConnectPopupObj;

protected:
    void Awake() override;
    // Each press of the back key runs the back-key chain once.
    void Update() override;
};
