#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"

namespace platform {
class Button;
class Slider;
class Text;
class Transform;
}  // namespace platform

// The automatic-skill offer: slides in with ten waves of automatic skill for gold and a slider that
// drains for 3.5 s of play, then slides back off screen.
// Template fields: "_slider", "_txtGold", "_txtTitle", "_txtDesc", "_btnBuy".
class UIAutoSkill : public platform::Component {
public:
    static void describe(platform::TypeBuilder<UIAutoSkill>& t);

    static constexpr int AUTOSKILL_WAVE_CNT = 10;

    // The price of the offer at the current wave: AutoSkillGold × (GoldFirst + wave × GoldIncrease).
    static double price();

    // Shows the offer with its price, red when the player's gold is short.
    void Init();
    // Pays and grants the ten waves, and the automatic skill is then on; short gold does nothing.
    void OnClickBuy();

    platform::Ref<platform::Slider> _slider;
    platform::Ref<platform::Text> _txtGold;
    platform::Ref<platform::Text> _txtTitle;
    platform::Ref<platform::Text> _txtDesc;
    platform::Ref<platform::Button> _btnBuy;
    platform::Ref<platform::Transform> _transform;

protected:
    void Awake() override;

private:
    void hide();
};
