/*
 * Tests which downloaded bytes SaveDownloadedPicture agrees to store, at what size, and where it
 * refuses to write. Each test works in a temporary folder that is emptied before and after it.
 * Pictures are generated PNGs, while refused input is built by hand; the results are checked on
 * disk as well as by the returned value.
 */
#include "engine/web/WebPicture.h"

#include "tests/engine/platform/PlantedFiles.h"
#include "tests/engine/web/TestPng.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <stb_image.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string Png(int width, int height) {
    return web_test::Png(width, height, 200);
}

// An 18-byte TGA header that claims 2048 x 2048 true-colour pixels and carries none.
std::string TgaHeader() {
    // The two size fields are little-endian, so 0x00, 0x08 reads as 0x0800 = 2048.
    std::string header(18, '\0');
    header[2] = 2;                        // uncompressed true colour
    header[12] = 0x00, header[13] = 0x08; // width 2048
    header[14] = 0x00, header[15] = 0x08; // height 2048
    header[16] = 32;
    return header;
}

class WebPicture : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    const fs::path folder = fs::temp_directory_path() / ("tm-webpicture-" + std::to_string(getpid()));
    const engine::PictureLimits limits{.maxSide = 16, .storedSide = 16};
};

TEST_F(WebPicture, StoresOnlyPngAndJpegPicturesThatDecodeWithinTheSizeLimit) {
    // The folder sub does not exist yet, so storing has to create it.
    const std::string target = (folder / "sub" / "p.png").string();
    EXPECT_EQ(engine::SaveDownloadedPicture(Png(8, 4), limits, target), target);
    EXPECT_TRUE(fs::exists(target));

    std::string truncated = Png(8, 4);
    truncated.resize(truncated.size() / 2);
    const std::string gif = "GIF89a" + std::string(10, '\0');
    // 17x2 and 2x17 each pass the limit of 16 by one on a single side, so both width and height
    // are checked. All cases aim at the same r.png, which lets one check after the loop cover them
    // all.
    const std::string refused[] = {
        "",  "<html>not a picture</html>", truncated, Png(17, 2), Png(2, 17), TgaHeader(),
        gif, "BM" + std::string(60, '\0')};
    for (const std::string& bytes : refused) {
        std::string problem;
        EXPECT_FALSE(engine::SaveDownloadedPicture(bytes, limits, (folder / "r.png").string(), &problem));
        EXPECT_FALSE(problem.empty());
    }
    EXPECT_FALSE(fs::exists(folder / "r.png"));
}

TEST_F(WebPicture, ALargePictureIsStoredScaledDown) {
    const std::string target = (folder / "big.png").string();
    // 64 equals maxSide and is still accepted. Fitting it into 16 divides both sides by four, so
    // 64x32 becomes 16x8.
    ASSERT_TRUE(engine::SaveDownloadedPicture(Png(64, 32), {.maxSide = 64, .storedSide = 16}, target));
    int width = 0, height = 0, channels = 0;
    ASSERT_TRUE(stbi_info(target.c_str(), &width, &height, &channels));
    EXPECT_EQ(width, 16);
    EXPECT_EQ(height, 8);
}

TEST_F(WebPicture, ALinkOrPipeAtTheCachedPictureIsLeftAsItIs) {
    const planted::Outside outside(folder / "elsewhere");
    const fs::path at = folder / "cache" / "p.png";
    for (const planted::Case& c : planted::kAll) {
        planted::Plant(c.kind, at, outside);
        std::string problem;
        EXPECT_FALSE(engine::SaveDownloadedPicture(Png(8, 4), limits, at.string(), &problem)) << c.name;
        EXPECT_TRUE(planted::StillThere(c.kind, at)) << c.name;
        EXPECT_TRUE(outside.unchanged()) << c.name;
        EXPECT_FALSE(fs::exists(folder / "elsewhere" / "created-through-a-link")) << c.name;
        // Clears the place for the next kind; remove_all deletes a link itself and does not follow
        // it.
        fs::remove_all(at);
    }
    // A cache folder that is a link would take the file out of the data folder.
    fs::remove_all(folder / "cache");
    // Here the file name is ordinary and its parent folder is the link, so looking only at the
    // last part of the path would miss it.
    fs::create_symlink(folder / "elsewhere", folder / "cache");
    EXPECT_FALSE(engine::SaveDownloadedPicture(Png(8, 4), limits, at.string()));
    EXPECT_FALSE(fs::exists(folder / "elsewhere" / "p.png"));
}

} // namespace
