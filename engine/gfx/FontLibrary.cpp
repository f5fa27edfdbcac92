/*
 * Opens the .ttf files of one folder through SDL_ttf and turns characters into glyphs in an atlas.
 * FontLibrary::Get builds a chain of fonts, the requested family first and fallbacks after it, and
 * FontFace uses the first font in the chain that has a character for its metrics and bitmap. Open
 * fonts are cached by family, style and size and shared between faces, so the library closes them.
 * A face pointer from Get is good until a later Get evicts that face.
 */
#include "engine/gfx/FontLibrary.h"

#include "engine/gfx/GfxLog.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>

namespace engine::gfx {

namespace {

// Tried in this order after the requested family and before the other families in the folder.
const std::vector<std::string> kPreferredFallbacks = {"NotoSans", "DejaVuSans"};

std::vector<std::string> StyleSuffixes(draw::TextStyle style) {
    switch (style) {
    case draw::TextStyle::Bold:
        return {"-Bold"};
    case draw::TextStyle::Italic:
        return {"-Italic", "-Oblique"};
    case draw::TextStyle::BoldItalic:
        return {"-BoldItalic", "-BoldOblique"};
    case draw::TextStyle::Normal:
        break;
    }
    // Normal accepts a file with "-Regular" or with no suffix at all.
    return {"-Regular", ""};
}

// Adds just what the file lacks: BoldItalic from a Bold file asks for italic alone, and from its
// own file for nothing.
int SynthesisedStyle(draw::TextStyle wanted, draw::TextStyle found) {
    const bool wantsBold = wanted == draw::TextStyle::Bold || wanted == draw::TextStyle::BoldItalic;
    const bool wantsItalic = wanted == draw::TextStyle::Italic || wanted == draw::TextStyle::BoldItalic;
    const bool hasBold = found == draw::TextStyle::Bold || found == draw::TextStyle::BoldItalic;
    const bool hasItalic = found == draw::TextStyle::Italic || found == draw::TextStyle::BoldItalic;
    return (wantsBold && !hasBold ? TTF_STYLE_BOLD : 0) | (wantsItalic && !hasItalic ? TTF_STYLE_ITALIC : 0);
}

// Files to try for a style, best first: the exact style, then faces it can be synthesised from.
std::vector<draw::TextStyle> StyleSources(draw::TextStyle style) {
    using S = draw::TextStyle;
    switch (style) {
    case S::BoldItalic:
        return {S::BoldItalic, S::Bold, S::Italic, S::Normal};
    case S::Bold:
    case S::Italic:
        return {style, S::Normal};
    case S::Normal:
        break;
    }
    return {S::Normal};
}

} // namespace

float FontFace::Advance(char32_t codepoint) const {
    // Stays 0 if SDL_ttf cannot give metrics.
    int advance = 0;
    TTF_GlyphMetrics32(FontFor(codepoint), codepoint, nullptr, nullptr, nullptr, nullptr, &advance);
    return static_cast<float>(advance);
}

// The box is relative to the glyph's origin on the baseline, so y is negative for letters that
// reach below it. A space, or a failed lookup, gives an empty rect.
draw::ScreenRect FontFace::Ink(char32_t codepoint) const {
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (codepoint == U' ' ||
        TTF_GlyphMetrics32(FontFor(codepoint), codepoint, &minX, &maxX, &minY, &maxY, nullptr) != 0) {
        return {};
    }
    return {static_cast<float>(minX), static_cast<float>(minY), static_cast<float>(maxX - minX),
            static_cast<float>(maxY - minY)};
}

float FontFace::Kerning(char32_t previous, char32_t codepoint) const {
    TTF_Font* font = FontFor(codepoint);
    // Kerning is defined between glyphs of one font, so a pair that falls on two fonts gets none.
    if (font != FontFor(previous)) {
        return 0.0f;
    }
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, previous, codepoint));
}

// Ascent and LineHeight come from the primary font, so a fallback character does not change the
// line spacing.
float FontFace::Ascent() const {
    return static_cast<float>(TTF_FontAscent(chain_.front()));
}

float FontFace::LineHeight() const {
    return static_cast<float>(TTF_FontLineSkip(chain_.front()));
}

TTF_Font* FontFace::FontFor(char32_t codepoint) const {
    for (TTF_Font* font : chain_) {
        if (TTF_GlyphIsProvided32(font, codepoint)) {
            return font;
        }
    }
    return chain_.front(); // draws the primary font's missing-glyph box
}

