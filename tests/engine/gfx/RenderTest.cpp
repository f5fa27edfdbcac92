/*
 * Renders small scenes offscreen, reads the pixels back and checks colours at points whose content
 * is known. World points become pixels through the scene's own camera matrix, while UI checks use
 * screen coordinates counted from the bottom left. Several tests share one built world and vary
 * its cameras, fog or resolution. Others cover font caching, glyph coverage, UI images, mirrored
 * meshes and window resizing. The suite runs once per context, through the parameter values given
 * at the end.
 */
#include "engine/gfx/FontLibrary.h"
#include "engine/mesh/Primitives.h"
#include "tests/engine/gfx/RenderFixture.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace engine::gfx {
namespace {

using namespace testing_support;

// The way the light travels, so y is negative. It is not of unit length; the shadow check
// normalises it before use.
const glm::vec3 kSunDirection{-0.5f, -1.0f, 0.6f};
// The tower's foot, not its centre. Both the mesh and the shadow check start from here, so they
// move together.
const glm::vec3 kTowerBase{1.5f, 0.0f, 1.5f};
constexpr float kTowerHeight = 3.0f;

// Adds fresh meshes to the registry at each call and sets viewProjection, which Pixel relies on.
// The tests probe fixed places in this world, so an item that moves needs its probe moved too.
Scene BuildWorld(MeshRegistry& meshes) {
    Scene scene;
    draw::DrawList& list = scene.list;
    list.camera.view = glm::lookAtLH(glm::vec3(0, 5, -9), glm::vec3(0, 0.5f, 0.5f), glm::vec3(0, 1, 0));
    list.camera.projection = glm::perspectiveLH_NO(glm::radians(45.0f), 640.0f / 360.0f, 0.1f, 100.0f);
    list.camera.clearColour = {0.1f, 0.12f, 0.16f, 1};
    scene.viewProjection = list.camera.projection * list.camera.view;
    list.ambient = {0.35f, 0.38f, 0.45f};
    list.sun = {.enabled = true,
                .direction = kSunDirection,
                .colour = {1, 0.95f, 0.85f},
                .intensity = 0.9f,
                .shadows = true,
                .shadowDistance = 25.0f,
                .shadowStrength = 0.85f};
    list.pointLights.push_back({{-2.5f, 1.5f, -1.0f}, {1.0f, 0.6f, 0.3f}, 4.0f, 1.0f});

    list.meshes.push_back(Mesh(meshes.Add(MakePlane(20, 20, 20)), {0, 0, 0}, {0.85f, 0.85f, 0.8f, 1}));
    // Centred at y 0.5 with height 1, so the top face lies at y 1, where the scene test samples
    // it.
    list.meshes.push_back(
        Mesh(meshes.Add(MakeRoundedBox({1, 1, 1}, 0.08f)), {-2, 0.5f, 0}, {0.9f, 0.15f, 0.1f, 1}));
    // The centre is raised by 1.5, half of kTowerHeight, to stand the tower on the floor. The two
    // have to change together.
    list.meshes.push_back(Mesh(meshes.Add(MakeBox({0.6f, kTowerHeight, 0.6f})),
                               kTowerBase + glm::vec3(0, 1.5f, 0), {0.2f, 0.35f, 0.9f, 1}));
    list.meshes.push_back(Mesh(meshes.Add(MakeSphere(0.6f)), {3.2f, 0.6f, -1.5f}, {1.0f, 0.6f, 0.2f, 1}));
    draw::MeshItem glass =
        Mesh(meshes.Add(MakeHexagonalPrism(0.5f, 1.2f)), {-0.2f, 0.6f, 2.5f}, {0.3f, 0.9f, 0.8f, 0.5f});
    glass.material.blend = draw::Blend::Alpha;
    list.meshes.push_back(glass);
    draw::MeshItem lamp = Mesh(meshes.Add(MakeTorus(0.4f, 0.1f)), {-3.5f, 0.6f, 2.5f}, {0.2f, 0.2f, 0.2f, 1});
    lamp.material.emissive = {0.9f, 0.8f, 0.2f};
    list.meshes.push_back(lamp);

    draw::LineItem line;
    // The middle point is where the scene test samples the line's colour.
    line.points = {{-2.5f, 0.1f, -2.5f}, {0, 0.1f, -2.0f}, {2.5f, 0.1f, -2.5f}};
    line.startWidth = 0.3f;
    line.endWidth = 0.3f;
    line.startColour = line.endColour = {1.0f, 0.85f, 0.0f, 1.0f};
    list.lines.push_back(line);

    draw::SpriteItem sign;
    sign.world = glm::translate(glm::mat4(1.0f), glm::vec3(-4.2f, 1.6f, 5.0f));
    sign.colour = {0.1f, 0.8f, 0.2f, 1.0f};
    sign.size = {1.0f, 0.8f};
    list.sprites.push_back(sign);

    draw::ParticleItem sparks;
    // Spaced 0.15 apart from x -3.0 to -2.4; the middle one, at -2.7, is where the colour is
    // sampled.
    for (int i = 0; i < 5; ++i) {
        sparks.particles.push_back(
            {{-3.0f + 0.15f * static_cast<float>(i), 3.0f, 8.0f}, 1.2f, {1.0f, 0.5f, 0.1f, 0.9f}});
    }
    list.particles.push_back(sparks);
    return scene;
}

// In pixels from the bottom left. The right edge is at 630 and the top at 350, which keeps the
// panel inside the 640 x 360 window.
const draw::ScreenRect kPanel{370, 230, 260, 120};
const char* const kTextLines[] = {"Café déjà vu · Ελληνικά", "Привет, мир!", "ሰላም ዓለም"};

// Slot 0 is the top one, as y counts upwards: it starts at 230 + 120 - 10 - 34 = 306, the next two
// at 272 and 238. With a height of 30 this leaves 4 pixels between lines.
draw::ScreenRect TextLine(int i) {
    return {kPanel.x + 10, kPanel.y + kPanel.height - 10 - 34.0f * static_cast<float>(i + 1), 240, 30};
}

// Later UI items draw over earlier ones, so the panel goes in before its text. The three lines
// differ in script and style, and the middle one in font as well.
void AddPanel(draw::DrawList& list) {
    draw::UiImage panel;
    panel.colour = {0.08f, 0.08f, 0.12f, 0.92f};
    panel.rect = kPanel;
    list.ui.push_back(panel);
    const draw::TextStyle styles[] = {draw::TextStyle::Normal, draw::TextStyle::Bold,
                                      draw::TextStyle::Italic};
    for (int i = 0; i < 3; ++i) {
        draw::UiText text;
        text.text = kTextLines[i];
        text.font = i == 1 ? "DejaVuSans" : "NotoSans";
        text.sizePx = 20;
        text.style = styles[i];
        text.rect = TextLine(i);
        text.vertical = draw::VerticalAlign::Middle;
        list.ui.push_back(text);
    }
}

TEST_P(RenderTest, LitSceneWithShadowLineParticlesAndTextPanel) {
    Scene scene = BuildWorld(meshes_);
    AddPanel(scene.list);
    const Picture picture = Capture(scene.list, "scene");

    const glm::vec3 box = picture.At(scene.Pixel({-2.0f, 1.0f, 0.0f})); // top face of the red box
    EXPECT_GT(box.x, 0.4f) << Describe(box);
    EXPECT_GT(box.x, 2.0f * box.y) << Describe(box);

    const glm::vec3 litFloor = picture.At(scene.Pixel({-0.5f, 0.0f, 0.5f}));
    EXPECT_GT(Brightness(litFloor), 0.6f) << Describe(litFloor);

    // Halfway along the tower's shadow on the floor.
    const glm::vec3 sun = glm::normalize(kSunDirection);
    const glm::vec2 along = glm::normalize(glm::vec2(sun.x, sun.z));
    // Height times horizontal over vertical travel: 3 x 0.781 = 2.34. Half of that along (-0.64,
    // 0.77) from the foot gives about (0.75, 0, 2.4). In these vec2 values y holds the world's z.
    const float shadowLength = kTowerHeight * glm::length(glm::vec2(sun.x, sun.z)) / -sun.y;
    const glm::vec3 shadowPoint = kTowerBase + glm::vec3(along.x, 0, along.y) * (shadowLength * 0.5f);
    const glm::vec3 shadow = picture.At(scene.Pixel(shadowPoint));
    // Compared with the lit floor and not with black, since ambient light still reaches the
    // shadow.
    EXPECT_LT(Brightness(shadow), 0.7f * Brightness(litFloor))
        << Describe(shadow) << " vs " << Describe(litFloor);

    const glm::vec3 sign = picture.At(scene.Pixel({-4.2f, 1.6f, 5.0f}));
    EXPECT_GT(sign.y, 0.6f) << Describe(sign);
    EXPECT_LT(sign.x, 0.3f) << Describe(sign);

    // Half-transparent glass over the floor: a mix of the two, so neither colour as it stands.
    const glm::vec3 glass = picture.At(scene.Pixel({-0.2f, 0.6f, 2.5f}));
    EXPECT_GT(glass.y, glass.x + 0.1f) << Describe(glass);
    // Before lighting, the glass has a red of 0.3 and the floor 0.85, so a value above 0.35 shows
    // the floor coming through.
    EXPECT_GT(glass.x, 0.35f) << Describe(glass);

    const glm::vec3 line = picture.At(scene.Pixel({0, 0.1f, -2.0f}));
    EXPECT_GT(line.x, 0.8f) << Describe(line);
    EXPECT_LT(line.z, 0.3f) << Describe(line);

    const glm::vec3 sparks = picture.At(scene.Pixel({-2.7f, 3.0f, 8.0f}));
    EXPECT_GT(sparks.x, 0.8f) << Describe(sparks);
    EXPECT_GT(sparks.x, sparks.z + 0.4f) << Describe(sparks);

    // Four pixels in from the panel's corner, clear of the text slots, which begin 10 pixels in.
    const glm::vec3 panel = picture.At({static_cast<int>(kPanel.x) + 4, static_cast<int>(kPanel.y) + 4});
    EXPECT_LT(Brightness(panel), 0.15f) << Describe(panel);
    for (int i = 0; i < 3; ++i) {
        const draw::ScreenRect r = TextLine(i);
        // Counts bright pixels and leaves glyph shapes alone. A slot has 240 x 30 = 7200 pixels
        // and the panel behind it is dark, so more than 150 bright ones need real text.
        int ink = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                ink += Brightness(picture.At({x, y})) > 0.7f ? 1 : 0;
            }
        }
        EXPECT_GT(ink, 150) << "no text drawn for line " << i << ": " << kTextLines[i];
    }
}

