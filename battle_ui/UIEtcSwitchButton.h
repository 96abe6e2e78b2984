#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

// What the two automatic switches of the battle screen share: a saved 0/1 flag drawn on the
// button's own image and its icon.
// Template fields: "textUi", "iconImg".
class UIEtcSwitchButton : public platform::Component {
public:
    static void describe(platform::TypeBuilder<UIEtcSwitchButton>& t);

    platform::Ref<platform::Text> textUi;
    std::string _mySb;
    platform::Ref<platform::Image> myImgObj;
    platform::Ref<platform::Image> iconImg;

protected:
    void Awake() override;

    // 1 only from 0, any other value 0; saved under the key.
    static void flip(int32_t& value, const char* key);
    // On: the sprite named and a white icon; off: "Btn_White" and a grey icon.
    void draw(bool on, const char* onSprite);
};
