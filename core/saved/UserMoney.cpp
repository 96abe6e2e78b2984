/*
 * Changes the four balances kept in UserData, stores them and tells listeners. Wood and jewels
 * share changeCapped, which applies the storage cap and the int limits; gold and enhance stones
 * are doubles without a cap. The signal goes out after the balance is written, so a listener reads
 * the new amount.
 */
#include "core/saved/UserMoney.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <spdlog/spdlog.h>

#include "core/saved/PlayerPrefEx.h"
#include "core/saved/UserData.h"
#include "core/util/Util.h"

namespace {

// The cap is tested before the change: with a cap of 1000, 999 takes +50 and becomes 1049, and the
// next gain is refused. A spend is not compared with the amount held, so the caller has to check
// that first. The test also runs when bUpdate is false.
bool changeCapped(int32_t& amount, const char* key, int delta, bool bUpdate, bool storageNotCheck) {
    if (delta > 0 && !storageNotCheck && amount >= UserMoney::StorageCap()) return false;
    if (bUpdate) {
        // Kept within int: wrapping round would turn a full store into a debt.
        const int64_t sum = static_cast<int64_t>(amount) + delta;
        // For example, 2147483000 + 1000 is stored as 2147483647.
        amount = static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                          std::numeric_limits<int32_t>::max()));
        PlayerPrefEx::setInt(key, amount);
    }
    return true;
}

}  // namespace

// Built on the first call, so a listener can connect at any time, and shared by all callers.
platform::Signal<UserMoney::Kind, bool>& UserMoney::changed() {
    static platform::Signal<Kind, bool> signal;
    return signal;
}

int UserMoney::StorageCap() {
    // Asked anew on each call, so nothing kept here goes stale when the building changes.
    return Util::GetStorageCap(UserData::_myBldgData.Find(5));
}

void UserMoney::ChangeGold(double addGold, bool bUpdate) {
    if (bUpdate) {
        UserData::_myRealGold += addGold;
        UserData::SaveMoneyText("_myRealGold", UserData::_myRealGold);
    }
    changed().emit(Kind::Gold, false);
}

bool UserMoney::ChangeWood(int wood, bool bUpdate, bool storageNotCheck) {
    const bool accepted = changeCapped(UserData::_myWood, "_myWood", wood, bUpdate, storageNotCheck);
    // A refused gain is sent too, with true as the second value.
    changed().emit(Kind::Wood, !accepted);
    return accepted;
}

bool UserMoney::ChangeJewel(int jewel, bool bUpdate, bool storageNotCheck) {
    const bool accepted = changeCapped(UserData::_myJewel, "_myJewel", jewel, bUpdate, storageNotCheck);
    changed().emit(Kind::Jewel, !accepted);
    return accepted;
}

void UserMoney::ChangeEnhanceStone(double eStone, bool bUpdate) {
    if (bUpdate) {
        UserData::_myRealEnhanceStone += eStone;
        // With 10.5 held, adding 0.75 keeps 11.25 in memory and stores 11, so the 0.25 is gone
        // after a restart.
        UserData::SaveMoneyText("_myRealEnhanceStone", std::trunc(UserData::_myRealEnhanceStone));
        spdlog::debug("enhance stones: {}", UserData::_myRealEnhanceStone);
    }
    changed().emit(Kind::EnhanceStone, false);
}
