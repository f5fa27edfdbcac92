#pragma once

#include "engine/mesh/MeshRegistry.h"

#include <glm/glm.hpp>
#include <string>
#include <variant>
#include <vector>

// One frame as plain data: the headless core fills it from its components, a backend draws it.
// World space is left-handed, Y up, metres; screen space is pixels from the bottom-left corner.
// Colours are RGBA 0..1 as authored (sRGB); texture paths are relative to the assets folder, and a
// path without an extension means ".png".
namespace engine::draw {

inline constexpr int kMaxPointLights = 8;

enum class Blend {
    Opaque,   // depth-written, drawn first
    Alpha,    // colour.a blends over what is behind; drawn back to front
    Additive, // adds colour * alpha; drawn back to front with the alpha items
};

struct Camera {
    glm::mat4 view{1.0f};       // world to camera space, camera looking down +Z
    glm::mat4 projection{1.0f}; // camera space to GL clip space (e.g. glm::perspectiveLH_NO)
    glm::vec4 clearColour{0.1f, 0.12f, 0.16f, 1}; // background where nothing is drawn
    glm::vec4 viewport{0, 0, 1, 1};               // x, y, width, height as fractions of the window
    bool keepPicture = false; // true: draw over what earlier cameras left (only depth is cleared)

    friend bool operator==(const Camera&, const Camera&) = default;
};

struct Fog {
    bool enabled = false;   // linear fog by distance from the camera
    glm::vec3 colour{0.5f}; // colour things fade into
    float start = 10.0f;    // distance where fog begins, metres
    float end = 50.0f;      // distance where only fog is left

    friend bool operator==(const Fog&, const Fog&) = default;
};

struct DirectionalLight {
    bool enabled = false;          // off: only ambient and point lights
    glm::vec3 direction{0, -1, 0}; // direction the light travels (towards the ground for a sun)
    glm::vec3 colour{1.0f};        // light colour
    float intensity = 1.0f;        // multiplier on colour
    bool shadows = false;          // render a shadow map for casters
    float shadowDistance = 30.0f;  // shadows are drawn up to this far from the camera, metres
    float shadowStrength = 0.8f;   // 1: shadowed areas get no direct light; 0: shadows invisible

    friend bool operator==(const DirectionalLight&, const DirectionalLight&) = default;
};

struct PointLight {
    glm::vec3 position{0.0f}; // world position
    glm::vec3 colour{1.0f};   // light colour
    float range = 5.0f;       // light reaches zero at this distance, metres
    float intensity = 1.0f;   // multiplier on colour

    friend bool operator==(const PointLight&, const PointLight&) = default;
};

struct Material {
    glm::vec4 colour{1.0f};        // base colour; alpha is used when blend is not Opaque
    std::string texture;           // multiplied with colour; empty for none
    glm::vec2 textureScale{1.0f};  // texture tiling
    glm::vec2 textureOffset{0.0f}; // texture offset, in texture widths
    bool lit = true;               // false: colour as it stands, no light or shadow (fog still applies)
    glm::vec3 emissive{0.0f};      // added after lighting, glows in the dark
    Blend blend = Blend::Opaque;   // transparency mode
    bool castsShadows = true;      // drawn into the shadow map; only closed meshes cast (planes do not)
    bool receivesShadows = true;   // darkened by the shadow map

    friend bool operator==(const Material&, const Material&) = default;
};

struct MeshItem {
    MeshId mesh = kNoMesh; // from the MeshRegistry handed to the backend
    glm::mat4 world{1.0f}; // local to world
    Material material;     // how it looks

    friend bool operator==(const MeshItem&, const MeshItem&) = default;
};

struct ColourKey {
    float time = 0.0f;      // 0 at the first point, 1 at the last, by length along the line
    glm::vec4 colour{1.0f}; // colour at that point

    friend bool operator==(const ColourKey&, const ColourKey&) = default;
};

struct LineItem {
    std::vector<glm::vec3> points;   // world positions, at least two
    std::vector<float> widths;       // per point; empty: startWidth to endWidth along the line
    float startWidth = 0.1f;         // width at the first point, metres
    float endWidth = 0.1f;           // width at the last point
    glm::vec4 startColour{1.0f};     // colour at the first point when gradient is empty
    glm::vec4 endColour{1.0f};       // colour at the last point when gradient is empty
    std::vector<ColourKey> gradient; // fixed-key gradient by time, sorted; overrides start/end colours
    std::string texture;             // stretched once along the line; empty for none
    glm::vec2 textureOffset{0.0f};   // added to the texture coordinates (scrolling lines)
    bool loop = false;               // joins the last point back to the first
    Blend blend = Blend::Alpha;      // lines are camera-facing ribbons, usually blended
    int sortOrder = 0;               // blended items draw by sort order (higher on top), then far to near

    friend bool operator==(const LineItem&, const LineItem&) = default;
};

struct SpriteItem {
    std::string texture;          // empty: a plain quad
    glm::mat4 world{1.0f};        // the sprite lies in this matrix's XY plane, centred on its origin
    glm::vec4 colour{1.0f};       // tint
    glm::vec2 size{1.0f};         // world width and height before the matrix's scale
    glm::vec4 uvRect{0, 0, 1, 1}; // part of the texture shown: x, y, width, height in 0..1
    Blend blend = Blend::Alpha;   // transparency mode
    int sortOrder = 0;            // as for LineItem

