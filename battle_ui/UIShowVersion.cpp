/*
 * Formats the stored version behind a "v" and writes it again each frame, so a changed value shows
 * without reopening the screen.
 */
#include "battle_ui/UIShowVersion.h"

#include "core/saved/PlayerPrefEx.h"
#include "platform/text/NetFormat.h"
#include "platform/ui/Text.h"

void UIShowVersion::describe(platform::TypeBuilder<UIShowVersion>& t) {
    t.field("_myVersionText", &UIShowVersion::_myVersionText);
}

void UIShowVersion::Awake() {
    _mySb.clear();
}

void UIShowVersion::Update() {
    _mySb = platform::NetFormat::Format("v{0}", PlayerPrefEx::getPrefVersion());
    if (_myVersionText) _myVersionText->setText(_mySb);
}
