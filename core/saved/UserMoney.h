#pragma once

#include "platform/services/Signal.h"

// The one write path of gold, wood, jewels and enhance stones in UserData: a change adds a signed
// delta and stores the amount at once; wood and jewel gains stop at the storage cap. Every call,
// stored or not, is sent on changed(), so the counter strip redraws. Main thread only.
class UserMoney {
public:
    UserMoney() = delete;

    enum class Kind { Gold, Wood, Jewel, EnhanceStone };

    // bUpdate false changes nothing and only asks for a redraw.
    static void ChangeGold(double addGold, bool bUpdate);
    // A gain is refused while the amount is at or above the cap, unless storageNotCheck; an accepted
    // change adds the whole delta, even past the cap. False when refused.
    static bool ChangeWood(int wood, bool bUpdate, bool storageNotCheck);
    static bool ChangeJewel(int jewel, bool bUpdate, bool storageNotCheck);
    // The fraction stays in memory; only the whole stones are stored.
    static void ChangeEnhanceStone(double eStone, bool bUpdate);

    // The storage cap of wood and jewels: ExtraValue's StorageCnt plus, for a storage building
    // (number 5) of level 1 or more, level x the whole part of its row's UpgradeVal.
    static int StorageCap();

    // The kind that changed, and whether the change was refused at the cap.
    static platform::Signal<Kind, bool>& changed();
};
