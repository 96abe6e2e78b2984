#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"

namespace platform {
class Text;
}

// The play-speed button: cycles the battle's time scale through the entries of `rates` the
// player's boosts open, and remembers the choice.
// Template fields: "rates" (time scales by index), "textUi" (label), "imgSpeed1x", "imgSpeed2x".
class UIEtcPlaySpeedChange : public platform::Component {
public:
    static void describe(platform::TypeBuilder<UIEtcPlaySpeedChange>& t);

    // Its button: the next selectable speed, wrapping to the first.
    void ChangeSpeedToNext();

    std::vector<float> rates;
    platform::Ref<platform::Text> textUi;
    platform::Ref<platform::GameObject> imgSpeed1x;
    platform::Ref<platform::GameObject> imgSpeed2x;
    float currentRate = 0;

protected:
    void OnEnable() override;
    void Start() override;

private:
    // How many entries from the first the boosts open: 3, 4 with the 2.5x speed, all with the 3x.
    int selectableCount() const;
    void apply(int index);
    void setLabel();
};