// Needed beside FontFor, whose result does not tell a real match from the missing-glyph fallback.
bool FontFace::Covers(char32_t codepoint) const {
    for (TTF_Font* font : chain_) {
        if (TTF_GlyphIsProvided32(font, codepoint)) {
            return true;
        }
    }
    return false;
}

// Each character is rendered once. Failed and inkless ones are stored too, as a default Glyph, so
// they are not tried again.
const Glyph& FontFace::GlyphFor(char32_t codepoint) {
    if (const auto found = glyphs_.find(codepoint); found != glyphs_.end()) {
        return found->second;
    }
    TTF_Font* font = FontFor(codepoint);
    Glyph glyph;
    // Drawn in white, so the colour carries nothing and the alpha byte is the coverage.
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
    if (surface && SDL_LockSurface(surface) == 0) {
        // The surface spans the font's height from its ascent line, and starts at the glyph's left
        // bearing when that is negative; crop it to the ink.
        int top = surface->h;
        int bottom = -1;
        int left = surface->w;
        int right = -1;
        const auto alpha = [&](int x, int y) {
            // pitch is in bytes and may include padding, so dividing by 4 gives the step between
            // rows in pixels.
            const auto* row = static_cast<const Uint32*>(surface->pixels) + y * (surface->pitch / 4);
            return static_cast<unsigned char>(row[x] >> 24);
        };
        for (int y = 0; y < surface->h; ++y) {
            for (int x = 0; x < surface->w; ++x) {
                if (alpha(x, y) != 0) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        // bottom is still -1 when no pixel had ink, as for a space.
        if (bottom >= 0) {
            const glm::ivec2 size{right - left + 1, bottom - top + 1};
            std::vector<unsigned char> coverage(static_cast<std::size_t>(size.x * size.y));
            for (int y = 0; y < size.y; ++y) {
                for (int x = 0; x < size.x; ++x) {
                    // Rows are flipped, because the surface starts at the top and the atlas data
                    // at the bottom: in a glyph 10 high, row 0 goes to row 9.
                    coverage[static_cast<std::size_t>((size.y - 1 - y) * size.x + x)] =
                        alpha(left + x, top + y);
                }
            }
            int minX = 0;
            TTF_GlyphMetrics32(font, codepoint, &minX, nullptr, nullptr, nullptr, nullptr);
            // Places the cropped ink's bottom-left corner relative to the origin on the baseline.
            // With ascent 20 and the lowest ink in row 24, y is 20 - 25 = -5, five pixels below
            // the baseline.
            const glm::vec2 offset{static_cast<float>(std::min(minX, 0) + left),
                                   static_cast<float>(TTF_FontAscent(font) - (bottom + 1))};
            glyph = atlas_.Add(coverage.data(), size, offset);
        }
        SDL_UnlockSurface(surface);
    }
    // Also reached when rendering failed; SDL_FreeSurface ignores null.
    SDL_FreeSurface(surface);
    return glyphs_.emplace(codepoint, glyph).first->second;
}

FontLibrary::FontLibrary(const std::filesystem::path& fontsDir) : dir_(fontsDir) {
    if (TTF_Init() != 0) {
        GfxWarn(std::string("SDL_ttf did not start: ") + TTF_GetError());
        // With no files listed, Get later finds an empty chain and returns null.
        return;
    }
    std::error_code ec;
    // Passing ec makes a missing folder an empty range instead of an exception, and the warning
    // below reports it.
    for (const auto& entry : std::filesystem::directory_iterator(fontsDir, ec)) {
        if (entry.path().extension() == ".ttf") {
            const std::string stem = entry.path().stem().string();
            // The family is the name up to the first hyphen: "NotoSans-BoldItalic" goes under
            // "NotoSans". Without a hyphen the whole name is used.
            families_[stem.substr(0, stem.find('-'))].push_back(stem);
            stems_.push_back(stem);
        }
    }
    // Open and Get search this list with binary_search, which needs it sorted.
    std::sort(stems_.begin(), stems_.end());
    if (families_.empty()) {
        GfxWarn("no fonts in " + fontsDir.string() + "; text will not be drawn");
    }
}

FontLibrary::~FontLibrary() {
    // Faces hold plain pointers to the fonts, so they go first; the fonts must then be closed
    // before TTF_Quit.
    faces_.clear();
    for (const auto& [key, font] : fonts_) {
        if (font) {
            TTF_CloseFont(font);
        }
    }
    TTF_Quit();
}

TTF_Font* FontLibrary::Open(const std::string& family, draw::TextStyle style, int sizePx) {
    const auto key = std::tuple{family, style, sizePx};
    if (const auto found = fonts_.find(key); found != fonts_.end()) {
        return found->second;
    }
    TTF_Font* font = nullptr;
    const auto stems = families_.find(family);
    for (draw::TextStyle source : StyleSources(style)) {
        for (const std::string& suffix : StyleSuffixes(source)) {
            const std::string stem = family + suffix;
            // Once a font is open, the remaining candidates are passed over.
            if (font || stems == families_.end() ||
                std::find(stems->second.begin(), stems->second.end(), stem) == stems->second.end()) {
                continue;
            }
            font = TTF_OpenFont((dir_ / (stem + ".ttf")).string().c_str(), sizePx);
            if (font) {
                TTF_SetFontStyle(font, SynthesisedStyle(style, source));
                TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
            } else {
                GfxWarn("cannot open font " + stem + ": " + TTF_GetError());
            }
        }
    }
    // The name may also be that of a single file, such as "NotoSans-Bold", which is not a family
    // key.
    if (!font && stems == families_.end() && std::binary_search(stems_.begin(), stems_.end(), family)) {
        font = TTF_OpenFont((dir_ / (family + ".ttf")).string().c_str(), sizePx);
        if (font) {
            TTF_SetFontStyle(font, SynthesisedStyle(style, draw::TextStyle::Normal));
            TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        }
    }
    // A null result is cached as well, so a missing or broken file is not looked up on each call.
    fonts_.emplace(key, font);
    return font;
}

FontFace* FontLibrary::Get(const std::string& family, draw::TextStyle style, float sizePx) {
    // Sizes are rounded to whole pixels, so 23.6 and 24.2 share the face of size 24.
    const int size = std::clamp(static_cast<int>(std::lround(sizePx)), 1, 512);
    const auto key = std::tuple{family, style, size};
    if (const auto found = faces_.find(key); found != faces_.end()) {
        // uses_ is a running counter that serves as a clock: the highest value is the latest use.
        found->second.lastUse = ++uses_;
        return found->second.face.get();
    }
    // Must happen before the chain is built, since eviction may close fonts of this style and size
    // that the new chain would already hold.
    if (faces_.size() >= kMaxFaces) {
        EvictLeastRecentlyUsed();
    }
    if (!families_.contains(family) && !std::binary_search(stems_.begin(), stems_.end(), family) &&
        std::find(reportedMissing_.begin(), reportedMissing_.end(), family) == reportedMissing_.end()) {
        GfxWarn("font family " + family + " not found, using the fallbacks");
        reportedMissing_.push_back(family);
    }
    std::vector<std::string> order{family};
    order.insert(order.end(), kPreferredFallbacks.begin(), kPreferredFallbacks.end());
    for (const auto& [name, stems] : families_) {
        order.push_back(name);
    }
    std::vector<TTF_Font*> chain;
    for (const std::string& name : order) {
        TTF_Font* font = Open(name, style, size);
        // The requested family can appear again among the fallbacks. Open then returns the same
        // cached pointer, and this check drops it.
        if (font && std::find(chain.begin(), chain.end(), font) == chain.end()) {
            chain.push_back(font);
        }
    }
    if (chain.empty()) {
        return nullptr;
    }
    FaceEntry entry{std::make_unique<FontFace>(std::move(chain)), ++uses_};
    return faces_.emplace(key, std::move(entry)).first->second.face.get();
}

void FontLibrary::EvictLeastRecentlyUsed() {
    const auto oldest = std::min_element(faces_.begin(), faces_.end(), [](const auto& a, const auto& b) {
        return a.second.lastUse < b.second.lastUse;
    });
    // A copy of the key, because erasing the entry destroys the original while style and size are
    // still needed.
    const auto [family, style, size] = oldest->first;
    faces_.erase(oldest);
    // Faces of one style and size share their fonts; close them once no face of that pair is left.
    const bool stillUsed = std::any_of(faces_.begin(), faces_.end(), [&](const auto& face) {
        return std::get<1>(face.first) == style && std::get<2>(face.first) == size;
    });
    if (stillUsed) {
        return;
    }
    // Closes the fonts of that style and size in all families, since a chain draws on many. Null
    // entries go too, so a file that failed can be tried again.
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        if (std::get<1>(it->first) == style && std::get<2>(it->first) == size) {
            if (it->second) {
                TTF_CloseFont(it->second);
            }
            it = fonts_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine::gfx