TEST_P(RenderTest, FontFacesBeyondTheCapAreDroppedLeastRecentlyUsedFirst) {
    FontLibrary fonts(kAssets / "fonts");
    FontFace* first = fonts.Get("NotoSans", draw::TextStyle::Normal, 10);
    ASSERT_NE(first, nullptr);
    // Opens kMaxFaces + 4 further sizes, enough to pass the cap several times over. Size 10 is
    // asked for again in each round, so it is never the least recently used, and face is read
    // before a later Get could drop it.
    for (std::size_t size = 11; size < 11 + FontLibrary::kMaxFaces + 4; ++size) {
        FontFace* face = fonts.Get("NotoSans", draw::TextStyle::Normal, static_cast<float>(size));
        ASSERT_NE(face, nullptr);
        EXPECT_GT(face->LineHeight(), static_cast<float>(size)); // a live face, opened at that size
        fonts.Get("NotoSans", draw::TextStyle::Normal, 10);      // kept in use throughout
    }
    EXPECT_EQ(fonts.faceCount(), FontLibrary::kMaxFaces);
    // The same pointer has to come back, as it would if size 10 was kept and not opened anew.
    EXPECT_EQ(fonts.Get("NotoSans", draw::TextStyle::Normal, 10), first);
    EXPECT_GT(first->Advance(U'W'), 5.0f);
}

