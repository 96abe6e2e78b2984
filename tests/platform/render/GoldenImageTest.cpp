#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/render/Screenshot.h"
#include "platform/ui/Button.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;
using namespace platform::testing;

namespace {

const std::filesystem::path kGolden =
    std::filesystem::path(KORVANE_SOURCE_DIR) / "tests/platform/render/data/golden_ui.png";

Text& label(UiFixture& ui, const std::string& name, Vector2 centre, const std::string& content, int size,
            GameObject* parent = nullptr) {
    GameObject& g = ui.box(name, centre, {560, 60}, parent);
    auto& t = g.AddComponent<Text>();
    t.setText(content);
    t.fontSize = size;
    t.alignment = TextAnchor::MiddleCenter;
    return t;
}

// A small screen: a panel image, a button with a label, and texts in Korean, English and Chinese.
void buildScene(UiFixture& ui) {
    GameObject& panel = ui.imageBox("Panel", {0, 0}, {1200, 660});
    panel.GetComponent<Image>()->sprite = Sprite("UI/panel_frame");
    GameObject& icon = ui.imageBox("Icon", {-480, 220}, {160, 160}, &panel);
    auto& fill = *icon.GetComponent<Image>();
    fill.sprite = Sprite("UI/icon_hero");
    fill.type = Image::Type::Filled;
    fill.fillMethod = FillMethod::Radial360;
    fill.fillAmount = 0.7f;
    GameObject& button = ui.imageBox("YesButton", {0, -220}, {320, 110}, &panel);
    button.GetComponent<Image>()->color = Color::fromBytes(250, 200, 60);
    button.AddComponent<Button>();
    Text& yes = label(ui, "Label", {0, 0}, "<color=#7A1F00>확인</color> OK", 40, &button);
    yes.GetComponent<RectTransform>()->setSizeDelta({300, 100});
    label(ui, "Korean", {80, 200}, "성문을 지켜라! 웨이브 12", 44, &panel);
    label(ui, "English", {80, 100}, "Defend the gate! Wave 12", 44, &panel);
    Text& chinese = label(ui, "Chinese", {80, 0}, "保卫城门！第12波", 44, &panel);
    chinese.color = Color::fromBytes(255, 240, 200);
    chinese.gameObject().AddComponent<Outline>().effectColor = Color{0, 0, 0, 1};
    auto& grey = *ui.imageBox("Locked", {480, 220}, {160, 160}, &panel).GetComponent<Image>();
    grey.sprite = Sprite("UI/icon_tower");
    grey.grey = true;
}

std::vector<std::uint8_t> pixels(SDL_Surface& s) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(&s, SDL_PIXELFORMAT_RGBA32, 0);
    std::vector<std::uint8_t> out;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        auto* row = static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        out.insert(out.end(), row, row + rgba->w * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

std::string fileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(GoldenImage, SmallScreenRendersTheCommittedPicture) {
    UiFixture ui(640, 360);
    buildScene(ui);
    ui.engine.step();
    auto frame = Screenshot::render(ui.engine.core());
    ASSERT_TRUE(frame);
    if (const char* update = std::getenv("KORVANE_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        ASSERT_TRUE(Screenshot::savePng(*frame, kGolden));
        GTEST_SKIP() << "golden picture rewritten: " << kGolden;
    }
    SDL_Surface* golden = IMG_Load(kGolden.c_str());
    ASSERT_NE(golden, nullptr) << "missing " << kGolden << "; run with KORVANE_UPDATE_GOLDEN=1 once";
    EXPECT_EQ(golden->w, 640);
    EXPECT_EQ(golden->h, 360);
    EXPECT_TRUE(pixels(*golden) == pixels(*frame)) << "the frame differs from " << kGolden;
    SDL_FreeSurface(golden);
}

TEST(GoldenImage, TwoRendersWriteByteIdenticalFiles) {
    UiFixture ui(640, 360);
    buildScene(ui);
    ui.engine.step();
    auto dir = std::filesystem::path(KORVANE_BINARY_DIR) / "golden-check";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(Screenshot::save(ui.engine.core(), dir / "a.png"));
    ASSERT_TRUE(Screenshot::save(ui.engine.core(), dir / "b.png"));
    std::string a = fileBytes(dir / "a.png"), b = fileBytes(dir / "b.png");
    EXPECT_FALSE(a.empty());
    EXPECT_TRUE(a == b);
}

}  // namespace
