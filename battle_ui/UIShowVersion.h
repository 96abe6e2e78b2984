/*
 * Declares a component that refers to a text bound by its template and keeps a string buffer,
 * which Awake clears and Update refills.
 */
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"

namespace platform {
class Text;
}

// A debug read-out: the save-format version. Template field: "_myVersionText".
class UIShowVersion : public platform::Component {
public:
    static void describe(platform::TypeBuilder<UIShowVersion>& t);

    platform::Ref<platform::Text> _myVersionText;
    std::string _mySb;

protected:
    void Awake() override;
    void Update() override;
};
