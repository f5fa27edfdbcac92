/*
 * Checks the art sources against each other without rendering them: SVG files against the
 * manifest, and the manifest against the names, borders and colour tables that refer to its
 * pictures. Most tests look pictures up through ManifestByPath, while the structure of each SVG is
 * judged by CheckSvg. The last test loads the shared material file with the engine's own reader.
 */
#include "ArtAssets.h"
#include "SvgCheck.h"
#include "engine/render/MaterialLibrary.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace art {
namespace {

// A path listed twice keeps its last entry here, so the test for duplicates reads the plain
// manifest list instead.
std::map<std::string, Picture> ManifestByPath() {
    std::map<std::string, Picture> byPath;
    for (const auto& p : ReadManifest())
        byPath[p.path] = p;
    return byPath;
}

TEST(ArtSources, EverySvgIsWellFormedWithAViewBoxShapedLikeItsPicture) {
    const auto manifest = ManifestByPath();
    for (const auto& name : SvgSources()) {
        SCOPED_TRACE(name);
        const auto report = CheckSvg(ReadText(ArtFolder() / (name + ".svg")));
        // The attributes below are worth reading only if the text parsed, so a malformed file ends
        // the test here.
        ASSERT_EQ(report.error, "");
        EXPECT_EQ(report.rootName, "svg");
        const auto& attributes = report.rootAttributes;
        EXPECT_EQ(attributes.count("xmlns") ? attributes.at("xmlns") : "", "http://www.w3.org/2000/svg");
        ASSERT_TRUE(attributes.count("viewBox"));
        // The stream wants the four numbers separated by white space; "0 0 8 8" passes, while
        // commas would make the extraction fail.
        std::istringstream box(attributes.at("viewBox"));
        double x = 0, y = 0, w = 0, h = 0;
        ASSERT_TRUE(box >> x >> y >> w >> h);
        ASSERT_GT(w, 0);
        ASSERT_GT(h, 0);
        const auto it = manifest.find(name);
        ASSERT_NE(it, manifest.end());
        // The renderer scales to the manifest size, so a different shape would stretch the picture.
        EXPECT_NEAR(w / h, double(it->second.width) / it->second.height, 0.005);
    }
}

TEST(ArtSources, ManifestListsEverySvgOnceWithAPositiveSize) {
    const auto manifest = ReadManifest();
    std::vector<std::string> listed;
    for (const auto& p : manifest) {
        EXPECT_GT(p.width, 0) << p.path;
        EXPECT_GT(p.height, 0) << p.path;
        listed.push_back(p.path);
    }
    // Sorting puts equal paths side by side for adjacent_find and matches the order of SvgSources.
    // The final comparison then fails both for an SVG without a manifest line and for a line
    // without an SVG.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(std::adjacent_find(listed.begin(), listed.end()), listed.end()) << "a picture is listed twice";
    EXPECT_EQ(listed, SvgSources());
}

TEST(ArtContract, PicturesTheGameLoadsByNameExistAtTheirSizes) {
    const auto manifest = ManifestByPath();
    // A width of 0 asks only that the picture exists. The ASSERT leaves just this lambda, so the
    // pictures after a missing one are still checked.
    auto expectPicture = [&](const std::string& name, int width, int height) {
        const auto it = manifest.find(name);
        ASSERT_NE(it, manifest.end()) << name << " is missing";
        if (width > 0) {
            EXPECT_EQ(it->second.width, width) << name;
            EXPECT_EQ(it->second.height, height) << name;
        }
    };
    // Ids 0 to 35 match the 36 entries that glimpseColors must have.
    for (int id = 0; id < 36; ++id)
        expectPicture("Glimpses/" + std::to_string(id), 512, 512);
    for (const char* item : {"Coconut01", "Corkscrew01", "CoconutHole01", "Handle01", "Key01"})
        expectPicture(std::string("Chapter1/01/") + item, 256, 256);

    const auto required = ReadList(ArtFolder() / "required.txt");
    EXPECT_TRUE(std::is_sorted(required.begin(), required.end())) << "required.txt is kept sorted";
    EXPECT_EQ(std::adjacent_find(required.begin(), required.end()), required.end());
    for (const auto& name : required)
        expectPicture(name, 0, 0);
    // Guards the list itself: dropping one of these names from required.txt would otherwise go
    // unnoticed.
    for (const char* name : {"UI/Fade", "UI/Logo", "UI/Logo_German", "UI/Panel"})
        EXPECT_NE(std::find(required.begin(), required.end(), name), required.end()) << name;
}

TEST(ArtContract, NineSliceBordersFitInsideTheirPictures) {
    const auto manifest = ManifestByPath();
    const auto slices = nlohmann::json::parse(ReadText(ArtFolder() / "slices.json"));
    ASSERT_TRUE(slices.is_object());
    for (auto it = slices.begin(); it != slices.end(); ++it) {
        SCOPED_TRACE(it.key());
        const auto picture = manifest.find(it.key());
        ASSERT_NE(picture, manifest.end());
        const auto& b = it.value(); // left, bottom, right, top
        ASSERT_TRUE(b.is_array() && b.size() == 4);
        // The type is tested before get<int>() is used in the sums below.
        for (const auto& edge : b)
            ASSERT_TRUE(edge.is_number_integer() && edge.get<int>() >= 0);
        // Strictly less leaves at least one pixel for the middle. In a picture 32 wide, borders of
        // 15 and 16 pass, while 16 and 16 fail.
        EXPECT_LT(b[0].get<int>() + b[2].get<int>(), picture->second.width);
        EXPECT_LT(b[1].get<int>() + b[3].get<int>(), picture->second.height);
    }
}

TEST(ArtContract, EveryMemoryHasAColourWithBothBackgrounds) {
    const auto manifest = ManifestByPath();
    const auto table = nlohmann::json::parse(ReadText(ArtFolder() / "glimpse-colours.json"));
    const auto& small = table.at("glimpseSmallBackgrounds");
    const auto& big = table.at("glimpseBigBackgrounds");
    // A colour is an index used for both lists, so equal lengths make one range check against big
    // enough.
    ASSERT_EQ(small.size(), big.size());
    for (const auto& name : small)
        EXPECT_TRUE(manifest.count(name.get<std::string>())) << name;
    for (const auto& name : big)
        EXPECT_TRUE(manifest.count(name.get<std::string>())) << name;
    const auto& colours = table.at("glimpseColors");
    ASSERT_EQ(colours.size(), 36u);
    std::set<int> used;
    for (const auto& c : colours) {
        ASSERT_TRUE(c.is_number_integer());
        EXPECT_GE(c.get<int>(), 0);
        EXPECT_LT(c.get<int>(), int(big.size()));
        used.insert(c.get<int>());
    }
    // With the indices in range, the set reaches the list's length only when each index occurs at
    // least once.
    EXPECT_EQ(used.size(), big.size()) << "every colour is given to some memory";
}

TEST(Materials, SharedLibraryLoadsWithTheEngineReader) {
    engine::MaterialLibrary library;
    ASSERT_TRUE(
        library.LoadFromText(ReadText(ArtFolder().parent_path() / "materials.json"), "materials.json"));
    for (const char* name : {"stone", "stoneLit", "wood", "metal", "brass", "water", "foliage", "sand",
                             "glass", "neon", "snow", "fade"})
        EXPECT_TRUE(library.Find(name)) << name;
    for (int chapter = 1; chapter <= 5; ++chapter) {
        const auto prefix = "ch" + std::to_string(chapter) + "_";
        const auto& all = library.all();
        // rfind with position 0 tests only the start of the name, so this is a prefix check. The
        // underscore in "ch1_" keeps a name starting with "ch10" from counting for chapter 1.
        EXPECT_TRUE(
            std::any_of(all.begin(), all.end(), [&](const auto& m) { return m.first.rfind(prefix, 0) == 0; }))
            << "no materials for chapter " << chapter;
    }
}

} // namespace
} // namespace art