TEST_P(RenderTest, FontsCoverTheScriptsTheTextUses) {
    FontLibrary fonts(kAssets / "fonts");
    FontFace* face = fonts.Get("NotoSans", draw::TextStyle::Italic, 20);
    ASSERT_NE(face, nullptr);
    // One letter each from the Latin, Greek, Cyrillic, Ethiopic and Georgian scripts.
    for (char32_t c : {U'é', U'λ', U'ж', U'ሰ', U'ა'}) {
        EXPECT_TRUE(face->Covers(c)) << "U+" << std::hex << static_cast<unsigned>(c);
    }
    // A tag character with no visible shape, to show that Covers can also answer no.
    EXPECT_FALSE(face->Covers(U'\U000E0001'));
}

// A 12 x 12 frame: blue bottom rows, red top rows, green elsewhere.
void WriteFrameTexture(const std::filesystem::path& path) {
    // Each colour band is 4 rows deep, matching the slice of 4 that the UI test uses. With 4 bytes
    // per pixel a row takes 12 * 4 = 48 bytes, the stride passed to the writer.
    std::vector<unsigned char> pixels;
    for (int row = 0; row < 12; ++row) { // PNG rows go top to bottom
        for (int x = 0; x < 12; ++x) {
            const bool top = row < 4;
            const bool bottom = row >= 8;
            pixels.insert(pixels.end(), {static_cast<unsigned char>(top ? 255 : 0),
                                         static_cast<unsigned char>(top || bottom ? 0 : 255),
                                         static_cast<unsigned char>(bottom ? 255 : 0), 255});
        }
    }
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(stbi_write_png(path.string().c_str(), 12, 12, 4, pixels.data(), 12 * 4));
}

