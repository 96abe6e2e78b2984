/*
 * Checks how the sprite registry answers lookups by item number, number text and base name, and
 * the ways it comes to exist: woken with its lists already set, instantiated from a template, or
 * made by the first call to instance(). The two lookup tests share makeRes, which fills the lists
 * while the object is inactive and only then activates it. Each test creates its own headless
 * engine first, and the MGRes reference it holds is used only while that engine lives.
 */
#include "core/registry/MGRes.h"

#include <gtest/gtest.h>

#include <string>

#include "core/CoreTypes.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Json.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"

namespace {

using platform::Sprite;

// An MGRes whose lists are set before it wakes, as a scene sets them.
MGRes& makeRes(platform::HeadlessEngine& engine) {
    platform::GameObject& object = engine.object("MGRes");
    // Keeps the component from waking as it is added. It wakes at SetActive(true) below, once both
    // lists are filled.
    object.SetActive(false);
    MGRes& res = object.AddComponent<MGRes>();
    for (const char* name : {"Items/10001", "Items/30003", "Items/30006", "Items/30008", "Items/30023",
                             "Items/20005", "Items/oops"}) {
        res._itemList.emplace_back(name);
    }
    // Two of these share the last path part Btn_Blue, so a lookup by that name has to choose
    // between them.
    res._baseList = {Sprite("UI/Btn_Blue"), Sprite("UI/Btn_Orange"), Sprite("Other/Btn_Blue")};
    object.SetActive(true);
    return res;
}

TEST(MGRes, ItemIconsByNumber) {
    platform::HeadlessEngine engine;
    MGRes& res = makeRes(engine);
    EXPECT_EQ(&MGRes::instance(), &res);
    struct Case {
        int iNo;
        const char* icon;
    };
    // Some numbers show the icon of a later number: 30004 and 30005 both give 30006, and 30007
    // gives 30008. When no icon is found, the answer is Items/10001.
    const Case cases[] = {
        {30001, "Items/30003"}, {30002, "Items/30003"}, {30003, "Items/30003"},
        {30004, "Items/30006"}, {30005, "Items/30006"}, {30007, "Items/30008"},
        {30022, "Items/30023"}, {20005, "Items/20005"}, {12345, "Items/10001"},  // no such icon
        {30011, "Items/10001"},  // mapped to 30012, which is missing
        {0, "Items/10001"},
    };
    for (const Case& c : cases) EXPECT_EQ(res.GetItemSprite(c.iNo).name(), c.icon) << c.iNo;

    // Texts go through the same mapping as numbers, so "30002" gives 30003, and spaces around the
    // digits are accepted. The last text is beyond the range of a 32-bit int and gives the
    // fallback icon, as text without digits does.
    const std::pair<const char*, const char*> texts[] = {{"30002", "Items/30003"},
                                                         {" 20005 ", "Items/20005"},
                                                         {"abc", "Items/10001"},
                                                         {"", "Items/10001"},
                                                         {"99999999999", "Items/10001"}};
    for (const auto& [text, icon] : texts) EXPECT_EQ(res.GetItemSprite(text).name(), icon) << text;
    EXPECT_EQ(res._itemDic.size(), 6u);  // the badly named sprite is left out
}

TEST(MGRes, BaseSpritesByName) {
    platform::HeadlessEngine engine;
    MGRes& res = makeRes(engine);
    EXPECT_EQ(res.GetBaseSprite("Btn_Blue").name(), "UI/Btn_Blue");  // the first of that name
    EXPECT_EQ(res.GetBaseSprite("Btn_Orange").name(), "UI/Btn_Orange");
    // Unlike the item lookup, an unknown base name has no fallback icon and gives an empty sprite.
    EXPECT_TRUE(res.GetBaseSprite("Btn_White").empty());
}

TEST(MGRes, ButtonSpritesComeFromItsTemplate) {
    platform::HeadlessEngine engine;
    // The document below names its component only by the text "MGRes", so the types are registered
    // before it is compiled.
    CoreTypes::registerAll();
    const struct {
        const char* field;
        platform::Sprite MGRes::*member;
    } fields[] = {
        {"_grayBtn", &MGRes::_grayBtn},       {"_greenBtn", &MGRes::_greenBtn},
        {"_enhanceBtn", &MGRes::_enhanceBtn}, {"_blueBtn", &MGRes::_blueBtn},
        {"_grayBtn1", &MGRes::_grayBtn1},     {"_greenBtn1", &MGRes::_greenBtn1},
        {"_blueBtn1", &MGRes::_blueBtn1},     {"_btn1Orange", &MGRes::_btn1Orange},
    };
    platform::Json values = platform::Json::object();
    // Each value contains its own field's name, such as UI/Btn_grayBtn, so two fields filled the
    // wrong way round would be noticed.
    for (const auto& f : fields) values[f.field] = std::string("UI/Btn") + f.field;
    platform::Json document = {{"name", "MGRes"}, {"components", {{{"type", "MGRes"}, {"fields", values}}}}};
    auto original = engine.core().resources().compileTemplate(document, "test", "Test/MGRes");
    MGRes& res = *original->instantiate(engine.core()).GetComponent<MGRes>();
    for (const auto& f : fields)
        EXPECT_EQ((res.*f.member).name(), std::string("UI/Btn") + f.field) << f.field;
    // The grey look of a locked or unaffordable button is the image's grey flag.
    EXPECT_TRUE(res.GetGrayMaterial());
}

TEST(MGRes, MadeHiddenAndPersistentWhenThereIsNone) {
    platform::HeadlessEngine engine;
    // Nothing has added an MGRes to this engine, so this call makes one, and the later call must
    // return the same object.
    MGRes& res = MGRes::instance();
    EXPECT_TRUE(res.gameObject().hidden());
    EXPECT_TRUE(res.gameObject().persistent());
    EXPECT_EQ(&MGRes::instance(), &res);
    // The lists of such an object are empty, so even the fallback number 10001 has no sprite to
    // give.
    EXPECT_TRUE(res.GetItemSprite(10001).empty());
}

}  // namespace
