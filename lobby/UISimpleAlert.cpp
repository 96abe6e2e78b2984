/*
 * Start places the toast at its lowest point and runs a rise and a delayed fade side by side. The
 * end of the fade destroys the object, or the end of the rise when there is no canvas group to
 * fade.
 */
#include "lobby/UISimpleAlert.h"

#include <spdlog/spdlog.h>

#include "platform/engine/Objects.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"

namespace {

constexpr float kStartY = 120.0f;
constexpr float kEndY = 200.0f;
constexpr float kRiseTime = 1.35f;
constexpr float kFadeDelay = 0.8f;
// The fade ends at 0.8 + 0.5 = 1.3 s, before the 1.35 s rise does, so a fading toast goes while
// still moving.
constexpr float kFadeTime = 0.5f;

}  // namespace

void UISimpleAlert::describe(platform::TypeBuilder<UISimpleAlert>& t) {
    t.field("_txtDesc", &UISimpleAlert::_txtDesc);
}

void UISimpleAlert::Start() {
    // Holds a Ref, so a toast destroyed before its tween completes is simply left alone.
    const auto destroySelf = [self = platform::Ref<UISimpleAlert>(*this)] {
        if (UISimpleAlert* alert = self.get()) platform::Destroy(alert->gameObject());
    };
    transform().setLocalPosition(platform::Vector3{0.0f, kStartY, 0.0f});
    auto rise = platform::Tweens::localMoveY(transform(), kEndY, kRiseTime);
    rise->setUnscaled();
    platform::CanvasGroup* group = GetComponent<platform::CanvasGroup>();
    if (group == nullptr) {
        spdlog::warn("{}: a toast without a canvas group goes when it has risen, unfaded",
                     gameObject().name());
        rise->onComplete(destroySelf);
        return;
    }
    platform::UiTweens::fade(*group, 0.0f, kFadeTime)
        ->setDelay(kFadeDelay)
        .setUnscaled()
        .onComplete(destroySelf);
}
