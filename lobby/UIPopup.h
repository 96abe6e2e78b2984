#pragma once

#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

// Base of every popup: shown by activating its object, on the popup stack while shown, scaled in
// with a small overshoot and scaled out before it hides. Each popup template sets the fields.
class UIPopup : public platform::Component {
public:
    enum class eUIAct : int { ScaleIn = 0, ScaleOut = 1 };

    static void describe(platform::TypeBuilder<UIPopup>& t);

    // Takes the popup off the stack, runs OnCloseFunc and scales it out; the one way a popup
    // closes itself (close button, outside press and back key all come here).
    virtual void OnClose();
    void OnClickCloseBtn() { OnClose(); }
    void UIActScale(eUIAct type);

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
};

template <>
struct platform::EnumNames<UIPopup::eUIAct> {
    static constexpr std::pair<const char*, int> entries[] = {{"ScaleIn", 0}, {"ScaleOut", 1}};
};
