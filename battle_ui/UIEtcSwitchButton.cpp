/*
 * Keeps a 0/1 switch and its picture in step for derived buttons: flip changes and saves the
 * caller's flag, draw shows it. Neither calls the other, so a derived class has to draw after each
 * flip.
 */
#include "battle_ui/UIEtcSwitchButton.h"

#include "battle_ui/SpriteLookup.h"
#include "core/registry/Global.h"
#include "core/saved/PlayerPrefEx.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

constexpr platform::Color kIconGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void UIEtcSwitchButton::describe(platform::TypeBuilder<UIEtcSwitchButton>& t) {
    t.field("textUi", &UIEtcSwitchButton::textUi).field("iconImg", &UIEtcSwitchButton::iconImg);
}

void UIEtcSwitchButton::Awake() {
    myImgObj = GetComponent<platform::Image>();
    _mySb.clear();
}

void UIEtcSwitchButton::flip(int32_t& value, const char* key) {
    value = value == 0 ? 1 : 0;
    PlayerPrefEx::setInt(key, value);
}

void UIEtcSwitchButton::draw(bool on, const char* onSprite) {
    if (platform::Image* image = myImgObj.get()) {
        // An unknown sprite name leaves the old picture, while the icon's tint still changes.
        if (const platform::Sprite* sprite = findSprite(on ? onSprite : "Btn_White")) image->sprite = *sprite;
    }
    if (platform::Image* icon = iconImg.get()) icon->color = on ? platform::Color::white() : kIconGrey;
}
