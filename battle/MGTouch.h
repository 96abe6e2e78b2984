#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"

// The battlefield's touch reader, one for the whole run.
class MGTouch : public platform::Component {
public:
    static void describe(platform::TypeBuilder<MGTouch>& t);
    static MGTouch& instance();

protected:
    void Awake() override;
    void OnDestroy() override;
};
