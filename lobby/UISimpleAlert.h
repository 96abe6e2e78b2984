#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Text.h"

// A toast: rises from (0, 120) to y 200 while it fades out, then destroys its object. Its times are
// real seconds, so it looks the same at every play speed and also while the game is paused.
class UISimpleAlert : public platform::Component {
public:
    static void describe(platform::TypeBuilder<UISimpleAlert>& t);

    platform::Ref<platform::Text> _txtDesc;

protected:
    void Start() override;
};