TEST_P(RenderTest, UiSlicesClipsTintsAndShowsMissingTextures) {
    // Has to exist before the first capture, because the list names it as a texture, by its path
    // under the assets folder without the extension.
    WriteFrameTexture(kAssets / "test-textures" / "frame.png");
    std::vector<std::string> logged;
    // The sink refers to the local vector, so the previous one is put back before the vector goes
    // away.
    const Log::Sink previous =
        Log::SetSink([&](Log::Level, std::string_view line) { logged.emplace_back(line); });

    draw::DrawList list;
    list.camera.clearColour = {0, 0, 0, 1};
    list.ui.push_back(draw::ScreenTint{{0, 0, 1, 0.5f}}); // first: under every other item
    draw::UiImage frame;
    frame.texture = "test-textures/frame";
    frame.rect = {20, 20, 200, 100};
    // 4 texels at a scale of 2 make borders of 8 pixels. The frame spans y 20 to 120, so the top
    // border covers 112 to 120 and the bottom one 20 to 28.
    frame.slice = {4, 4, 4, 4};
    frame.sliceScale = 2;
    list.ui.push_back(frame);
    draw::UiImage masked;
    masked.rect = {300, 20, 100, 100};
    masked.clipped = true;
    // Keeps the left half of the image, x 300 to 350; the probes at 325 and 375 lie on either side
    // of the cut.
    masked.clip = {300, 20, 50, 100};
    list.ui.push_back(masked);
    draw::UiImage missing;
    missing.texture = "no/such/picture";
    missing.rect = {450, 20, 64, 64};
    list.ui.push_back(missing);
    Capture(list, "ui");
    const Picture picture = Capture(list, "ui"); // the second frame must not log the missing file again
    Log::SetSink(previous);

    EXPECT_EQ(picture.At({120, 116}), glm::vec3(1, 0, 0)); // top border, 8 px tall on screen
    EXPECT_EQ(picture.At({120, 23}), glm::vec3(0, 0, 1));  // bottom border
    EXPECT_EQ(picture.At({120, 70}), glm::vec3(0, 1, 0));  // stretched centre
    EXPECT_EQ(picture.At({325, 70}), glm::vec3(1, 1, 1));  // inside the mask
    EXPECT_NEAR(picture.At({375, 70}).z, 0.5f, 0.01f);     // outside: only the tint
    EXPECT_EQ(picture.At({452, 22}), glm::vec3(1, 0, 1));  // magenta checker square
    // No image covers this point: half-opaque blue over black gives 0.5, which shows that the tint
    // reaches beyond the other items.
    EXPECT_NEAR(picture.At({600, 300}).z, 0.5f, 0.01f);
    const auto mentions = std::count_if(logged.begin(), logged.end(), [](const std::string& line) {
        return line.find("no/such/picture") != std::string::npos;
    });
    EXPECT_EQ(mentions, 1);
}

