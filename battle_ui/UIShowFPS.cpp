/*
 * Each frame, formats the counter's last measured rate into the buffer and writes it to the text
 * if the template bound one.
 */
#include "battle_ui/UIShowFPS.h"

#include "battle_ui/FPSCounter.h"
#include "platform/text/NetFormat.h"
#include "platform/ui/Text.h"

void UIShowFPS::describe(platform::TypeBuilder<UIShowFPS>& t) {
    t.field("_myFPS", &UIShowFPS::_myFPS);
}

void UIShowFPS::Awake() {
    _mySb.clear();
}

void UIShowFPS::Update() {
    _mySb = platform::NetFormat::Format("FPS:{0}", FPSCounter::_gFramesPerSec);
    if (_myFPS) _myFPS->setText(_mySb);
}
