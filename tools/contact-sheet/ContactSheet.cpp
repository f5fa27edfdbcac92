/*
 * Builds one PNG from many pictures in two passes. The first loads and scales every picture,
 * because the tallest thumbnail sets the height shared by all cells; the second pastes each one
 * into its cell and draws its label below. Pixels are held throughout as three bytes each in rows
 * without padding, and the index arithmetic relies on that. The output is written last, so a font
 * or picture that cannot be read leaves no new sheet behind.
 */
#include "tools/contact-sheet/ContactSheet.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>
#include <stb_truetype.h>

namespace contact_sheet {
namespace {

// Used around the edge of the sheet as well as between cells.
constexpr int kMargin = 16;
constexpr unsigned char kBackground[3] = {0x2b, 0x28, 0x38};
constexpr unsigned char kInk[3] = {0xf4, 0xee, 0xe2};

struct Image {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
};

bool LoadScaled(const std::string& path, int width, Image& out) {
    int w = 0, h = 0, channels = 0;
    // Asking for 3 channels makes every picture RGB whatever the file holds, so alpha is dropped.
    // The pointer frees the pixels on every return.
    std::unique_ptr<unsigned char, void (*)(void*)> pixels(stbi_load(path.c_str(), &w, &h, &channels, 3),
                                                           stbi_image_free);
    if (!pixels || w <= 0 || h <= 0)
        return false;
    out.width = width;
    // Keeps the proportions: 1600x900 at width 400 gives 900 * 400 / 1600 = 225. The product is
    // taken in long long so that it cannot overflow int, and a very flat picture such as 4000x5,
    // which would round to 0, still gets one row.
    out.height = std::max(1, static_cast<int>(static_cast<long long>(h) * width / w));
    out.rgb.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 3);
    // A stride of 0 tells the library that rows are packed without padding.
    return stbir_resize_uint8(pixels.get(), w, h, 0, out.rgb.data(), out.width, out.height, 0, 3) != 0;
}

// Draws labels from a TrueType file. Load must have returned true before Draw is called, because
// Draw relies on the scale and ascent it sets.
class Font {
public:
    bool Load(const std::string& path, int pixels) {
        std::ifstream in(path, std::ios::binary);
        data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // The stream is not tested after opening, so a missing file shows up here as empty data.
        if (data_.empty() ||
            !stbtt_InitFont(&info_, data_.data(), stbtt_GetFontOffsetForIndex(data_.data(), 0)))
            return false;
        scale_ = stbtt_ScaleForPixelHeight(&info_, static_cast<float>(pixels));
        int descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&info_, &ascent_, &descent, &gap);
        return true;
    }

    // Draws ASCII text with its top-left at (x, y), clipped to maxWidth.
    void Draw(Image& target, const std::string& text, int x, int y, int maxWidth) const {
        float pen = 0;
        // Glyph boxes are measured from the baseline with y growing downward, so y0 is negative
        // for parts above it. Adding the ascent puts the top of the text at y.
        const int baseline = y + static_cast<int>(static_cast<float>(ascent_) * scale_);
        for (size_t i = 0; i < text.size(); ++i) {
            // Each byte is taken as one code point. The cast keeps bytes above 127 from turning
            // negative.
            const int code = static_cast<unsigned char>(text[i]);
            int advance = 0, bearing = 0;
            stbtt_GetCodepointHMetrics(&info_, code, &advance, &bearing);
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            stbtt_GetCodepointBitmapBox(&info_, code, scale_, scale_, &x0, &y0, &x1, &y1);
            const int w = x1 - x0, h = y1 - y0;
            // pen is measured from x. The first glyph whose right edge would pass maxWidth ends
            // the label, so glyphs are dropped whole and not cut.
            if (pen + static_cast<float>(x1) > static_cast<float>(maxWidth))
                break;
            // A space has an empty box: nothing is drawn, but the pen still advances.
            if (w > 0 && h > 0) {
                std::vector<unsigned char> glyph(static_cast<size_t>(w * h));
                stbtt_MakeCodepointBitmap(&info_, glyph.data(), w, h, w, scale_, scale_, code);
                Blend(target, glyph, w, h, x + static_cast<int>(pen) + x0, baseline + y0);
            }
            pen += static_cast<float>(advance) * scale_;
            if (i + 1 < text.size())
                pen += static_cast<float>(stbtt_GetCodepointKernAdvance(
                           &info_, code, static_cast<unsigned char>(text[i + 1]))) *
                       scale_;
        }
    }

private:
    static void Blend(Image& target, const std::vector<unsigned char>& glyph, int w, int h, int left,
                      int top) {
        for (int gy = 0; gy < h; ++gy)
            for (int gx = 0; gx < w; ++gx) {
                const int px = left + gx, py = top + gy;
                // Glyphs may reach past the sheet's edge, and those pixels are skipped.
                if (px < 0 || py < 0 || px >= target.width || py >= target.height)
                    continue;
                const int coverage = glyph[static_cast<size_t>(gy * w + gx)];
                unsigned char* p = &target.rgb[(static_cast<size_t>(py) * static_cast<size_t>(target.width) +
                                                static_cast<size_t>(px)) *
                                               3];
                // Mixes ink over what is already there: coverage 0 leaves the pixel as it was, 255
                // replaces it with ink.
                for (int c = 0; c < 3; ++c)
                    p[c] = static_cast<unsigned char>((kInk[c] * coverage + p[c] * (255 - coverage)) / 255);
            }
    }