TEST_P(RenderTest, MirroredMeshesStillShowTheirOutside) {
    Scene scene;
    // Just the camera is taken from the shared world; its meshes are registered but not drawn.
    scene.list.camera = BuildWorld(meshes_).list.camera;
    scene.viewProjection = scene.list.camera.projection * scene.list.camera.view;
    scene.list.sun = {.enabled = true, .direction = {0.3f, -1.0f, 0.4f}};
    const MeshId box = meshes_.Add(MakeBox({1, 1, 1}));
    draw::MeshItem plain = Mesh(box, {-1.5f, 0.5f, 0}, {0.9f, 0.6f, 0.2f, 1});
    draw::MeshItem mirrored = Mesh(box, {1.5f, 0.5f, 0}, {0.9f, 0.6f, 0.2f, 1});
    // Scaling x by -1 reverses the winding of the triangles, so face culling that ignored the
    // mirroring would show the inside. glm applies this scale before the translation, so the box
    // stays at x 1.5.
    mirrored.world = glm::scale(mirrored.world, glm::vec3(-1, 1, 1));
    scene.list.meshes = {plain, mirrored};
    const Picture picture = Capture(scene.list, "mirrored");
    // A directional sun lights equal normals equally wherever a box stands, so matching faces
    // should be equally bright. The front face looks towards negative z, where the camera is.
    for (const glm::vec3& side : {glm::vec3(0, 0.5f, 0), glm::vec3(0, 0, -0.5f)}) { // top and front faces
        const glm::vec3 a = picture.At(scene.Pixel(glm::vec3(-1.5f, 0.5f, 0) + side));
        const glm::vec3 b = picture.At(scene.Pixel(glm::vec3(1.5f, 0.5f, 0) + side));
        EXPECT_NEAR(Brightness(a), Brightness(b), 0.03f) << Describe(a) << " vs " << Describe(b);
    }
}

