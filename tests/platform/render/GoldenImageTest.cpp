/*
 * Loads a small UI screen from a template and checks its live widgets, a load error and its
 * picture. SetUp registers the types, loads and instantiates the template and steps the engine
 * once, so each test starts from a screen that has had one frame. The picture is compared by
 * pixels with a stored PNG, and two renders of the same state by the bytes of their files.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateError.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Display.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/UiTypes.h"
#include "platform/window/Screenshot.h"

using namespace platform;

namespace {

const std::filesystem::path kGolden =
    std::filesystem::path(KORVANE_SOURCE_DIR) / "tests/platform/render/data/golden_ui.png";

// The golden screen's root: its buttons report here by name.
class ScreenProbe : public Component {
public:
    static void describe(TypeBuilder<ScreenProbe>& t) {
        t.method("OnClickButton", &ScreenProbe::OnClickButton);
    }
    std::vector<std::string> pressed;
    void OnClickButton(GameObject* button) { pressed.push_back(button->name()); }
};

// A small screen from a template: a panel image, a filled and a grey image, a button with a label, and
// texts in Korean, English and Chinese, on a 640 x 360 screen.
class GoldenScreen : public ::testing::Test {
protected:
    void SetUp() override {
        UiTypes::registerAll();
        // Registered before the load, so that the template's components and button handlers can be
        // found by name.
        TypeRegistry::add<ScreenProbe>();
        engine.core().service<Display>().setSize(640, 360);
        auto screen = Resources::Load<Template>("Prefabs/GoldenScreen");
        ASSERT_TRUE(screen);
        root = &Instantiate(*screen);
        engine.step();
    }

    HeadlessEngine engine{.assets = KORVANE_SOURCE_DIR "/tests/platform/render/assets"};
    GameObject* root = nullptr;
};

// Copies the pixels in one fixed format, so surfaces of different formats can be compared. Rows
// are taken one by one because the pitch may be larger than width * 4, and padding bytes must not
// count. The caller keeps ownership of s.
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

// An unreadable file gives an empty string.
std::string fileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(GoldenScreen, TemplateWidgetsAreLiveAndNamed) {
    UiDriver driver(engine.core());
    EXPECT_TRUE(driver.press("YesButton"));
    EXPECT_EQ(root->GetComponent<ScreenProbe>()->pressed, (std::vector<std::string>{"YesButton"}));
    EXPECT_EQ(driver.sprite("Panel/Icon"), "UI/icon_hero");
    EXPECT_EQ(driver.color("YesButton"), Color::fromBytes(250, 200, 60));
    EXPECT_EQ(driver.text("YesButton"), "확인 OK");
    auto* rt = root->transform().Find("Panel/YesButton")->gameObject().GetComponent<RectTransform>();
    ASSERT_NE(rt, nullptr);
    // The button's centre is (320, 70); taking off half its 160 x 55 size gives the corner (240,
    // 42.5).
    EXPECT_EQ(rt->worldRect(), (Rect{320 - 80, 180 - 110 - 27.5f, 160, 55}));
}

TEST_F(GoldenScreen, AnUnknownRectMemberFailsTheLoadNamingFileAndObject) {
    try {
        Resources::Load<Template>("Prefabs/Broken/BadRect");
        FAIL() << "the template loaded";
    } catch (const TemplateError& e) {
        std::string message = e.what();
        EXPECT_NE(message.find("BadRect"), std::string::npos) << message;
        EXPECT_NE(message.find("Frame"), std::string::npos) << message;
        EXPECT_NE(message.find("anchorMid"), std::string::npos) << message;
    }
}

TEST_F(GoldenScreen, RendersTheCommittedPicture) {
    auto frame = Screenshot::render(engine.core());
    ASSERT_TRUE(frame);
    // Only the exact value 1 rewrites the picture. The test is then skipped rather than passed,
    // since comparing the frame with a file just made from it would prove nothing.
    if (const char* update = std::getenv("KORVANE_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        ASSERT_TRUE(Screenshot::savePng(*frame, kGolden));
        GTEST_SKIP() << "golden picture rewritten: " << kGolden;
    }
    SDL_Surface* golden = IMG_Load(kGolden.c_str());
    ASSERT_NE(golden, nullptr) << "missing " << kGolden << "; run with KORVANE_UPDATE_GOLDEN=1 once";
    EXPECT_EQ(golden->w, 640);
    EXPECT_EQ(golden->h, 360);
    // Compared inside EXPECT_TRUE so that a failure prints a short message, not the two byte
    // vectors.
    EXPECT_TRUE(pixels(*golden) == pixels(*frame)) << "the frame differs from " << kGolden;
    SDL_FreeSurface(golden);
}

TEST_F(GoldenScreen, TwoRendersWriteByteIdenticalFiles) {
    auto dir = std::filesystem::path(KORVANE_BINARY_DIR) / "golden-check";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(Screenshot::save(engine.core(), dir / "a.png"));
    ASSERT_TRUE(Screenshot::save(engine.core(), dir / "b.png"));
    std::string a = fileBytes(dir / "a.png"), b = fileBytes(dir / "b.png");
    // Two missing files would both read as empty and so compare equal.
    EXPECT_FALSE(a.empty());
    EXPECT_TRUE(a == b);
}

}  // namespace
