/*
 * Feeds good and bad picture bytes to SaveDownloadedPicture with a size limit of 16, then checks
 * both its result and what is left on disk.
 */
#include "engine/web/WebPicture.h"

#include "tests/engine/web/TestPng.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::string Png(int width, int height) {
    return web_test::Png(width, height, 200);
}

TEST(WebPicture, StoresOnlyPicturesThatDecodeWithinTheSizeLimit) {
    const auto folder = std::filesystem::temp_directory_path() / "tm-webpicture-test";
    const std::string target = (folder / "sub" / "p.png").string();
    std::filesystem::remove_all(folder);

    // The folder was just removed, so a successful save also has to create it and "sub".
    EXPECT_EQ(engine::SaveDownloadedPicture(Png(8, 4), 16, target), target);
    EXPECT_TRUE(std::filesystem::exists(target));

    std::string truncated = Png(8, 4);
    truncated.resize(truncated.size() / 2);
    // The last two pictures are 17 pixels in one direction, so width and height are each tested
    // one past the limit.
    const std::string refused[] = {"", "<html>not a picture</html>", truncated, Png(17, 2), Png(2, 17)};
    for (const std::string& bytes : refused)
        EXPECT_FALSE(engine::SaveDownloadedPicture(bytes, 16, (folder / "r.png").string()));
    EXPECT_FALSE(std::filesystem::exists(folder / "r.png"));
    std::filesystem::remove_all(folder);
}

} // namespace
