/*
 * Checks the currency strip and the money functions behind it: how amounts are drawn, capped, held
 * and saved. The amounts live in static UserData and their saved copies in PlayerPrefs, so a test
 * can compare memory, store and label after one call. The strip registers itself in GameSceneClass
 * when it is made; UserMoney changes show on it while it exists and still take effect after it is
 * destroyed. Wood and jewels have a storage cap, gold and stones do not.
 */
#include "battle_ui/UIShowCurrency.h"

#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "boot/GameTypes.h"
#include "core/registry/GameSceneClass.h"
#include "core/saved/UserData.h"
#include "core/saved/UserMoney.h"
#include "core/util/Util.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/UiTypes.h"
#include "tests/game/core/saved/PlayerStateFixture.h"

namespace {

using platform::Color;
using platform::store::PlayerPrefs;

// The colour of a wood or jewel amount that has reached its cap.
constexpr Color kRed{1, 0, 0, 1};
constexpr int kCap = 1000;  // StorageCnt, no storage building

// The strip made from its template over the player-state tables, with the store empty.
class UIShowCurrencyTest : public PlayerStateFixture {
protected:
    void SetUp() override {
        PlayerStateFixture::SetUp();
        // The component types are registered before makeStrip instantiates a template that uses
        // them.
        platform::UiTypes::registerAll();
        GameTypes::registerAll();
        // No building record means the base cap, and zero amounts mean that a new strip starts
        // with white text.
        UserData::_myBldgData.Clear();
        UserData::_myRealGold = 0;
        UserData::_myWood = 0;
        UserData::_myJewel = 0;
        UserData::_myRealEnhanceStone = 0;
        UserData::_nickName = "Ria";
    }
    // Instantiates the whole top bar, runs one step so that the strip is enabled and registered,
    // and finds it even under an inactive parent. Amounts that should show from the start must be
    // set before this call. The object belongs to the engine, so the reference is good until the
    // strip is destroyed.
    UIShowCurrency& makeStrip() {
        // The strip lives in the top bar.
        auto original = platform::Resources::Load<platform::Template>("Prefabs/UI/UISubTopBars");
        EXPECT_TRUE(original);
        platform::GameObject& made = platform::Instantiate(*original);
        engine.step();
        const auto strips = made.GetComponentsInChildren<UIShowCurrency>(true);
        EXPECT_EQ(strips.size(), 1u);
        return *strips.front();
    }

    // Stores the record under the building's own number, 5, replacing an earlier one. The cap test
    // also reaches it by the name "bldg_storage".
    static void storageBuilding(int level) {
        Bldg storage;
        storage._bldgNo = 5;
        storage._upgradeCnt = level;
        UserData::_myBldgData.Set(5, storage);
    }