TEST_P(RenderTest, ASecondCameraDrawsIntoItsViewportOverTheFirst) {
    draw::DrawList first = BuildWorld(meshes_).list;
    draw::DrawList inset = first;
    // Fractions of the window: x 480 to 640 and y 0 to 90, the bottom right corner, which holds
    // the probe at (600, 20).
    inset.camera.viewport = {0.75f, 0.0f, 0.25f, 0.25f};
    inset.camera.clearColour = {0, 1, 0, 1}; // ignored: the inset keeps the picture
    inset.camera.keepPicture = true;
    // With nothing left to draw, clearing is the one way the inset could turn its corner green.
    inset.meshes.clear();
    inset.lines.clear();
    inset.particles.clear();
    inset.sprites.clear();
    draw::DrawList backdrop = inset;
    backdrop.camera.keepPicture = false;
    // Covers x 0 to 160 and y 270 to 360, the top left corner.
    backdrop.camera.viewport = {0.0f, 0.75f, 0.25f, 0.25f};
    // Order matters: the full view goes first, so that the two smaller viewports are drawn over
    // it.
    renderer().Render(first, window().drawableSize());
    renderer().Render(inset, window().drawableSize());
    const Picture picture = Capture(backdrop, "cameras");
    EXPECT_NE(picture.At({600, 20}), glm::vec3(0, 1, 0)); // the first camera's floor shows through
    EXPECT_EQ(picture.At({20, 340}), glm::vec3(0, 1, 0)); // a camera that clears fills its viewport
    EXPECT_GT(Brightness(picture.At({320, 60})), 0.5f);   // and leaves the rest alone
}

TEST_P(RenderTest, AScaledDownWorldStillFillsTheWindowWithTheSamePicture) {
    const Scene scene = BuildWorld(meshes_);
    const Picture full = Capture(scene.list, "world-full");
    draw::DrawList blank;
    blank.camera.clearColour = {1, 0, 1, 1};
    renderer().Render(blank, window().drawableSize()); // nothing of the first picture is left
    renderer().SetWorldScale(0.5f);
    const Picture scaled = Capture(scene.list, "world-half");
    renderer().SetWorldScale(7); // out of range: back to full resolution
    EXPECT_EQ(renderer().worldScale(), 1.0f);
    // A grid of every sixteenth pixel, 40 across and 23 down, gives 920 samples, of which more
    // than 828 must agree.
    int alike = 0, samples = 0;
    for (int y = 4; y < kSize.y; y += 16)
        for (int x = 4; x < kSize.x; x += 16, ++samples)
            alike += glm::length(full.At({x, y}) - scaled.At({x, y})) < 0.12f;
    // Edges blur at half resolution; everything else, to the window's corners, is where it was.
    EXPECT_GT(alike, samples * 9 / 10) << alike << " of " << samples;
}

TEST_P(RenderTest, FogFadesDistantSurfacesIntoTheFogColour) {
    Scene scene = BuildWorld(meshes_);
    scene.list.fog = {.enabled = true, .colour = {0.6f, 0.2f, 0.6f}, .start = 2.0f, .end = 12.0f};
    const Picture picture = Capture(scene.list, "fog");
    // About 19 units from the camera, well past the fog's end at 12, so the floor there should
    // show the fog colour alone.
    const glm::vec3 far = picture.At(scene.Pixel({-4.0f, 0.0f, 9.0f}));
    EXPECT_NEAR(far.x, 0.6f, 0.05f) << Describe(far);
    EXPECT_NEAR(far.y, 0.2f, 0.05f) << Describe(far);
}

TEST_P(RenderTest, ResizingReportsTheNewDrawableSizeAndIdleWaitsTimeOut) {
    std::vector<glm::ivec2> sizes;
    // The callback refers to the local vector. One resize may be reported more than once, so the
    // test looks at the last size and just requires that there is one.
    window().onResize = [&](glm::ivec2 size) { sizes.push_back(size); };
    window().SetSize({400, 300});
    const InputSnapshot input = window().PollInput();
    EXPECT_TRUE(input.anyEvent);
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.back(), glm::ivec2(400, 300));
    EXPECT_EQ(window().drawableSize(), glm::ivec2(400, 300));
    EXPECT_FALSE(window().WaitForEvent(10)); // nothing else is going to happen
}

// The returned names become part of the test names, so a report tells which context failed.
INSTANTIATE_TEST_SUITE_P(Contexts, RenderTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& param) {
                             return param.param ? "Gles30" : "Gl33";
                         });

} // namespace
} // namespace engine::gfx
