// The play screen as a player sees it, drawn by the SDL back end: every card state must look unlike
// the active one, icons must be pictures, texts must read against what they stand on in both modes,
// and no text or icon may cover another in any state the HUD passes through.
#ifdef FLYWAYS_HAS_SDL

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/ButtonLook.h"
#include "frontend/sdl/SdlDrawListRenderer.h"
#include "frontend/sdl/SdlLibraries.h"
#include "frontend/sdl/SdlOffscreenTarget.h"
#include "game/config/AirPlaneConstants.h"
#include "game/map/GameProgress.h"
#include "game/map/MapManager.h"
#include "game/map/MapMarkerBuilder.h"
#include "game/map/content/MapPaletteLoader.h"
#include "game/ui/hud/HudColors.h"
#include "platform/render/Contrast.h"
#include "platform/render/DrawContext.h"
#include "platform/render/SceneDrawer.h"
#include "platform/render/TextLabel.h"
#include "platform/render/UiDrawer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiLayout.h"
#include "scenarios/BootFixture.h"

namespace {

using Helpers::UI::ButtonLookPalette;
using Helpers::UI::ButtonLookState;
using Platform::Color;
using Platform::Contrast;
using Platform::Rect;

constexpr float kBodyText = 4.5f;   // the guidelines' ratio for normal text
constexpr float kLargeText = 3.0f;  // for large text and for icons
// A text at least this large (canvas units of the 1080-wide reference screen) counts as large.
constexpr float kLargeFontSize = 48.0f;

Color ToColor(const glm::vec4& c) { return {c.r, c.g, c.b, c.a}; }

// The weakest contrast of a face over a background that may be see-through: over black and over
// white, the two ends of whatever the map shows beneath it.
float WorstRatio(const Color& face, const Color& background) {
    return std::min(Contrast::Ratio(face, Contrast::Over(background, Color::Black())),
                    Contrast::Ratio(face, Contrast::Over(background, Color::White())));
}

float Distance(const Color& a, const Color& b) {
    const glm::vec3 d(a.r - b.r, a.g - b.g, a.b - b.b);
    return std::sqrt(glm::dot(d, d)) * 255.0f;
}

bool Overlap(const Rect& a, const Rect& b) {
    const glm::vec2 low = glm::max(a.min, b.min), high = glm::min(a.max, b.max);
    return high.x - low.x > 1.0f && high.y - low.y > 1.0f;
}

bool Inside(const Rect& inner, const Rect& outer, float slack = 1.0f) {
    return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
           inner.max.x <= outer.max.x + slack && inner.max.y <= outer.max.y + slack;
}

std::string Describe(const Rect& r) {
    return "(" + std::to_string(std::lround(r.min.x)) + ", " + std::to_string(std::lround(r.min.y)) + ")-(" +
           std::to_string(std::lround(r.max.x)) + ", " + std::to_string(std::lround(r.max.y)) + ")";
}

std::string PathOf(const Platform::Node& node) {
    std::string path = node.Name();
    for (const Platform::Node* up = node.Parent(); up && up->Parent(); up = up->Parent())
        path = up->Name() + "/" + path;
    return path;
}

class HudReadabilityTest : public Testing::BootFixture {
protected:
    void SetUp() override {
        std::string error;
        libraries_ = Frontend::Sdl::SdlLibraries::Start(0, error);
        ASSERT_TRUE(libraries_) << error;
        target_ = Frontend::Sdl::SdlOffscreenTarget::Create(1080, 1920, error);
        ASSERT_TRUE(target_) << error;
        renderer_ = std::make_unique<Frontend::Sdl::SdlDrawListRenderer>(target_->Renderer(), FLYWAYS_ASSETS_DIR);
        renderer_->SetOutputSurface(target_->Surface());
    }
    void TearDown() override {
        renderer_.reset();
        target_.reset();
        BootFixture::TearDown();
    }

