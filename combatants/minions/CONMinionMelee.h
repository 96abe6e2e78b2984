#pragma once

#include <optional>
#include <string_view>

#include "battle/overlap/eTargetLevel.h"
#include "combatants/minions/CONMinion.h"

// A minion that swings: it forgets any target when created, and every switch of its blow box (on
// and off alike) sets its target level, when it has one, and plays its swing sound at 0.4. The level
// is set after the box is switched: victims inside at once are judged by the level before.
class CONMinionMelee : public CONMinion {
public:
    static void describe(platform::TypeBuilder<CONMinionMelee>& t);

    void MeleeAttack(bool on) override;

protected:
    CONMinionMelee(std::optional<eTargetLevel> swingLevel, std::string_view swingSound)
        : swingLevel_(swingLevel), swingSound_(swingSound) {}
    void Awake() override;

private:
    std::optional<eTargetLevel> swingLevel_;
    std::string_view swingSound_;
};
