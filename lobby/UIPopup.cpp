/*
 * Drives one popup through its life on two tracks, the MGLayer stack and a scale tween. Enabling
 * pushes it on the stack and UIActScale grows the panel; OnClose pops it, runs the subclass hook
 * and shrinks the panel, and hideAfterScaleOut then deactivates the object. That deactivation runs
 * OnDisable, which pops again, so a popup switched off from outside leaves the stack too. Both
 * animations rest on _tempScale, the panel's resting scale, which has to be read before the panel
 * is first set to zero.
 */
#include "lobby/UIPopup.h"

#include <spdlog/spdlog.h>

#include "battle_ui/UIRootTopBar.h"
#include "core/registry/GameSceneClass.h"
#include "lobby/MGLayer.h"
#include "platform/engine/PersistentInstance.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransformUtility.h"

namespace {

constexpr float kScaleOutTime = 0.15f;

// The top bar's transform while the bar lives.
platform::Transform* topBar() {
    UIRootTopBar* bar = GameSceneClass::_gTopBarUiRoot.get();
    return bar != nullptr ? &bar->transform() : nullptr;
}

platform::Vector3 plus(const platform::Vector3& v, float d) {
    return {v.x + d, v.y + d, v.z + d};
}

}  // namespace

void UIPopup::describe(platform::TypeBuilder<UIPopup>& t) {
    t.field("_enableActType", &UIPopup::_enableActType)
        .field("_scaleTs", &UIPopup::_scaleTs)
        .field("_sideTouchRT", &UIPopup::_sideTouchRT)
        .field("_btnClose", &UIPopup::_btnClose)
        .field("_outSideClose", &UIPopup::_outSideClose)
        .field("_topUISort", &UIPopup::_topUISort)
        .field("_setAsLast", &UIPopup::_setAsLast)
        .field("_ani", &UIPopup::_ani)
        .field("_speed", &UIPopup::_speed)
        .field("_backKey", &UIPopup::_backKey)
        .method("OnClickCloseBtn", &UIPopup::OnClickCloseBtn)
        .method("OnClose", &UIPopup::OnClose);
}

void UIPopup::Awake() {
    if (!_scaleTs)
        spdlog::warn("{}: a popup without a panel opens and closes without scaling", gameObject().name());
    // Read here because the scale-in starts by zeroing the panel; a later reading could catch a
    // half-grown size and make it the resting scale.
    if (_scaleTs) _tempScale = _scaleTs->localScale();
    bindCloseButton();
}

void UIPopup::OnEnable() {
    MGLayer::instance().PushLayer(*this);
    // A zero _tempScale means nothing was captured yet, for instance because the panel was
    // assigned after Awake.
    if (_tempScale == platform::Vector3{0.0f, 0.0f, 0.0f} && _scaleTs) _tempScale = _scaleTs->localScale();
    bindCloseButton();
    UIActScale(_enableActType);
    // Undone in hideAfterScaleOut under the same flag, so the bar returns to the end of its
    // siblings once the popup hides.
    if (platform::Transform* bar = topBar(); bar != nullptr && _topUISort) bar->SetAsFirstSibling();
    if (_setAsLast) transform().SetAsLastSibling();
}

void UIPopup::OnDisable() {
    if (MGLayer* layer = platform::PersistentInstance<MGLayer>::current()) layer->PopLayer(*this);
}

void UIPopup::bindCloseButton() {
    if (!_btnClose) return;
    _btnClose->onClick.RemoveAllListeners();
    _btnClose->onClick.AddListener([self = platform::Ref<UIPopup>(*this)] {
        if (UIPopup* popup = self.get()) popup->OnClose();
    });
}

void UIPopup::OnClose() {
    MGLayer::instance().PopLayer(*this);
    OnCloseFunc();
    UIActScale(eUIAct::ScaleOut);
}

void UIPopup::hideAfterScaleOut() {
    // A finished scale-out leaves the panel at zero, so the resting size is put back before the
    // object goes inactive.
    if (_scaleTs) _scaleTs->setLocalScale(_tempScale);
    if (platform::Transform* bar = topBar(); bar != nullptr && _topUISort) bar->SetAsLastSibling();
    gameObject().SetActive(false);
}

void UIPopup::OnPointerDown(platform::PointerEventData& eventData) {
    if (!_outSideClose) return;
    // An unset rect counts as not containing the press, so a popup without a panel closes on a
    // press anywhere outside its side areas.
    const auto contains = [&eventData](const platform::Ref<platform::RectTransform>& rect) {
        return rect &&
               platform::RectTransformUtility::RectangleContainsScreenPoint(*rect, eventData.position);
    };
    for (const auto& side : _sideTouchRT) {
        if (contains(side)) return;
    }
    if (contains(_scaleTs)) return;
    OnClose();
}

void UIPopup::UIActScale(eUIAct type) {
    transform().SetAsLastSibling();
    // Killing without completing matters when a popup is shown again while shrinking: the old
    // sequence must not reach its completion and hide the reopened popup.
    if (_scaleSeq) {
        _scaleSeq->kill(false);
        _scaleSeq.reset();
    }
    if (type == eUIAct::ScaleOut) {
        // With no panel, or with _ani other than 0, the popup is hidden within this call instead
        // of after 0.15 s.
        if (_ani != 0 || !_scaleTs) {
            hideAfterScaleOut();
            return;
        }
        auto seq = platform::Tweens::sequence();
        _scaleSeq = seq;
        seq->append(platform::Tweens::scale(*_scaleTs, platform::Vector3{0.0f, 0.0f, 0.0f}, kScaleOutTime));
        seq->onComplete([self = platform::Ref<UIPopup>(*this)] {
            if (UIPopup* popup = self.get()) popup->hideAfterScaleOut();
        });
        return;
    }
    if (_ani != 0 || !_scaleTs) return;
    // The scale-in takes 0.15 + 0.15 + 0.1 = 0.4 s, or 0.1 + 0.1 + 0.07 = 0.27 s with _speed.
    const float d1 = _speed ? 0.1f : 0.15f;
    const float d2 = _speed ? 0.07f : 0.1f;
    _scaleTs->setLocalScale(platform::Vector3{0.0f, 0.0f, 0.0f});
    auto seq = platform::Tweens::sequence();
    _scaleSeq = seq;
    // From zero, a panel resting at 1 grows to 1.1, dips to 0.9 and settles at 1.
    seq->append(platform::Tweens::scale(*_scaleTs, plus(_tempScale, 0.1f), d1));
    seq->append(platform::Tweens::scale(*_scaleTs, plus(_tempScale, -0.1f), d1));
    seq->append(platform::Tweens::scale(*_scaleTs, _tempScale, d2));
}
