#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

// A passive hero badge showing the summon WP cost of the hero kind its object is named after.
// Template fields: "_wpObj", "_wpCostText", "_wpIcon".
class UIHeroBtnEx : public platform::Component {
public:
    static void describe(platform::TypeBuilder<UIHeroBtnEx>& t);

    platform::Ref<platform::GameObject> _wpObj;
    platform::Ref<platform::Text> _wpCostText;
    platform::Ref<platform::Image> _wpIcon;

protected:
    void Start() override;
};
