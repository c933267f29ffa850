/*
 * Renders small scenes without a visible window and checks the resulting pixels. BuildScene and
 * ExpectScene belong together: one places shapes at known canvas positions, the other samples
 * those positions, so a change to either needs the same change in the other. Most tests build an
 * engine on an offscreen backend, call Step to produce a frame and take a Picture copy of its
 * surface; two go through SdlScreenshot on a headless engine instead. Later tests cover what is
 * reused between frames: the still picture, baked shapes, rasterised texts and sprite pictures.
 */
#ifdef FLYWAYS_HAS_SDL

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "frontend/sdl/SdlBackend.h"
#include "frontend/sdl/SdlDrawListRenderer.h"
#include "frontend/sdl/SdlOffscreenTarget.h"
#include "frontend/sdl/SdlScreenshot.h"
#include "frontend/sdl/SdlTextRenderer.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/CameraBackground.h"
#include "platform/render/Circle.h"
#include "platform/render/FilledPolygon.h"
#include "platform/render/Polyline.h"
#include "platform/render/Shape.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "support/TempFolder.h"

namespace {

using Frontend::Sdl::SdlBackend;
using Frontend::Sdl::SdlBackendOptions;
using Platform::Color;
using Platform::Engine;
using Platform::Node;

constexpr Color kBackground{0.1f, 0.2f, 0.4f, 1.0f};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kYellow{1, 1, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kMagenta{1, 0, 1, 1};
constexpr Color kOrange{1.0f, 0.5f, 0.0f, 1.0f};

// Allows two steps of 255 in each channel, since 2.5 lies between two and three; kOrange's green
// of 0.5 is 127.5 and may be stored as 127 or 128. Alpha is not compared.
bool Near(const Color& a, const Color& b) {
    const float tolerance = 2.5f / 255.0f;
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string Describe(const Color& c) {
    return "(" + std::to_string(std::lround(c.r * 255)) + ", " + std::to_string(std::lround(c.g * 255)) + ", " +
           std::to_string(std::lround(c.b * 255)) + ")";
}

// A picture to check: pixels addressed like the game's screen, from the bottom left.
class Picture {
public:
    // Takes ownership of the surface and frees it at the end, so the caller must not free it, and
    // a second Picture on the same surface would free it twice.
    explicit Picture(SDL_Surface* surface) : surface_(surface) {}
    ~Picture() { SDL_FreeSurface(surface_); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // Gives null when the file can't be read or converted; the surface as loaded is freed either
    // way.
    static std::unique_ptr<Picture> Load(const std::filesystem::path& file) {
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        if (!loaded) return nullptr;
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        return converted ? std::make_unique<Picture>(converted) : nullptr;
    }
    // The conversion makes a new surface, so the picture keeps this frame's pixels while later
    // steps draw over the original, which stays with its owner.
    static std::unique_ptr<Picture> Copy(SDL_Surface* surface) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        return converted ? std::make_unique<Picture>(converted) : nullptr;
    }

    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }
    Color At(int x, int y) const {
        // SDL stores the top row first while y counts from the bottom, so y = 0 reads row 1919 of
        // a picture 1920 high. Nothing checks the range; x and y must lie inside.
        const int row = surface_->h - 1 - y;
        Uint32 pixel = 0;
        std::memcpy(&pixel, static_cast<const Uint8*>(surface_->pixels) + row * surface_->pitch + x * 4, 4);
        Uint8 r, g, b, a;
        SDL_GetRGBA(pixel, surface_->format, &r, &g, &b, &a);
        return Color::FromBytes(r, g, b, a);
    }
    // The ranges leave out x1 and y1, so 0 to 1080 by 0 to 1920 covers a whole canvas.
    int CountNear(const Color& color, int x0, int y0, int x1, int y1) const {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) count += Near(At(x, y), color);
        return count;
    }

private:
    SDL_Surface* surface_;
};

// Ends without a semicolon so that a test can stream a further note after it. The arguments appear
// more than once in the expansion, so an expression that copies the frame runs again when the
// check fails.
#define EXPECT_PIXEL(picture, x, y, color)       \
    EXPECT_TRUE(Near((picture).At(x, y), color)) \
        << "at (" << (x) << ", " << (y) << "): " << Describe((picture).At(x, y))

// An offscreen window on the fixed clock, drawing with the sprites and fonts under `assets`; null
// with the reason in `error`.
std::unique_ptr<SdlBackend> Offscreen(std::string& error, const std::filesystem::path& assets = FLYWAYS_ASSETS_DIR) {
    SdlBackendOptions options;
    // With the fixed timestep each Step advances time by a sixtieth of a second instead of by the
    // real clock, so frames don't depend on how fast the machine is.
    options.offscreen = true;
    options.fixedTimestep = true;
    options.assetsFolder = assets;
    return SdlBackend::Create(options, error);
}

// 100 pixels per world unit on the 1080 x 1920 canvas, the origin in the middle, over kBackground.
void AddCamera(Engine& engine) {
    Node& cameraNode = engine.CreateNode("Main Camera");
    cameraNode.SetLocalPosition({0.0f, 0.0f, -10.0f});
    // The orthographic size is half the visible height: 2 * 9.6 = 19.2 units over 1920 pixels
    // gives the 100 pixels per unit that the sampled positions rest on.
    cameraNode.AddComponent<Platform::Camera>().SetOrthographicSize(9.6f);
    cameraNode.AddComponent<Platform::CameraBackground>().color = kBackground;
}

// `half` is half the side in world units, so 1.0 makes a square 200 pixels wide around `at`. The
// component is returned so that a test can still set its sorting, mark it static or reach its
// node.
Platform::FilledPolygon& Square(Engine& engine, glm::vec2 at, float half, Color color) {
    Node& node = engine.CreateNode("square");
    node.SetLocalPosition({at, 0.0f});
    auto& polygon = node.AddComponent<Platform::FilledPolygon>();
    polygon.SetContours({{-half, -half}, {half, -half}, {half, half}, {-half, half}});
    polygon.color = color;
    return polygon;
}

// A small scene on the 1080 x 1920 canvas with 100 pixels per world unit, the origin in the middle
// (canvas pixel 540, 960).
void BuildScene(Engine& engine) {
    AddCamera(engine);

    Square(engine, {-3.0f, 4.0f}, 1.0f, kRed);                        // x 140..340, y 1260..1460
    Square(engine, {-2.0f, 4.0f}, 1.0f, kBlue).sorting = {0, 1};      // over the red one from x 240
    Square(engine, {-1.0f, 4.0f}, 1.0f, kMagenta).sorting = {0, -1};  // under both

    auto& frame = engine.CreateNode("frame").AddComponent<Platform::FilledPolygon>();
    frame.GetNode().SetLocalPosition({3.0f, 4.0f, 0.0f});
    // The second list is a hole, wound the opposite way to the outline. On the canvas the outline
    // spans x 690..990 and the hole 790..890, both around (840, 1360).
    frame.SetContours({{-1.5f, -1.5f}, {1.5f, -1.5f}, {1.5f, 1.5f}, {-1.5f, 1.5f}},
                      {{{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}}});
    frame.color = kYellow;

    auto& line = engine.CreateNode("route").AddComponent<Platform::Polyline>();
    // Half the width on each side of y 960 gives a band from 940 to 980, running from x 140 to
    // 940.
    line.points = {{-4.0f, 0.0f}, {4.0f, 0.0f}};
    line.width = 0.4f;
    line.color = kGreen;

    Node& pin = engine.CreateNode("pin");
    pin.SetLocalPosition({0.0f, -4.0f, 0.0f});
    pin.AddComponent<Platform::Circle>().radius = 1.0f;

    // Would cover (540, 260) if it were drawn; ExpectScene looks for bare background there.
    Square(engine, {0.0f, -7.0f}, 1.0f, kMagenta).GetNode().SetActive(false);

    Node& title = engine.CreateNode("title");
    title.SetLocalPosition({0.0f, 7.5f, 0.0f});
    auto& label = title.AddComponent<Platform::TextLabel>();
    label.text = "FLYWAYS";
    label.size = 100.0f;
    label.constantScreenSize = true;

    Node& canvas = engine.CreateNode("Canvas");
    canvas.AddComponent<Platform::Canvas>();
    Node& button = canvas.CreateChild("Button");
    // The rectangle is centred on the given position, so the button covers 50..150 both ways from
    // the canvas's bottom left corner.
    button.AddComponent<Platform::UiRect>().Place({0.0f, 0.0f}, {100.0f, 100.0f}, {100.0f, 100.0f});
    button.AddComponent<Platform::Image>().SetColor({kOrange.r, kOrange.g, kOrange.b, 1.0f});
}

// A failed ASSERT in here returns from this function alone; the calling test carries on after it.
void ExpectScene(const Picture& picture) {
    ASSERT_EQ(picture.Width(), 1080);
    ASSERT_EQ(picture.Height(), 1920);
    EXPECT_PIXEL(picture, 190, 1360, kRed);
    // The blue square spans x 240..440, so 290 lies where it overlaps the red one and 390 where it
    // overlaps the magenta one; 190 and 490 each lie in one square alone.
    EXPECT_PIXEL(picture, 290, 1360, kBlue) << "higher order on top";
    EXPECT_PIXEL(picture, 390, 1360, kBlue) << "lower order beneath";
    EXPECT_PIXEL(picture, 490, 1360, kMagenta);
    EXPECT_PIXEL(picture, 740, 1360, kYellow);
    EXPECT_PIXEL(picture, 840, 1360, kBackground) << "the hole";
    EXPECT_PIXEL(picture, 640, 960, kGreen);
    EXPECT_PIXEL(picture, 640, 990, kBackground) << "the line is 40 pixels wide";
    EXPECT_PIXEL(picture, 540, 560, kWhite);
    // This point is 90 pixels right of and 90 above the centre, about 127 away: beyond the radius
    // of 100 but still inside the square around the circle, so a circle drawn as a square would
    // fail.
    EXPECT_PIXEL(picture, 630, 650, kBackground) << "outside the circle's rim";
    EXPECT_PIXEL(picture, 540, 260, kBackground) << "inactive nodes are not drawn";
    EXPECT_PIXEL(picture, 100, 100, kOrange) << "the UI image";
    EXPECT_PIXEL(picture, 10, 10, kBackground);
    // The title: white letters about 100 pixels high around (540, 1710), nothing white far from it.
    const int letters = picture.CountNear(kWhite, 300, 1640, 780, 1780);
    // Smoothed letter edges are too far from white to count, so the threshold is about the solid
    // insides of the letters.
    EXPECT_GT(letters, 2000);
    EXPECT_EQ(picture.CountNear(kWhite, 0, 1640, 250, 1780), 0);
    EXPECT_EQ(picture.CountNear(kWhite, 300, 1780, 780, 1920), 0);
}

TEST(SdlFrameTest, OffscreenFrameShowsTheShapesWhereTheCameraSeesThem) {
    std::string error;
    auto backend = Offscreen(error);
    ASSERT_TRUE(backend) << error;
    Engine engine(*backend);
    BuildScene(engine);
    engine.Step();

    const auto drawn = Picture::Copy(backend->Offscreen()->Surface());
    ASSERT_TRUE(drawn);
    ExpectScene(*drawn);

    const Testing::TempFolder folder;
    const auto file = folder.path() / "sdl-frame-test.png";
    // The saved file must show the same scene as the surface, which also covers writing the PNG
    // and reading it back the right way up.
    ASSERT_TRUE(backend->SaveScreenshot(file, error)) << error;
    const auto saved = Picture::Load(file);
    ASSERT_TRUE(saved) << IMG_GetError();
    ExpectScene(*saved);

    // One step has run, so the time passed and the length of the last frame are both a sixtieth of
    // a second.
    EXPECT_NEAR(engine.time().deltaTime, 1.0f / 60.0f, 1e-6f);
    EXPECT_NEAR(engine.time().unscaledTime, 1.0 / 60.0, 1e-9) << "the fixed clock follows the frames";
}

TEST(SdlFrameTest, ScreenshotOfAHeadlessEngineNeedsNoWindow) {
    Platform::HeadlessBackend headless;
    Engine engine(headless);
    BuildScene(engine);
    // The headless backend has no surface to copy, so the picture comes from SdlScreenshot alone,
    // which is given the engine.
    engine.Step();
    const Testing::TempFolder folder;
    const auto file = folder.path() / "sdl-screenshot-test.png";
    std::string error;
    ASSERT_TRUE(Frontend::Sdl::SdlScreenshot::Save(engine, file, error)) << error;
    const auto saved = Picture::Load(file);
    ASSERT_TRUE(saved) << IMG_GetError();
    ExpectScene(*saved);

    // A folder that doesn't exist must give false and an error naming the path, not a silent loss
    // of the picture.
    EXPECT_FALSE(Frontend::Sdl::SdlScreenshot::Save(engine, "/nonexistent-folder/shot.png", error));
    EXPECT_NE(error.find("/nonexistent-folder/shot.png"), std::string::npos) << error;
}

TEST(SdlFrameTest, UiTextWrapsInsideItsRectangleOnItsSide) {
    Platform::HeadlessBackend headless;
    Engine engine(headless);
    Node& canvas = engine.CreateNode("Canvas");
    canvas.AddComponent<Platform::Canvas>();
    Node& label = canvas.CreateChild("Label");
    // 300 x 400 around the canvas's centre: x 390..690, y 760..1160.
    label.AddComponent<Platform::UiRect>().Place({0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 400.0f});
    auto& text = label.AddComponent<Platform::Text>();
    text.SetString("one two three four five");
    text.SetFontSize(60.0f);
    text.SetAlignment(Platform::TextAlignment::TopRight);

    const Testing::TempFolder folder;
    const auto file = folder.path() / "sdl-text-test.png";
    std::string error;
    ASSERT_TRUE(Frontend::Sdl::SdlScreenshot::Save(engine, file, error)) << error;
    const auto picture = Picture::Load(file);
    ASSERT_TRUE(picture);

    // Each bound starts at the opposite extreme so that the first white pixel replaces it. With no
    // text at all, rightmost and highest stay 0 and fail their lower limits below.
    int rightmost = 0, lowest = 1920, highest = 0, leftmost = 1080;
    for (int y = 0; y < 1920; ++y)
        for (int x = 0; x < 1080; ++x)
            if (Near(picture->At(x, y), kWhite)) {
                rightmost = std::max(rightmost, x);
                leftmost = std::min(leftmost, x);
                lowest = std::min(lowest, y);
                highest = std::max(highest, y);
            }
    EXPECT_LE(rightmost, 690);
    EXPECT_GE(rightmost, 670) << "lines end at the right edge";
    EXPECT_GE(leftmost, 390);
    EXPECT_LE(highest, 1160);
    EXPECT_GE(highest, 1120) << "the first line sits at the top";
    // Some white must lie below y 980, 180 pixels under the top of the rectangle, which a single
    // line at font size 60 would not reach.
    EXPECT_LT(lowest, 1160 - 3 * 60) << "the words wrap onto several lines";
}

// The same scene with the squares, the frame and the line kept as the still picture: the red, frame
// and line lead the drawing order; the blue square, drawn over them after the circle, is not part of it.
TEST(SdlFrameTest, TheStillWorldIsOnePictureDrawnAgainOnlyWhenItChanges) {
    std::string error;
    auto backend = Offscreen(error);
    ASSERT_TRUE(backend) << error;
    Engine engine(*backend);
    BuildScene(engine);
    Platform::FilledPolygon* red = nullptr;
    for (const auto& scene : engine.LoadedScenes()) {
        for (const auto& root : scene->roots) {
            // Only components on root nodes are visited, so the button, a child of the canvas, is
            // left alone. The circle and the title are skipped and stay drawn every frame; every
            // other drawable is marked static, the blue square and the inactive one included.
            for (size_t i = 0; i < root->ComponentCount(); ++i) {
                auto* drawable = dynamic_cast<Platform::Drawable*>(&root->ComponentAt(i));
                if (!drawable || dynamic_cast<Platform::Circle*>(drawable) ||
                    dynamic_cast<Platform::TextLabel*>(drawable))
                    continue;
                drawable->isStatic = true;
                auto* polygon = dynamic_cast<Platform::FilledPolygon*>(drawable);
                if (polygon && polygon->color == kRed) red = polygon;
            }
        }
    }
    ASSERT_TRUE(red);
    engine.Step();
    ExpectScene(*Picture::Copy(backend->Offscreen()->Surface()));
    ASSERT_TRUE(backend->LastFrame().still);
    // A reference, not a copy: the redraw count read through it below follows the steps that come
    // after.
    const auto& still = backend->Drawer()->Still();
    EXPECT_EQ(still.Redraws(), 1);

    engine.Step();
    EXPECT_EQ(still.Redraws(), 1) << "an unchanged frame copies the picture";
    ExpectScene(*Picture::Copy(backend->Offscreen()->Surface()));

    // Half a unit to the right: the world moves 50 pixels left, inside the picture's margin.
    Platform::Camera* camera = Platform::Camera::FindMain(engine);
    ASSERT_TRUE(camera);
    // The red square now spans x 90..290, which puts 140 well inside it, and the blue one
    // 190..390, which puts 300 inside that. The count must stay at 1 because the picture is copied
    // from a shifted place.
    camera->GetNode().SetLocalPosition({0.5f, 0.0f, -10.0f});
    engine.Step();
    EXPECT_EQ(still.Redraws(), 1);
    auto moved = Picture::Copy(backend->Offscreen()->Surface());
    EXPECT_PIXEL(*moved, 140, 1360, kRed);
    EXPECT_PIXEL(*moved, 300, 1360, kBlue) << "the square drawn every frame moves with it";

    red->color = kGreen;
    // The camera hasn't moved since the last step, so the colour alone must cause the second
    // redraw.
    engine.Step();
    EXPECT_EQ(still.Redraws(), 2) << "a changed colour draws the picture again";
    EXPECT_PIXEL(*Picture::Copy(backend->Offscreen()->Surface()), 140, 1360, kGreen);
}

// A frame that holds the last one puts the still picture back only where the last frame drew over
// it: whatever moves, the frame is the one a renderer drawing it whole makes.
TEST(SdlFrameTest, AFrameDrawnOverTheLastLooksAsIfDrawnWhole) {
    std::string error;
    auto backend = Offscreen(error);
    ASSERT_TRUE(backend) << error;
    Engine engine(*backend);
    AddCamera(engine);
    // The two static squares make up the still picture; the moving square crosses the red one and
    // the label crosses the blue one, so the places they leave must get those colours back and not
    // just the background.
    Square(engine, {-2.0f, 6.0f}, 1.5f, kRed).isStatic = true;
    Square(engine, {2.0f, -1.0f}, 2.0f, kBlue).isStatic = true;
    auto& square = Square(engine, {0.0f, 0.0f}, 0.5f, kOrange);
    Node& label = engine.CreateNode("label");
    auto& text = label.AddComponent<Platform::TextLabel>();
    text.size = 60.0f;
    text.constantScreenSize = true;
    Node& canvas = engine.CreateNode("Canvas");
    canvas.AddComponent<Platform::Canvas>();
    Node& badge = canvas.CreateChild("badge");
    auto& badgeRect = badge.AddComponent<Platform::UiRect>();
    // At an alpha of 0.6 the badge would build up colour wherever it were blended over its own
    // last image, so the part under it has to be restored before it is drawn again.
    badge.AddComponent<Platform::Image>().SetColor({0.2f, 0.8f, 0.3f, 0.6f});

    const auto whole = Frontend::Sdl::SdlOffscreenTarget::Create(1080, 1920, error);
    ASSERT_TRUE(whole) << error;
    // Declared after the target whose renderer it uses, so it is destroyed first.
    Frontend::Sdl::SdlDrawListRenderer wholeRenderer(whole->Renderer(), FLYWAYS_ASSETS_DIR);
    wholeRenderer.SetOutputSurface(whole->Surface());
    for (int frame = 0; frame < 6; ++frame) {
        // Apart from each other: the square along the top, the label across the middle, the badge low.
        square.GetNode().SetLocalPosition({-4.0f + 1.7f * frame, 6.5f - 0.3f * frame, 0.0f});
        label.SetLocalPosition({3.0f - 1.1f * frame, -1.0f + 0.5f * frame, 0.0f});
        text.text = "frame " + std::to_string(frame);
        badgeRect.Place({0.0f, 0.0f}, {150.0f + 130.0f * frame, 300.0f - 30.0f * frame}, {160.0f, 90.0f});
        engine.Step();
        // Without this the reference could reuse its own last frame too, and the comparison would
        // no longer be against a frame drawn whole.
        wholeRenderer.ForgetFrame();
        wholeRenderer.Draw(backend->LastFrame());
        // SDL may hold drawing commands back until the frame is presented, so the surface is
        // complete only after this call.
        SDL_RenderPresent(whole->Renderer());
        const auto drawn = Picture::Copy(backend->Offscreen()->Surface());
        const auto expected = Picture::Copy(whole->Surface());
        ASSERT_TRUE(drawn && expected);
        // Differences are summed and checked once per frame, since a failed check for each of the
        // 2,073,600 pixels would flood the log.
        int differing = 0;
        for (int y = 0; y < 1920; ++y)
            for (int x = 0; x < 1080; ++x) differing += !Near(drawn->At(x, y), expected->At(x, y));
        EXPECT_EQ(differing, 0) << "frame " << frame;
    }
    // Six frames of moving things leave the still picture as it was first drawn.
    EXPECT_EQ(backend->Drawer()->Still().Redraws(), 1);
}

TEST(SdlFrameTest, BakedShapesAreCopiesTurnedAndMirroredLikeTheirNodes) {
    std::string error;
    auto backend = Offscreen(error);
    ASSERT_TRUE(backend) << error;
    Engine engine(*backend);
    AddCamera(engine);
    // An arm one unit long along the shape's x axis, and a short stub along its y axis.
    const std::vector<Platform::ShapePart> arm{{{{0.0f, -0.1f}, {1.0f, -0.1f}, {1.0f, 0.1f}, {0.0f, 0.1f}}, kRed},
                                               {{{-0.1f, 0.0f}, {0.1f, 0.0f}, {0.1f, 0.5f}, {-0.1f, 0.5f}}, kYellow}};
    auto place = [&](glm::vec2 at, float degrees, glm::vec3 scale) {
        Node& node = engine.CreateNode("plane");
        node.SetLocalPosition({at, 0.0f});
        // Turning is counter-clockwise: at 90 degrees the arm's tip goes from (1, 0) to (0, 1) and
        // the stub's from (0, 0.5) to (-0.5, 0).
        node.SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
        node.SetLocalScale(scale);
        auto& shape = node.AddComponent<Platform::Shape>();
        shape.SetParts(arm);
        shape.baked = true;
    };
    place({-3.0f, 0.0f}, 90.0f, glm::vec3(1.0f));    // arm up, stub left
    place({3.0f, 0.0f}, 0.0f, {1.0f, -1.0f, 1.0f});  // arm right, stub down
    place({0.0f, -5.0f}, 0.0f, {2.0f, 1.0f, 1.0f});  // stretched: drawn as triangles
    engine.Step();
    // The turned and the mirrored shape are the two copies. The third has unequal scales and is
    // not among them, though it is marked baked like the others.
    EXPECT_EQ(backend->LastFrame().copies.size(), 2u);

    const auto picture = Picture::Copy(backend->Offscreen()->Surface());
    // (-3, 0) is canvas pixel (240, 960); (3, 0) is (840, 960); (0, -5) is (540, 460).
    EXPECT_PIXEL(*picture, 240, 1040, kRed);
    // An unturned arm would cover this point, 80 pixels to the right of the node.
    EXPECT_PIXEL(*picture, 320, 960, kBackground);
    EXPECT_PIXEL(*picture, 205, 960, kYellow);
    EXPECT_PIXEL(*picture, 920, 960, kRed);
    EXPECT_PIXEL(*picture, 840, 925, kYellow) << "mirrored: the stub points down";
    EXPECT_PIXEL(*picture, 840, 995, kBackground);
    // This is 160 pixels from the node; without the stretch the arm would end at 100, at x 640.
    EXPECT_PIXEL(*picture, 700, 460, kRed) << "two units long once stretched";
}

TEST(SdlFrameTest, ATextLetGoLendsItsPlaceToANewOneAndIsRasterisedAfreshWhenShownAgain) {
    std::string error;
    auto backend = Offscreen(error);
    ASSERT_TRUE(backend) << error;
    Engine engine(*backend);
    AddCamera(engine);
    auto& label = engine.CreateNode("label").AddComponent<Platform::TextLabel>();
    label.size = 80.0f;
    label.constantScreenSize = true;
    // The white pixels of a frame showing `text`, after `frames` frames of it.
    const auto shown = [&](const std::string& text, int frames) {
        label.text = text;
        // The text stays the same through all the frames, so any other text shown before goes
        // unused for that many frames.
        for (int i = 0; i < frames; ++i) engine.Step();
        return Picture::Copy(backend->Offscreen()->Surface())->CountNear(kWhite, 0, 0, 1080, 1920);
    };
    const int narrow = shown("I", 1);
    const int wide = shown("WWWWWW", 1);
    // The two counts must lie far apart, or a place still holding the wrong text could pass the
    // comparisons below.
    ASSERT_GT(wide, 4 * narrow);
    // Both unused long enough to be let go; the next text takes the place of one of them.
    shown("-", Frontend::Sdl::SdlTextRenderer::kKeepFrames + 10);
    // Eight letters must give more white than the six before; a recycled place still showing old
    // pixels, or cut to an old size, would fall short.
    EXPECT_GT(shown("MMMMMMMM", 1), wide) << "a new text in a recycled place shows its own words";
    // Both texts were let go, so they are made anew, and equal counts show they come out as they
    // did the first time.
    EXPECT_EQ(shown("I", 1), narrow);
    EXPECT_EQ(shown("WWWWWW", 1), wide);
}

// Sprites standing upright on the screen are copied from pictures made at their drawn size: a picture
// with a colour in each quarter shows which way up it lands, and its tint and fade show over the
// background as SDL's blending would.
TEST(SdlFrameTest, UprightSpritesShowTheirPictureTintedFadedAndFlippedAsDrawn) {
    const Testing::TempFolder assets;
    std::filesystem::create_directories(assets.path() / "sprites");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the backend is created. SVG's y runs downwards: red is top left, blue top right,
    // green bottom left and yellow bottom right.
    std::ofstream(assets.path() / "sprites" / "quarters.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4" viewBox="0 0 4 4">)"
        << R"(<rect x="0" y="0" width="2" height="2" fill="#ff0000"/><rect x="2" y="0" width="2" height="2" fill="#0000ff"/>)"
        << R"(<rect x="0" y="2" width="2" height="2" fill="#00ff00"/><rect x="2" y="2" width="2" height="2" fill="#ffff00"/>)"
        << "</svg>";
    std::string error;
    auto backend = Offscreen(error, assets.path());
    ASSERT_TRUE(backend) << error;
    Engine engine(*backend);
    AddCamera(engine);
    // Two units square at (-3, 0), canvas pixel (240, 960), mirrored left to right.
    Node& world = engine.CreateNode("world sprite");
    world.SetLocalPosition({-3.0f, 0.0f, 0.0f});
    auto& sprite = world.AddComponent<Platform::SpriteRenderer>();
    sprite.sprite = "quarters";
    sprite.size = {2.0f, 2.0f};
    sprite.flipX = true;
    Node& canvas = engine.CreateNode("Canvas");
    canvas.AddComponent<Platform::Canvas>();
    // `at` is the centre in canvas pixels from the bottom left, so the first image covers x
    // 600..800 and y 1300..1500.
    auto image = [&](glm::vec2 at, Color color) {
        Node& node = canvas.CreateChild("image");
        node.AddComponent<Platform::UiRect>().Place({0.0f, 0.0f}, at, {200.0f, 200.0f});
        auto& drawn = node.AddComponent<Platform::Image>();
        drawn.SetSprite("quarters");
        drawn.SetColor({color.r, color.g, color.b, color.a});
    };
    image({700.0f, 1400.0f}, kWhite);
    // The tint halves red and leaves green and blue as they are, and the last value fades the
    // whole image to half.
    image({700.0f, 500.0f}, {0.5f, 1.0f, 1.0f, 0.5f});
    engine.Step();

    const auto picture = Picture::Copy(backend->Offscreen()->Surface());
    ASSERT_TRUE(picture);
    EXPECT_PIXEL(*picture, 650, 1450, kRed) << "top left";
    EXPECT_PIXEL(*picture, 750, 1450, kBlue);
    EXPECT_PIXEL(*picture, 650, 1350, kGreen);
    EXPECT_PIXEL(*picture, 750, 1350, kYellow);
    EXPECT_PIXEL(*picture, 590, 1400, kBackground) << "nothing past the rectangle";
    EXPECT_PIXEL(*picture, 810, 1400, kBackground);
    // The sprite covers x 140..340 and y 860..1060, so this is its upper left quarter, which holds
    // red when not mirrored.
    EXPECT_PIXEL(*picture, 190, 1010, kBlue) << "mirrored: the right half on the left";
    EXPECT_PIXEL(*picture, 290, 1010, kRed);
    EXPECT_PIXEL(*picture, 190, 910, kYellow);
    // Red times the tint, half over the background; yellow likewise.
    EXPECT_PIXEL(*picture, 650, 550,
                 (Color{0.5f * 0.5f + 0.5f * kBackground.r, 0.5f * kBackground.g, 0.5f * kBackground.b, 1.0f}));
    // Yellow keeps its full green under the tint, so green is 0.5 + 0.1 = 0.6 while red is 0.30
    // again.
    EXPECT_PIXEL(*picture, 750, 450,
                 (Color{0.5f * 0.5f + 0.5f * kBackground.r, 0.5f + 0.5f * kBackground.g, 0.5f * kBackground.b, 1.0f}));
    // The pixels alone can't tell which way the sprites were drawn, so the count of pictures made
    // is checked as well.
    EXPECT_GT(backend->Drawer()->Sprites().Makes(), 0) << "drawn from the pictures, not through SDL";
}

}  // namespace

#endif
