#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"

namespace platform {
class Sequence;
}

// Base of every popup: shown by activating its object, on the popup stack while shown, scaled in
// with a small overshoot and scaled out before it hides. Each popup template sets the fields; a
// full-screen raycast area on the popup's own object receives the presses outside its panel.
class UIPopup : public platform::Component, public platform::IPointerDownHandler {
public:
    enum class eUIAct : int { ScaleIn = 0, ScaleOut = 1 };

    static void describe(platform::TypeBuilder<UIPopup>& t);

    // Takes the popup off the stack, runs OnCloseFunc and scales it out; the one way a popup
    // closes itself (close button, outside press and back key all come here).
    virtual void OnClose();
    void OnClickCloseBtn() { OnClose(); }
    void UIActScale(eUIAct type);
    // A press outside the panel and the side areas closes the popup, unless _outSideClose is off.
    void OnPointerDown(platform::PointerEventData& eventData) final;

    eUIAct _enableActType = eUIAct::ScaleIn;
    platform::Ref<platform::RectTransform> _scaleTs;
    std::vector<platform::Ref<platform::RectTransform>> _sideTouchRT;
    platform::Ref<platform::Button> _btnClose;
    bool _outSideClose = true;
    platform::Vector3 _tempScale{0.0f, 0.0f, 0.0f};
    bool _topUISort = true;
    bool _setAsLast = true;
    int _ani = 0;
    bool _speed = false;
    bool _backKey = true;

protected:
    // Run while closing, before the scale-out.
    virtual void OnCloseFunc() {}
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void bindCloseButton();
    void hideAfterScaleOut();

    // The one scale sequence running; a new one kills it uncompleted.
    std::shared_ptr<platform::Sequence> _scaleSeq;
};

template <>
struct platform::EnumNames<UIPopup::eUIAct> {
    static constexpr std::pair<const char*, int> entries[] = {{"ScaleIn", 0}, {"ScaleOut", 1}};
};