    void BootToPlay() {
        Boot();
        ASSERT_TRUE(RunUntilPlayScene());
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    void Draw() {
        Platform::DrawList list;
        Platform::SceneDrawer drawer;
        drawer.Build(engine(), list);
        renderer_->Draw(list);
    }
    Rect ScreenRect(std::string_view name) {
        Platform::Node* node = Element(name);
        EXPECT_NE(node, nullptr) << name;
        const auto rect = node ? Platform::UiLayout::ScreenRectOf(*node) : std::nullopt;
        EXPECT_TRUE(rect.has_value()) << name;
        return rect.value_or(Rect{});
    }
    // Pixels are addressed like the screen, from the bottom left.
    Color Pixel(int x, int y) const { return target_->PixelAt(x, 1919 - y); }
    // The mean colour of a rectangle's inner part (a margin keeps shaking and rounding out of it).
    Color MeanColor(const Rect& rect) const {
        glm::vec3 sum(0.0f);
        int count = 0;
        const glm::vec2 margin = rect.Size() * 0.12f;
        for (int y = static_cast<int>(rect.min.y + margin.y); y < static_cast<int>(rect.max.y - margin.y); y += 3)
            for (int x = static_cast<int>(rect.min.x + margin.x); x < static_cast<int>(rect.max.x - margin.x); x += 3) {
                const Color c = Pixel(x, y);
                sum += glm::vec3(c.r, c.g, c.b);
                ++count;
            }
        sum /= static_cast<float>(std::max(count, 1));
        return {sum.x, sum.y, sum.z, 1.0f};
    }
    // The spread of luminance over a rectangle: a picture has light and dark parts, a flat fill none.
    float LuminanceSpread(const Rect& rect) const {
        float low = 1.0f, high = 0.0f;
        for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.max.y); ++y)
            for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.max.x); ++x) {
                const float l = Contrast::Luminance(Pixel(x, y));
                low = std::min(low, l);
                high = std::max(high, l);
            }
        return high - low;
    }
    Color CardColor(std::string_view card) {
        Draw();
        return MeanColor(ScreenRect(card));
    }
    ButtonLookState LookOf(std::string_view card) {
        Platform::Node* node = Element(card);
        auto* look = node ? node->GetComponent<Helpers::UI::ButtonLook>() : nullptr;
        EXPECT_NE(look, nullptr) << card;
        return look ? look->State() : ButtonLookState::Active;
    }

    struct Part {
        std::string name;
        Rect rect;
        bool isText = false;
    };

    // Every text (as the back end measures it) and icon the HUD shows now, with the checks that need
    // no pairing: each text inside its rectangle and the screen, reading against what it stands on.
    std::vector<Part> CheckHudParts(const std::string& state) {
        std::vector<Part> parts;
        Platform::Node* anchor = Element("button.airplane");
        if (!anchor) {
            ADD_FAILURE() << state << ": no HUD";
            return parts;
        }
        const Platform::Canvas* hud = Platform::Canvas::RootOf(*anchor);
        const Rect screen{{0.0f, 0.0f}, {1080.0f, 1920.0f}};
        Platform::UiDrawList ui;
        ui.Build(engine());
        Platform::DrawContext::Scratch scratch;
        for (const Platform::UiDrawItem& item : ui.Items()) {
            if (item.canvas != hud || !item.onScreen || item.alpha <= 0.01f || !item.graphic) continue;
            Platform::Node& node = item.graphic->GetNode();
            const std::string name = PathOf(node);
            if (const auto* text = dynamic_cast<const Platform::Text*>(item.graphic)) {
                if (text->String().empty()) continue;
                Platform::DrawList list;
                Platform::DrawContext context(list, Platform::View{}, scratch);
                Platform::UiDrawer::Draw(item, context);
                if (list.texts.empty()) continue;
                const Platform::TextRun& run = list.texts.back();
                const glm::vec2 size = renderer_->Texts().Measure(run, list.TextOf(run), 1.0f);
                const glm::vec2 fraction = Platform::AnchorFraction(run.anchor);
                const glm::vec2 boxMin = run.position - run.box * fraction;
                const glm::vec2 textMin = boxMin + (run.box - size) * fraction;
                const Rect drawn{textMin, textMin + size};
                EXPECT_TRUE(Inside(drawn, Rect{boxMin, boxMin + run.box}))
                    << state << ": \"" << text->String() << "\" (" << name << ") spills out of its rectangle";
                EXPECT_TRUE(Inside(drawn, screen))
                    << state << ": \"" << text->String() << "\" is cut at the screen edge";
                CheckContrast(state, node, ToColor(text->DrawnColor()), text->Material().get(),
                              text->FontSize() >= kLargeFontSize ? kLargeText : kBodyText,
                              "\"" + text->String() + "\"");
                parts.push_back({name, drawn, true});
            } else if (const auto* image = dynamic_cast<const Platform::Image*>(item.graphic);
                       image && image->Sprite().starts_with("icons/")) {
                EXPECT_TRUE(Inside(item.screenRect, screen)) << state << ": " << name << " is cut at the screen edge";
                CheckContrast(state, node, ToColor(image->Color()), nullptr, kLargeText, name);
                parts.push_back({name, item.screenRect, false});
            }
        }
        return parts;
    }

    // A text or icon against the plate it stands on (the nearest plain image above it), or its halo.
    void CheckContrast(const std::string& state, const Platform::Node& node, const Color& face,
                       const Platform::TextMaterial* material, float wanted, const std::string& what) {
        std::optional<Color> background;
        if (material && material->outlineFraction > 0.0f) background = ToColor(material->outlineColor);
        for (const Platform::Node* up = node.Parent(); up && !background; up = up->Parent())
            if (const auto* plate = up->GetComponent<Platform::Image>(); plate && plate->Sprite().empty())
                background = ToColor(plate->Color());
        if (!background) {
            // A picture standing on the map alone (the tutorial arrow) carries its own colour.
            if (!material && !dynamic_cast<const Platform::Text*>(node.GetComponent<Platform::Graphic>())) return;
            ADD_FAILURE() << state << ": " << what << " stands over the map with neither plate nor halo";
            return;
        }
        EXPECT_GE(WorstRatio(face, *background), wanted) << state << ": " << what << " on its background";
    }

    void CheckHud(const std::string& state) {
        const std::vector<Part> parts = CheckHudParts(state);
        EXPECT_GT(parts.size(), 10u) << state;
        for (size_t i = 0; i < parts.size(); ++i)
            for (size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(Overlap(parts[i].rect, parts[j].rect))
                    << state << ": " << parts[i].name << " " << Describe(parts[i].rect) << " overlaps " << parts[j].name
                    << " " << Describe(parts[j].rect);
    }

    // Closes what a purchase may open over the HUD (an offer, the rating request), as a player would.
    void ClosePopups() {
        for (int i = 0; i < 4; ++i) {
            const char* close = Element("popup.nothanks") ? "popup.nothanks"
                                : Element("popup.close")  ? "popup.close"
                                                          : nullptr;
            if (!close) return;
            Tap(close);
            Seconds(0.6);
        }
    }

    // Reaches the states the HUD passes through in a first session, checking each.
    template <class Check>
    void PlayThroughTheHudStates(Check check) {
        BootToPlay();
        Frames(30);
        check("a new player, nothing affordable, the tutorial arrow over the airplane card");
        User().Progress.IncrementalRewardedFirstLogin = true;
        SetCoins(0);
        Frames(2);
        check("short of coins with the advertisement offered on every card");
        SetCoins(1'000'000'000);
        Seconds(1.2);
        check("every card affordable");
        for (int32_t count = 1; count < Game::Config::AirPlaneConstants::values.LimitPerDestination; ++count)
            Tap("button.airplane");
        Frames(2);
        check("the airplane card at MAX, a merge offered with its arrow, the new map on offer");
        Tap("button.destination");
        Frames(10);
        check("the destination card resting after a purchase");
        const int32_t cap = Game::Map::MapManager::Instance()->DestinationCap();
        for (int tries = 0; tries < 3 * cap && User().Progress.DestinationButtonLevel < cap; ++tries) {
            Seconds(5.1);
            ClosePopups();
            Tap("button.destination");
        }
        ASSERT_EQ(User().Progress.DestinationButtonLevel, cap);
        ClosePopups();
        Frames(2);
        EXPECT_NE(Element("button.unlockzone"), nullptr) << "the zone is on offer";
        check("the zone offered in the destination card's place");
        Tap("button.lightdark");
        Frames(2);
        check("dark mode");
    }

    std::unique_ptr<Frontend::Sdl::SdlLibraries> libraries_;
    std::unique_ptr<Frontend::Sdl::SdlOffscreenTarget> target_;
    std::unique_ptr<Frontend::Sdl::SdlDrawListRenderer> renderer_;
};

TEST_F(HudReadabilityTest, NoTextOrIconOverlapsAnotherAndEveryTextReadsInEveryHudState) {
    PlayThroughTheHudStates([this](const std::string& state) { CheckHud(state); });
}

TEST_F(HudReadabilityTest, EveryCardStateLooksClearlyUnlikeTheActiveCard) {
    // A clear difference, well above what anti-aliasing or a shifted text would make.
    constexpr float kClearDistance = 60.0f;
    BootToPlay();
    Frames(30);
    const Color mergeHidden = CardColor("button.merge");
    User().Progress.IncrementalRewardedFirstLogin = true;
    SetCoins(0);
    Frames(2);
    ASSERT_EQ(LookOf("button.airplane"), ButtonLookState::Unaffordable);
    const Color airplaneUnaffordable = CardColor("button.airplane");
    const Color destinationUnaffordable = MeanColor(ScreenRect("button.destination"));

    // The badge stands inside its card, between the icon and the price, and shows its colour.
    const Rect card = ScreenRect("button.airplane");
    const Rect badge = ScreenRect("button.airplane.reward");
    EXPECT_TRUE(Inside(badge, card, 0.0f)) << "the advertisement badge lies inside its card";
    EXPECT_FALSE(Overlap(badge, ScreenRect("button.airplane/Title")));
    EXPECT_FALSE(Overlap(badge, ScreenRect("button.airplane/PriceBg")));
    EXPECT_LT(Distance(Pixel(static_cast<int>(badge.min.x + 12), static_cast<int>(badge.Center().y)),
                       ToColor(Game::UI::HudColors::kBadge)),
              40.0f)
        << "the badge shows in its own colour";

    SetCoins(1'000'000'000);
    Seconds(1.2);
    ASSERT_EQ(LookOf("button.airplane"), ButtonLookState::Active);
    const Color airplaneActive = CardColor("button.airplane");
    const Color destinationActive = MeanColor(ScreenRect("button.destination"));
    // Icons are pictures on the card, not flat squares.
    for (const char* icon : {"button.airplane/Icon", "button.destination/Icon", "button.income/Icon"})
        EXPECT_GT(LuminanceSpread(ScreenRect(icon)), 0.3f) << icon;

    for (int32_t count = 1; count < Game::Config::AirPlaneConstants::values.LimitPerDestination; ++count)
        Tap("button.airplane");
    Frames(2);
    ASSERT_EQ(LookOf("button.airplane"), ButtonLookState::Max);
    ASSERT_EQ(LookOf("button.merge"), ButtonLookState::Active);
    const Color airplaneMax = CardColor("button.airplane");
    const Color mergeActive = MeanColor(ScreenRect("button.merge"));

    Tap("button.destination");
    Frames(10);
    ASSERT_EQ(LookOf("button.destination"), ButtonLookState::Resting);
    const Color destinationResting = CardColor("button.destination");
    // The rest's fill shrinks as the rest runs out.
    const float restStart = Element("button.destination/RestFill")->GetComponent<Platform::Image>()->FillAmount();
    Seconds(2.5);
    const float restLater = Element("button.destination/RestFill")->GetComponent<Platform::Image>()->FillAmount();
    EXPECT_GT(restStart, 0.9f);
    EXPECT_NEAR(restLater, restStart - 0.5f, 0.05f) << "half of the five seconds' rest has gone";

    struct Case {
        const char* what;
        Color active, other;
    };
    const Case cases[] = {
        {"unaffordable airplane", airplaneActive, airplaneUnaffordable},
        {"unaffordable destination", destinationActive, destinationUnaffordable},
        {"airplane at MAX", airplaneActive, airplaneMax},
        {"resting destination", destinationActive, destinationResting},
        {"hidden merge", mergeActive, mergeHidden},
    };
    for (const Case& c : cases) EXPECT_GT(Distance(c.active, c.other), kClearDistance) << c.what;
    EXPECT_GT(Distance(airplaneUnaffordable, airplaneMax), kClearDistance) << "MAX is not the unaffordable look";
    EXPECT_GT(Distance(destinationUnaffordable, destinationResting), kClearDistance / 2.0f)
        << "resting is not the unaffordable look";
}

TEST_F(HudReadabilityTest, ARefusedTapShakesTheCardAndItComesBackToItsPlace) {
    BootToPlay();
    SetCoins(0);
    Seconds(1.2);
    const Rect before = ScreenRect("button.income");
    Tap("button.income");
    EXPECT_EQ(User().Progress.IncomeButtonLevel, 0);
    const Rect shaking = ScreenRect("button.income");
    EXPECT_GT(std::abs(shaking.min.x - before.min.x), 0.5f) << "the card moves aside";
    EXPECT_EQ(shaking.min.y, before.min.y);
    Seconds(1.0);
    EXPECT_EQ(ScreenRect("button.income"), before);
}

// The cards' own palette, state by state: titles and prices against card and plate, icons against
// the card, and a resting card's title against the rising fill too.
TEST(ButtonLookPaletteTest, EveryTextAndIconReadsOnItsPartInEveryState) {
    const ButtonLookPalette& palette = ButtonLookPalette::Standard();
    for (const ButtonLookState state :
         {ButtonLookState::Active, ButtonLookState::Unaffordable, ButtonLookState::Resting, ButtonLookState::Max}) {
        const auto& c = palette.For(state);
        const std::string name(Helpers::UI::ButtonLookStateName(state));
        EXPECT_GE(Contrast::Ratio(ToColor(c.title), ToColor(c.background)), kBodyText) << name;
        EXPECT_GE(Contrast::Ratio(ToColor(c.label), ToColor(c.plate)), kBodyText) << name;
        EXPECT_GE(Contrast::Ratio(ToColor(c.icon), ToColor(c.background)), kLargeText) << name;
    }
    EXPECT_GE(Contrast::Ratio(ToColor(palette.resting.title), ToColor(palette.restFill)), kBodyText);
    EXPECT_GE(Contrast::Ratio(ToColor(palette.resting.icon), ToColor(palette.restFill)), kLargeText);
}

// The texts over the map against their halo as it shows over every colour the map draws, in
// either mode: destination names, the earnings and the zone's hint.
TEST_F(HudReadabilityTest, MapTextsReadOnTheirHaloOverEveryMapColourInBothModes) {
    BootToPlay();
    const auto palette = Game::Map::MapPaletteLoader::Load(engine().resources());
    ASSERT_TRUE(palette.has_value());
    for (const bool dark : {false, true}) {
        std::vector<Color> beneath{Color::White(), Game::Map::MapMarkerBuilder::kPinColor,
                                   Game::Map::MapMarkerBuilder::kLockColor};
        const Color ocean = palette->Ocean.For(dark);
        for (const auto& entry : Game::Map::MapPalette::kEntries)
            if (entry.key != "TextColor" && entry.key != "priceTextColor")
                beneath.push_back(Contrast::Over((*palette.*entry.pair).For(dark), ocean));
        const struct {
            const char* what;
            Color face;
        } texts[] = {{"destination name", palette->Text.For(dark)},
                     {"earnings", palette->PriceText.For(dark)},
                     {"zone hint", Game::Map::MapMarkerBuilder::kHintColor}};
        for (const auto& text : texts) {
            const Color halo = Platform::TextLabel::ContrastingHalo(text.face);
            for (const Color& below : beneath)
                EXPECT_GE(Contrast::Ratio(text.face, Contrast::Over(halo, below)), kBodyText)
                    << text.what << (dark ? " in dark mode" : " in light mode");
        }
    }
}

}  // namespace

#endif
