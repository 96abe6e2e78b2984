/*
 * Checks a component that copies dictionary texts into labels when its object becomes active,
 * pairing _localizeText[i] with _localizeId[i]. The Popup helper creates the object hidden, fills
 * in the component's lists and mode, and shows it only on request, because activation is what
 * triggers the filling. The mode decides whether later activations fill again. The tests set
 * Global::_textDic themselves, so they need neither tables nor a text loader.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/registry/Global.h"
#include "core/text/TextLocalizeChanger.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTypes.h"
#include "tests/platform/TestDir.h"

namespace {

using platform::Ref;
using platform::Text;
using Mode = TextLocalizeChanger::eTextLocal;

// A hidden popup with `texts` labels, each showing "old" until filled, and the changer on it.
struct Popup {
    // The raw pointers below refer to objects created through this engine, so they are of use only
    // while the Popup lives.
    platform::HeadlessEngine engine;
    platform::GameObject* root = nullptr;
    std::vector<Text*> labels;
    TextLocalizeChanger* changer = nullptr;

    Popup(int texts, std::vector<std::string> ids, Mode mode) {
        root = &engine.object("UIPopup");
        // Hidden before the component is added; otherwise the component would become active while
        // its lists are still empty, and OnCreate would have spent its one fill.
        root->SetActive(false);
        changer = &root->AddComponent<TextLocalizeChanger>();
        for (int i = 0; i < texts; ++i) {
            Text& label = engine.object("Label" + std::to_string(i), &root->transform()).AddComponent<Text>();
            label.setText("old");
            labels.push_back(&label);
            // Same order as labels, so labels[i] is the text that is paired with ids[i].
            changer->_localizeText.push_back(Ref<Text>(&label));
        }
        changer->_localizeId = std::move(ids);
        changer->_type = mode;
    }
    void show() { root->SetActive(true); }
    void hide() { root->SetActive(false); }
    std::vector<std::string> shown() const {
        std::vector<std::string> texts;
        for (const Text* label : labels) texts.push_back(label->text());
        return texts;
    }
};

// The first show fills in both modes. After the dictionary changes, a second show gives Okay under
// EveryShow, while OnCreate keeps the OK it wrote the first time.
TEST(TextLocalizeChanger, EveryShowRefillsOnEachShowOnCreateOnlyWhenCreated) {
    const struct {
        Mode mode;
        const char* firstShow;
        const char* secondShow;
    } cases[] = {
        {Mode::EveryShow, "OK", "Okay"},
        {Mode::OnCreate, "OK", "OK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.mode));
        Global::_textDic = {{"UI_Ok", "OK"}};
        Popup popup(1, {"UI_Ok"}, c.mode);
        popup.show();
        EXPECT_EQ(popup.shown(), std::vector<std::string>{c.firstShow});

        Global::_textDic["UI_Ok"] = "Okay";  // as if the texts had been rebuilt
        popup.hide();
        popup.show();
        EXPECT_EQ(popup.shown(), std::vector<std::string>{c.secondShow});
    }
}

// Filling stops at the end of the shorter array: two texts with three ids show a and b, and three
// texts with two ids leave the last label alone. The initial "old" tells an untouched label from
// one that was filled with the empty text of an unknown id.
TEST(TextLocalizeChanger, OnlyThePairsOfArraysOfDifferentLengthsAreFilled) {
    Global::_textDic = {{"UI_A", "a"}, {"UI_B", "b"}, {"UI_C", "c"}};
    const struct {
        int texts;
        std::vector<std::string> ids;
        std::vector<std::string> shown;
    } cases[] = {
        {2, {"UI_A", "UI_B", "UI_C"}, {"a", "b"}},  // more ids than texts: no read past the end
        {3, {"UI_A", "UI_B"}, {"a", "b", "old"}},  {2, {}, {"old", "old"}}, {0, {"UI_A"}, {}},
        {2, {"UI_Missing", "UI_B"}, {"", "b"}},  // an unknown id shows the empty text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.texts << " texts, " << c.ids.size() << " ids");
        Popup popup(c.texts, c.ids, Mode::EveryShow);
        popup.show();
        EXPECT_EQ(popup.shown(), c.shown);
    }
}

TEST(TextLocalizeChanger, AMissingTextIsSkipped) {
    Global::_textDic = {{"UI_A", "a"}, {"UI_B", "b"}};
    Popup popup(2, {"UI_A", "UI_B"}, Mode::EveryShow);
    // The entry becomes null but keeps its place, so label 1 must still be paired with UI_B. If
    // nulls were dropped from the list, it would show "a".
    popup.changer->_localizeText[0] = nullptr;
    popup.show();
    EXPECT_EQ(popup.labels[1]->text(), "b");
    EXPECT_EQ(popup.labels[0]->text(), "old");
}

// Screens set the component up in their templates, by field name and member name.
TEST(TextLocalizeChanger, SetUpFromATemplate) {
    // The template names its components by type string, so the types have to be registered before
    // it is instantiated.
    platform::UiTypes::registerAll();
    platform::TypeRegistry::add<TextLocalizeChanger>();
    const auto root = korvane_test::freshTestDir();
    std::filesystem::create_directories(root / "Prefabs/UI");
    // The refs are paths from the popup's root: Frame/Ok reaches the Ok object through its parent
    // Frame.
    korvane_test::writeFile(root / "Prefabs/UI/UIPopup.json", R"({
        "name": "UIPopup",
        "components": [ { "type": "TextLocalizeChanger", "fields": {
            "_localizeText": [ { "ref": "Title" }, { "ref": "Frame/Ok" } ],
            "_localizeId": [ "UI_Title", "UI_Ok" ],
            "_type": "OnCreate" } } ],
        "children": [ { "name": "Title", "components": [ { "type": "Text" } ] },
                      { "name": "Frame", "children": [ { "name": "Ok", "components": [ { "type": "Text" } ] } ] } ]
    })");
    Global::_textDic = {{"UI_Title", "Title"}, {"UI_Ok", "OK"}};

    // The assets root is the test directory, so the resource path, given without its extension,
    // leads to the file written above.
    platform::HeadlessEngine engine{.assets = root.string()};
    auto popup = platform::Resources::Load<platform::Template>("Prefabs/UI/UIPopup");
    ASSERT_NE(popup, nullptr);
    platform::GameObject& shown = popup->instantiate(engine.core());
    const auto* changer = shown.GetComponent<TextLocalizeChanger>();
    ASSERT_NE(changer, nullptr);
    EXPECT_EQ(changer->_type, Mode::OnCreate);
    ASSERT_EQ(changer->_localizeText.size(), 2u);
    // No engine step comes before these checks: the instance starts active, so the labels are
    // already filled when instantiate returns.
    EXPECT_EQ(changer->_localizeText[0]->text(), "Title");
    EXPECT_EQ(changer->_localizeText[1]->text(), "OK");
}

}  // namespace
