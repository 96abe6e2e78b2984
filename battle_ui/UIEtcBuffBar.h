#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeBuilder.h"

namespace platform {
class Text;
}

// The top bar's bar of bought boosts: automatic WP pickup, the 2.5x speed and the 3x speed, each
// an entry with its time left. While shown it counts the running boosts down once a second of game
// time, the 3x speed before the 2.5x, the WP pickup on its own.
// Template fields: "_automanaObj", "_speed25Obj", "_speed3Obj" (the entries) and
// "_automanaCountText", "_speed25CountText", "_speed3CountText" (their times).
class UIEtcBuffBar : public platform::Component {
public:
    static void describe(platform::TypeBuilder<UIEtcBuffBar>& t);

    // Shows the entries of the boosts that are running, with their time left; hides none.
    void refreshBuffInfo();

    std::string _mySb;
    platform::Ref<platform::GameObject> _automanaObj;
    platform::Ref<platform::GameObject> _speed25Obj;
    platform::Ref<platform::GameObject> _speed3Obj;
    platform::Ref<platform::Text> _automanaCountText;
    platform::Ref<platform::Text> _speed25CountText;
    platform::Ref<platform::Text> _speed3CountText;

protected:
    void OnEnable() override;

private:
    // Endless; it ends with the bar's object.
    platform::Routine CountDown();
    void countDownStep();
};