    friend bool operator==(const SpriteItem&, const SpriteItem&) = default;
};

struct Particle {
    glm::vec3 position{0.0f}; // world centre
    float size = 0.1f;        // world width and height
    glm::vec4 colour{1.0f};   // tint and alpha

    friend bool operator==(const Particle&, const Particle&) = default;
};

struct ParticleItem {
    std::vector<Particle> particles; // camera-facing quads
    std::string texture;             // empty: a soft round disc
    Blend blend = Blend::Additive;   // Additive or Alpha

    friend bool operator==(const ParticleItem&, const ParticleItem&) = default;
};

struct ScreenRect {
    float x = 0, y = 0;          // bottom-left corner, pixels
    float width = 0, height = 0; // size, pixels

    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

struct UiImage {
    std::string texture;       // empty: a plain coloured rect
    glm::vec4 colour{1.0f};    // tint
    ScreenRect rect;           // where it goes before rotation
    float rotationDegrees = 0; // anticlockwise about the pivot
    glm::vec2 pivot{0.5f};     // rotation centre as a fraction of rect
    glm::vec4 slice{0.0f};     // 9-slice borders in texture pixels: left, bottom, right, top; zero: stretch
    float sliceScale = 1.0f;   // screen pixels per texture pixel for the borders
    bool clipped = false;      // true: only what falls inside clip shows (masks)
    ScreenRect clip;           // screen rect of the enclosing masks

    friend bool operator==(const UiImage&, const UiImage&) = default;
};

struct UiRawImage {
    std::string texture;          // the picture, stretched to rect
    glm::vec4 colour{1.0f};       // tint
    ScreenRect rect;              // where it goes
    glm::vec4 uvRect{0, 0, 1, 1}; // part of the texture shown: x, y, width, height in 0..1
    bool clipped = false;         // as for UiImage
    ScreenRect clip;              // as for UiImage

    friend bool operator==(const UiRawImage&, const UiRawImage&) = default;
};

enum class TextStyle { Normal, Bold, Italic, BoldItalic };
enum class HorizontalAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct UiText {
    std::string text;                    // UTF-8; '\n' breaks lines
    std::string font = "NotoSans";       // font family in assets/fonts ("NotoSans", "DejaVuSans")
    float sizePx = 24.0f;                // em size in pixels, the largest the text is drawn at
    float minSizePx = 0.0f;              // text that does not fit shrinks to this before breaking words
    TextStyle style = TextStyle::Normal; // picked from the family's style files
    glm::vec4 colour{1.0f};              // text colour
    ScreenRect rect;                     // layout box
    HorizontalAlign horizontal = HorizontalAlign::Left; // alignment of each line in rect
    VerticalAlign vertical = VerticalAlign::Top;        // alignment of the block in rect
    bool wrap = true;                                   // break lines at spaces to fit rect.width
    float lineSpacing = 1.0f;                           // multiplier on the font's line height
    bool clipped = false;                               // as for UiImage
    ScreenRect clip;                                    // as for UiImage

    friend bool operator==(const UiText&, const UiText&) = default;
};

// A full-screen tinted quad (fades), drawn at its place in the UI order: first in the list to sit
// under every canvas, last to cover them.
struct ScreenTint {
    glm::vec4 colour{0, 0, 0, 1}; // alpha 0 draws nothing

    friend bool operator==(const ScreenTint&, const ScreenTint&) = default;
};

using UiItem = std::variant<UiImage, UiRawImage, UiText, ScreenTint>;

// A canvas in the world (a device's display): UI items laid out in the canvas's own plane, in
// canvas units from its pivot, x right and y up, seen from its -Z side.  world takes canvas units to
// world space (its scale says how many metres one unit is).  Drawn blended, depth-tested against
// the world; masks do not clip here.
struct WorldCanvasItem {
    glm::mat4 world{1.0f};
    std::vector<UiItem> items; // in draw order
    int sortOrder = 0;         // as for LineItem

    friend bool operator==(const WorldCanvasItem&, const WorldCanvasItem&) = default;
};

struct DrawList {
    Camera camera;                         // the one camera the world is seen through
    Fog fog;                               // linear distance fog
    glm::vec3 ambient{0.3f};               // light reaching every lit surface
    DirectionalLight sun;                  // the key light, optionally with shadows
    std::vector<PointLight> pointLights;   // the first kMaxPointLights are used
    std::vector<MeshItem> meshes;          // opaque and transparent meshes, any order
    std::vector<LineItem> lines;           // ribbons
    std::vector<SpriteItem> sprites;       // world quads
    std::vector<ParticleItem> particles;   // one entry per particle system
    std::vector<WorldCanvasItem> canvases; // UI on devices in the world
    std::vector<UiItem> ui;                // screen-space items in draw order, after the world

    void Clear() { *this = DrawList{}; }

    // Two frames that compare equal look the same, so the second need not be drawn.
    friend bool operator==(const DrawList&, const DrawList&) = default;
};

} // namespace engine::draw