    // info_ keeps a pointer into these bytes, so they must stay alive and unchanged as long as
    // info_ is used.
    std::vector<unsigned char> data_;
    stbtt_fontinfo info_{};
    float scale_ = 1;
    int ascent_ = 0;
};

// Copies row by row without clipping, so the picture must fit entirely inside the sheet at this
// position.
void Paste(Image& sheet, const Image& picture, int left, int top) {
    for (int y = 0; y < picture.height; ++y)
        std::copy_n(&picture.rgb[static_cast<size_t>(y) * static_cast<size_t>(picture.width) * 3],
                    static_cast<size_t>(picture.width) * 3,
                    &sheet.rgb[((static_cast<size_t>(top + y)) * static_cast<size_t>(sheet.width) +
                                static_cast<size_t>(left)) *
                               3]);
}

} // namespace

// On failure the reason is stored through why without a null check, so callers must pass a valid
// string.
bool Write(const std::vector<Entry>& entries, const std::string& fontFile, const std::string& output,
           std::string* why, const Layout& layout) {
    if (entries.empty()) {
        *why = "no pictures to put on the sheet";
        return false;
    }
    Font font;
    if (!font.Load(fontFile, layout.labelPixels)) {
        *why = "cannot read the font " + fontFile;
        return false;
    }
    std::vector<Image> thumbnails(entries.size());
    int cellHeight = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!LoadScaled(entries[i].picture, layout.thumbnailWidth, thumbnails[i])) {
            *why = "cannot read the picture " + entries[i].picture;
            return false;
        }
        cellHeight = std::max(cellHeight, thumbnails[i].height);
    }
    // The 10 extra pixels are the gap of 5 between picture and label and about as much below the
    // text.
    const int labelHeight = layout.labelPixels + 10;
    // Fewer pictures than columns make a narrower sheet instead of empty cells.
    const int columns = std::min(layout.columns, static_cast<int>(entries.size()));
    // Rounds up: 9 pictures in 4 columns give (9 + 3) / 4 = 3 rows.
    const int rows = (static_cast<int>(entries.size()) + columns - 1) / columns;
    Image sheet;
    // One margin comes before the first column and one after each: 4 columns of 400 give 16 + 4 *
    // 416 = 1680.
    sheet.width = kMargin + columns * (layout.thumbnailWidth + kMargin);
    sheet.height = kMargin + rows * (cellHeight + labelHeight + kMargin);
    sheet.rgb.resize(static_cast<size_t>(sheet.width) * static_cast<size_t>(sheet.height) * 3);
    for (size_t i = 0; i < sheet.rgb.size(); ++i)
        sheet.rgb[i] = kBackground[i % 3];
    for (size_t i = 0; i < entries.size(); ++i) {
        const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        const int left = kMargin + column * (layout.thumbnailWidth + kMargin);
        const int top = kMargin + row * (cellHeight + labelHeight + kMargin);
        Paste(sheet, thumbnails[i], left, top);
        // The label follows its own picture's height, not the cell's, so it stays close under a
        // short thumbnail.
        font.Draw(sheet, entries[i].label, left, top + thumbnails[i].height + 5, layout.thumbnailWidth);
    }
    if (!stbi_write_png(output.c_str(), sheet.width, sheet.height, 3, sheet.rgb.data(), sheet.width * 3)) {
        *why = "cannot write " + output;
        return false;
    }
    return true;
}

} // namespace contact_sheet