    // At 60 frames per second one step is 1/60 s, so 6 steps are 0.1 s. The pulse test counts on
    // this.
    platform::HeadlessEngine engine{.seed = 1, .frameRate = 60};
};

TEST_F(UIShowCurrencyTest, RegistersAndShowsTheSavedAmountsWhenEnabled) {
    UserData::_myRealGold = 1250000;
    UserData::_myWood = 1000;
    UserData::_myJewel = 12;
    // The stone label drops the fraction, so 7.9 reads "7" and is not rounded up to 8.
    UserData::_myRealEnhanceStone = 7.9;
    UIShowCurrency& strip = makeStrip();

    EXPECT_EQ(GameSceneClass::_gUiCurrency.get(), &strip);
    EXPECT_EQ(strip._myGoldText->text(), "1.2M");
    EXPECT_EQ(strip._myWoodText->text(), "1000/1000");
    EXPECT_EQ(strip._myWoodText->color, kRed);
    EXPECT_EQ(strip._myJewelText->text(), "12/1000");
    EXPECT_EQ(strip._myJewelText->color, Color::white());
    EXPECT_EQ(strip._myEnhanceStoneText->text(), "7");
    EXPECT_EQ(strip._nickNameText->text(), "Ria");
    EXPECT_TRUE(strip._goldIcon && strip._enhanceIcon && strip._profileBtn && strip._goldPlusBtn);
    // Showing changes nothing.
    EXPECT_FALSE(PlayerPrefs::HasKey("_myWood"));
    EXPECT_FALSE(PlayerPrefs::HasKey("_myRealGold"));

    // The registration empties itself once the strip is gone, so later money changes find no strip
    // to draw on.
    platform::Destroy(strip.gameObject());
    engine.step();
    EXPECT_FALSE(GameSceneClass::_gUiCurrency);
}

// One capped update of wood or jewels against a cap of 1000; the store holds 7 before it.
struct CappedCase {
    const char* name;
    int held, delta;
    // With bUpdate false the call just redraws and the held amount stays as it is. storageNotCheck
    // lets a gain through at the cap.
    bool bUpdate, storageNotCheck;
    int wantHeld;
    bool saved;
    const char* wantText;  // nullptr: the text stays as it was
    // Colour expected after the call, also where the text is left alone.
    bool red;
};

// GoogleTest finds this by its name and prints the case name in failures instead of the raw bytes.
void PrintTo(const CappedCase& c, std::ostream* os) {
    *os << c.name;
}

class CappedUpdateTest : public UIShowCurrencyTest, public testing::WithParamInterface<CappedCase> {};

TEST_P(CappedUpdateTest, WoodAndJewelsStopAtTheCap) {
    const CappedCase& c = GetParam();
    UIShowCurrency& strip = makeStrip();
    // held refers to the live static amount, so it shows the new value after update runs. Wood and
    // jewels go through the same checks this way.
    struct Amount {
        int32_t& held;
        const char* key;
        platform::Ref<platform::Text> text;
        std::function<void(int, bool, bool)> update;
    };
    for (const Amount& a : {Amount{UserData::_myWood, "_myWood", strip._myWoodText,
                                   [&](int d, bool u, bool n) { strip.UpdateWood(d, u, n); }},
                            Amount{UserData::_myJewel, "_myJewel", strip._myJewelText,
                                   [&](int d, bool u, bool n) { strip.UpdateJewel(d, u, n); }}}) {
        SCOPED_TRACE(a.key);
        a.held = c.held;
        // No case expects 7 as an amount, so a 7 afterwards means that nothing was saved. "before"
        // does the same for the label.
        PlayerPrefs::SetInt(a.key, 7);
        a.text->setText("before");
        a.update(c.delta, c.bUpdate, c.storageNotCheck);
        EXPECT_EQ(a.held, c.wantHeld);
        EXPECT_EQ(PlayerPrefs::GetInt(a.key), c.saved ? c.wantHeld : 7);
        EXPECT_EQ(a.text->text(), c.wantText != nullptr ? c.wantText : "before");
        // The strip was made with zero amounts and white text. Red after a refused gain was
        // therefore set by the refused call itself, although it leaves the text unchanged.
        EXPECT_EQ(a.text->color, c.red ? kRed : Color::white());
    }
}

// The cap is compared with the amount held before the gain, not with the sum: 999 + 500 goes
// through whole and gives 1499, while a gain of 1 at 1000 is refused. Payments go through at and
// above the cap. Red depends on the amount afterwards, so 1000 and 1100 are red and 990 is white.
// A zero change still saves.
INSTANTIATE_TEST_SUITE_P(
    Cases, CappedUpdateTest,
    testing::Values(
        CappedCase{"belowCapTakesTheWholeGain", kCap - 1, 500, true, false, 1499, true, "1499/1000", true},
        CappedCase{"gainAtCapRefused", kCap, 1, true, false, kCap, false, nullptr, true},
        CappedCase{"gainAboveCapRefused", 1200, 50, true, false, 1200, false, nullptr, true},
        CappedCase{"paymentAtCap", kCap, -10, true, false, 990, true, "990/1000", false},
        CappedCase{"paymentStillAboveCap", 1200, -100, true, false, 1100, true, "1100/1000", true},
        CappedCase{"bypassAtCap", kCap, 5, true, true, 1005, true, "1005/1000", true},
        CappedCase{"zeroDeltaSaves", 400, 0, true, false, 400, true, "400/1000", false},
        CappedCase{"redrawOnly", 400, 400, false, false, 400, false, "400/1000", false},
        CappedCase{"redrawAtCapIsRed", kCap, kCap, false, true, kCap, false, "1000/1000", true}),
    [](const testing::TestParamInfo<CappedCase>& info) { return std::string(info.param.name); });

TEST_F(UIShowCurrencyTest, StorageBuildingRaisesTheCap) {
    struct Case {
        int level;  // -1: no building record
        int cap;
    };
    // Each level adds 250 to the base of 1000, so level 3 gives 1750. A missing record counts like
    // level 0.
    for (const Case& c : {Case{-1, 1000}, Case{0, 1000}, Case{1, 1250}, Case{3, 1750}}) {
        UserData::_myBldgData.Clear();
        if (c.level >= 0) storageBuilding(c.level);
        EXPECT_EQ(UIShowCurrency::StorageCap(), c.cap) << c.level;
        EXPECT_EQ(Util::GetStorageCap(UserData::GetBldg("bldg_storage")), c.cap) << c.level;
    }
    // The level 3 building of the last case is still in place, so the strip works against 1750
    // here.
    UIShowCurrency& strip = makeStrip();
    UserData::_myWood = 1749;
    // 1749 is below the cap, so this gain is taken and fills it exactly; the same gain again finds
    // 1750 held and is refused.
    strip.UpdateWood(1, true, false);
    EXPECT_EQ(UserData::_myWood, 1750);
    EXPECT_EQ(strip._myWoodText->text(), "1750/1750");
    strip.UpdateWood(1, true, false);
    EXPECT_EQ(UserData::_myWood, 1750);
}

TEST_F(UIShowCurrencyTest, GoldHasNoCapAndShowsShortNumbers) {
    UIShowCurrency& strip = makeStrip();
    struct Case {
        double gold;
        const char* text;
    };
    // Exactly one million is still written out in full, whereas 1250000 gets the short form.
    // Negative gold is shown as it is.
    for (const Case& c : {Case{1250000, "1.2M"}, Case{1000000, "1000000"}, Case{0, "0"}, Case{2e9, "2.0B"},
                          Case{-30, "-30"}}) {
        UserData::_myRealGold = c.gold;
        // With false the amount passed in is drawn and nothing is saved, which the missing key
        // confirms after the loop.
        strip.UpdateGold(c.gold, false);
        EXPECT_EQ(strip._myGoldText->text(), c.text) << c.gold;
    }
    EXPECT_FALSE(PlayerPrefs::HasKey("_myRealGold"));

    UserData::_myRealGold = 100;
    // Gold may go below zero: 100 - 250.5 = -150.5, and the fraction is kept in the saved string
    // too.
    strip.UpdateGold(-250.5, true);
    EXPECT_EQ(UserData::_myRealGold, -150.5);
    EXPECT_EQ(PlayerPrefs::GetString("_myRealGold"), "-150.5");
    // The sum is 4999999849.5, which the short form rounds to "5.0B".
    strip.UpdateGold(5e9, true);
    EXPECT_EQ(strip._myGoldText->text(), "5.0B");
}

TEST_F(UIShowCurrencyTest, StonesKeepTheirFractionButSaveItTruncated) {
    UIShowCurrency& strip = makeStrip();
    UserData::_myRealEnhanceStone = 10;
    strip.UpdateEnhanceStone(0.5, true);
    EXPECT_EQ(UserData::_myRealEnhanceStone, 10.5);
    EXPECT_EQ(PlayerPrefs::GetString("_myRealEnhanceStone"), "10");
    EXPECT_EQ(strip._myEnhanceStoneText->text(), "10");
    // Memory holds 10.5, so another half makes 11. Had the amount been taken from the saved "10",
    // the store would still say "10" now.
    strip.UpdateEnhanceStone(0.5, true);
    EXPECT_EQ(PlayerPrefs::GetString("_myRealEnhanceStone"), "11");
    // 11 - 20 = -9: stones are not stopped at zero either.
    strip.UpdateEnhanceStone(-20, true);
    EXPECT_EQ(UserData::_myRealEnhanceStone, -9);
    EXPECT_EQ(PlayerPrefs::GetString("_myRealEnhanceStone"), "-9");
}

TEST_F(UIShowCurrencyTest, IconScalePulsesOneBar) {
    UIShowCurrency& strip = makeStrip();
    // None has no bar; the call must leave the strip at rest.
    strip.IconScale(eWorkerType::None);
    strip.IconScale(eWorkerType::WoodWorker);
    engine.step(6);  // 0.1 s: the top of the pulse
    EXPECT_NEAR(strip._woodBar->localScale().x, 1.2f, 1e-4f);
    EXPECT_NEAR(strip._woodBar->localScale().z, 1.2f, 1e-4f);
    // Three more steps, 0.15 s in all, are halfway down from 1.2 to 1. At 0.25 s the scale must be
    // exactly 1 again, or repeated pulses would leave the bar slightly off size.
    engine.step(3);
    EXPECT_NEAR(strip._woodBar->localScale().x, 1.1f, 1e-4f);
    engine.step(6);
    EXPECT_EQ(strip._woodBar->localScale(), (platform::Vector3{1, 1, 1}));
    for (const auto& bar : {strip._goldBar, strip._jewelBar, strip._enhanceBar}) {
        EXPECT_EQ(bar->localScale(), (platform::Vector3{1, 1, 1}));
    }
}

TEST_F(UIShowCurrencyTest, ChangesFromElsewhereRedrawTheStripAndNeedNone) {
    UIShowCurrency& strip = makeStrip();
    // These calls go through UserMoney and not through the strip, yet the registered strip has to
    // show the new amounts.
    UserMoney::ChangeWood(30, true, false);
    UserMoney::ChangeJewel(4, true, false);
    UserMoney::ChangeGold(99, true);
    UserMoney::ChangeEnhanceStone(3.5, true);
    EXPECT_EQ(strip._myWoodText->text(), "30/1000");
    EXPECT_EQ(strip._myJewelText->text(), "4/1000");
    EXPECT_EQ(strip._myGoldText->text(), "99");
    EXPECT_EQ(strip._myEnhanceStoneText->text(), "3");
    UserData::_myWood = kCap;
    // A refused gain returns false and still turns the strip's text red.
    EXPECT_FALSE(UserMoney::ChangeWood(1, true, false));
    EXPECT_EQ(strip._myWoodText->color, kRed);

    platform::Destroy(strip.gameObject());
    engine.step();
    ASSERT_FALSE(GameSceneClass::_gUiCurrency);
    // From here on no strip exists. The gold in memory goes from 99 to 100 and is saved all the
    // same.
    UserMoney::ChangeGold(1, true);
    EXPECT_EQ(PlayerPrefs::GetString("_myRealGold"), "100");
    // The cap holds without a strip as well: 1000 wood refuses a gain, and a payment of 5 leaves
    // 995 in the store.
    EXPECT_FALSE(UserMoney::ChangeWood(1, true, false));
    EXPECT_EQ(UserData::_myWood, kCap);
    EXPECT_TRUE(UserMoney::ChangeWood(-5, true, false));
    EXPECT_EQ(PlayerPrefs::GetInt("_myWood"), kCap - 5);
    // The 4 jewels held earlier plus 2000 are saved as 2004, well over the cap of 1000.
    EXPECT_TRUE(UserMoney::ChangeJewel(2000, true, true));
    EXPECT_EQ(PlayerPrefs::GetInt("_myJewel"), 2004);
    // 3.5 + 2.5 = 6. With the fraction lost from the first change the store would say "5".
    UserMoney::ChangeEnhanceStone(2.5, true);
    EXPECT_EQ(PlayerPrefs::GetString("_myRealEnhanceStone"), "6");
}

}  // namespace
