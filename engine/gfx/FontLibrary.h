#pragma once

#include "engine/draw/DrawList.h"
#include "engine/gfx/GlyphAtlas.h"
#include "engine/gfx/TextLayout.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace engine::gfx {

// One family, size and style, with the other families as fallbacks for characters it lacks, and the
// atlas its glyphs are rasterised into on first use.
class FontFace : public TextMetrics {
public:
    explicit FontFace(std::vector<_TTF_Font*> chain) : chain_(std::move(chain)) {}

    float Advance(char32_t codepoint) const override;
    float Kerning(char32_t previous, char32_t codepoint) const override;
    float Ascent() const override;
    float LineHeight() const override;
    draw::ScreenRect Ink(char32_t codepoint) const override;

    const Glyph& GlyphFor(char32_t codepoint);
    // Whether any font of the chain has a real glyph for it (not the missing-glyph box).
    bool Covers(char32_t codepoint) const;

private:
    _TTF_Font* FontFor(char32_t codepoint) const;

    std::vector<_TTF_Font*> chain_; // owned by the library
    std::unordered_map<char32_t, Glyph> glyphs_;
    GlyphAtlas atlas_;
};

// The .ttf files of a fonts folder, grouped into families by file name ("NotoSans-Bold.ttf" is
// family NotoSans, style Bold).  A style the family has no file for is synthesised from its regular
// face; an unknown family falls back to the others, with one log line.  A file's own name
// ("NotoSans-Bold") names that one face, whose style it carries: asked for in the normal style, it
// draws as its file does.
class FontLibrary {
public:
    explicit FontLibrary(const std::filesystem::path& fontsDir);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool empty() const { return families_.empty(); }
    // Null only when the fonts folder holds no usable font.  The face stays valid until the next Get:
    // faces unused for longest are dropped beyond kMaxFaces, so text whose size is animated through
    // many values cannot pile up atlases.
    FontFace* Get(const std::string& family, draw::TextStyle style, float sizePx);

    static constexpr std::size_t kMaxFaces = 32;
    std::size_t faceCount() const { return faces_.size(); }

private:
    _TTF_Font* Open(const std::string& family, draw::TextStyle style, int sizePx);

    std::filesystem::path dir_;
    std::map<std::string, std::vector<std::string>> families_; // family -> file stems
    std::vector<std::string> stems_;                           // every file stem, sorted
    std::map<std::tuple<std::string, draw::TextStyle, int>, _TTF_Font*> fonts_;
    struct FaceEntry {
        std::unique_ptr<FontFace> face;
        std::uint64_t lastUse = 0;
    };
    using FaceKey = std::tuple<std::string, draw::TextStyle, int>;
    void EvictLeastRecentlyUsed();

    std::map<FaceKey, FaceEntry> faces_;
    std::uint64_t uses_ = 0;
    std::vector<std::string> reportedMissing_;
};

} // namespace engine::gfx
