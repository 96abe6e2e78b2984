#pragma once

#include "battle_ui/UIShowBaseHp.h"

// The top bar's HP bar of the wave boss or champion, shown by the battle engine when one enters
// the field; it draws as the castle's bar does.
class UIShowBossHp : public UIShowBaseHp {
public:
    static void describe(platform::TypeBuilder<UIShowBossHp>& t);

protected:
    float currentHp() const override;
    float maximumHp() const override;
};
