#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"

namespace platform {
class Text;
}

// The stamina ticker of the top bar, the one ticker of the stamina and key timers: while `_update`
// is set it counts stamina and keys up on their Unix-second timers and redraws the stamina texts.
// Template fields: "_txtCnt", "_txtTime".
class UIStamina : public platform::Component {
public:
    static void describe(platform::TypeBuilder<UIStamina>& t);

    // Recomputes stamina and then keys from their timers (catching up after an absence) and lets
    // the ticker run again.
    void Init();

    platform::Ref<platform::Text> _txtCnt;
    platform::Ref<platform::Text> _txtTime;
    bool _update = true;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void StaminaInit();
    void KeyInit();
    void StaminaUpdate();
    void KeyUpdate();

    // A text as this ticker last wrote it and the numbers it was made from, so that a frame whose
    // numbers are unchanged formats nothing.
    struct Shown {
        std::int64_t from = INT64_MIN;
        std::uint64_t writes = 0;  // the text's writes after this ticker's own
    };
    template <class Make>
    static void show(platform::Text& text, Shown& shown, std::int64_t from, Make make);
    Shown _shownTime, _shownCnt;
};
