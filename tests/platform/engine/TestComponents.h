/*
 * Supplies small components for engine tests to wire up from template files, together with the
 * folder those files are read from. Each describe() lists the fields and methods a template may
 * name, and registerTestComponents() makes the types known to the registry before a load.
 * TestButton and TestToggle hold listener lists filled from a file; click() and set() run them,
 * and TestPopup notes the calls it receives in clicks, in order.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/MethodCall.h"
#include "platform/engine/TemplateRef.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeBuilder.h"

// Components the test templates under tests/platform/engine/assets use.

enum class eTestMood { Calm = 0, Angry = 1 };

// Lets a template write the mood by name. The pairs repeat the enum's values by hand, so a new
// member needs an entry here too.
template <>
struct platform::EnumNames<eTestMood> {
    static constexpr std::pair<const char*, int> entries[] = {{"Calm", 0}, {"Angry", 1}};
};

class TestUnit : public platform::Component {
public:
    static void describe(platform::TypeBuilder<TestUnit>& t) {
        t.field("_hp", &TestUnit::_hp).field("_speed", &TestUnit::_speed);
    }
    int _hp = 0;
    float _speed = 0;
};

class TestPopup : public platform::Component {
public:
    static void describe(platform::TypeBuilder<TestPopup>& t) {
        // clicks and sawFrameInAwake are left out, so a template cannot set them; they hold what
        // happened at run time.
        t.field("_scaleTs", &TestPopup::_scaleTs)
            .field("_title", &TestPopup::_title)
            .field("_mood", &TestPopup::_mood)
            .field("_next", &TestPopup::_next)
            .method("OnClickButton", &TestPopup::OnClickButton)
            .method("Close", &TestPopup::Close)
            .method("SetSound", &TestPopup::SetSound);
    }
    platform::Ref<platform::Transform> _scaleTs;
    std::string _title;
    eTestMood _mood = eTestMood::Calm;
    platform::TemplateRef _next;
    std::vector<std::string> clicks;
    bool sawFrameInAwake = false;

    // button must not be null, since its name is read at once.
    void OnClickButton(platform::GameObject* button) { clicks.push_back(button->name()); }
    void Close() { clicks.push_back("close"); }
    void SetSound(bool on) { clicks.push_back(on ? "sound on" : "sound off"); }

protected:
    // A template sets _scaleTs before hooks run, so false after loading one that fills the field
    // would mean Awake came too early.
    void Awake() override { sawFrameInAwake = static_cast<bool>(_scaleTs); }
};

class TestButton : public platform::Component {
public:
    static void describe(platform::TypeBuilder<TestButton>& t) { t.field("onClick", &TestButton::onClick); }
    std::vector<platform::MethodCall> onClick;
    void click() const {
        // Listeners run in list order, and neither the enabled nor the active state is consulted.
        for (const auto& call : onClick) call.invoke();
    }
};

// Passes its new state to its listeners, as a toggle does.
class TestToggle : public platform::Component {
public:
    static void describe(platform::TypeBuilder<TestToggle>& t) {
        t.field("onValueChanged", &TestToggle::onValueChanged);
    }
    std::vector<platform::MethodCall> onValueChanged;
    void set(bool on) const {
        for (const auto& call : onValueChanged) call.invoke(on);
    }
};

// SetUp calls this for each test, so add() sees the same types repeatedly within one process.
inline void registerTestComponents() {
    platform::TypeRegistry::add<TestToggle>();
    platform::TypeRegistry::add<TestUnit>();
    platform::TypeRegistry::add<TestPopup>();
    platform::TypeRegistry::add<TestButton>();
}

inline const char* testAssets() {
    // KORVANE_SOURCE_DIR has to expand to a string literal, because adjacent literals are joined
    // at compile time; the result has static lifetime.
    return KORVANE_SOURCE_DIR "/tests/platform/engine/assets";
}
