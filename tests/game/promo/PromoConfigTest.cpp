/*
 * Checks how promotion text becomes a list of games, and which of the resulting names and
 * addresses the game agrees to use. The parser and filter tests work on literals alone, without
 * files or a running engine. The last test joins the two: it loads the shipped configuration and
 * settings through the resource roots, parses the text and passes every game through the same
 * filters.
 */
#include "game/promo/PromoConfig.h"

#include "engine/assets/Resources.h"
#include "engine/platform/Application.h"
#include "game/promo/PromoSafety.h"
#include "game/promo/PromoSettings.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A key is a field and an index joined by an underscore, so "name_0" sets the name of game 0. The
// index "fullscreen" addresses the featured game, which is kept outside the list.
TEST(PromoConfig, IndexedLinesMakeGamesAndFullscreenLinesTheFeaturedOne) {
    const PromoConfig config = PromoConfig::Parse("name_0: \"Lantern Isles\"\n"
                                                  "image_0: \"lantern.png\"\n"
                                                  "googlePlayUrl_0: \"https://play.example.org/a?id=x:y\"\n"
                                                  "iTunesUrl_0: \"https://apps.example.org/b\"\n"
                                                  "name_fullscreen: \"Paper Comet\"\n");
    ASSERT_EQ(config.games.size(), 1u);
    const PromoGame& game = config.games[0];
    EXPECT_EQ(game.id, 0);
    EXPECT_EQ(game.name, "Lantern Isles");
    EXPECT_EQ(game.spriteUrl, "lantern.png");
    EXPECT_EQ(game.googlePlayUrl, "https://play.example.org/a?id=x:y")
        << "colons inside the quotes belong to the value";
    EXPECT_EQ(game.iTunesUrl, "https://apps.example.org/b");
    // The featured game has the id -1, which no indexed game can have, since negative indices are
    // refused.
    EXPECT_EQ(config.fullscreenGame.id, -1);
    EXPECT_EQ(config.fullscreenGame.name, "Paper Comet");
}

// Games must be numbered without gaps. After "A" the next free index is 1, so name_3 is passed
// over; name_1 with "B" then opens the second entry and image_1 fills it in. A bad line costs only
// itself.
TEST(PromoConfig, LinesThatDoNotFitArePassedOverAndTheRestStillRead) {
    const PromoConfig config = PromoConfig::Parse("name_0: \"A\"\n"
                                                  "name_0: \"\"\n"        // empty value: no change
                                                  "name_1 \"no colon\"\n" // no colon
                                                  "name_1: no quotes\n"   // no quoted value
                                                  "name: \"no underscore\"\n"
                                                  "name_x: \"not a number\"\n"
                                                  "name_-1: \"negative\"\n"
                                                  "name_3: \"skips ahead\"\n"
                                                  "colour_1: \"unknown field\"\n"
                                                  "name_99999999999999999999999: \"overflow\"\n"
                                                  "name_1: \"B\"\r\n"
                                                  "image_1: \"b.png\"");
    ASSERT_EQ(config.games.size(), 2u);
    EXPECT_EQ(config.games[0].name, "A");
    // The line ends in a carriage return and a line feed, and neither may end up in the name.
    EXPECT_EQ(config.games[1].name, "B");
    EXPECT_EQ(config.games[1].id, 1);
    EXPECT_EQ(config.games[1].spriteUrl, "b.png") << "the last line needs no line feed";
    EXPECT_TRUE(config.fullscreenGame.name.empty());
}

// Both limits are exceeded at once, with 40 games and names of 100 bytes, so that a long or broken
// reply cannot grow the list or its texts without bound.
TEST(PromoConfig, GamesBeyondTheCapAndOverlongNamesAreCut) {
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "name_" + std::to_string(i) + ": \"" + std::string(100, 'n') + "\"\n";
    const PromoConfig config = PromoConfig::Parse(text);
    ASSERT_EQ(config.games.size(), PromoConfig::MAX_GAMES);
    EXPECT_EQ(config.games.back().name.size(), PromoConfig::MAX_NAME_BYTES);
    EXPECT_TRUE(PromoConfig::Parse("").games.empty());
    // A network's sign-in page can arrive in place of the configuration. It has to give an empty
    // list, which the caller can tell from a real one.
    EXPECT_TRUE(PromoConfig::Parse("<html><body>Sign in to the network</body></html>").games.empty());
}

// A picture name becomes part of a download address and of a file name, so it has to be a plain
// name in both.
TEST(PromoSafety, PictureNamesStayInsideThePromotionFolder) {
    for (const char* good : {"game.png", "Game_2-b.PNG", "a"})
        EXPECT_TRUE(IsSafePictureName(good)) << good;
    // Path separators of both styles, dot names, a query, percent-encoded dots, a space and a
    // letter outside ASCII are each refused.
    for (const char* bad :
         {"", ".", "..", "../x.png", "a/b.png", "a\\b", "x.png?y=1", "%2e%2e", "a b", "é.png"})
        EXPECT_FALSE(IsSafePictureName(bad)) << bad;
}

// The host has to match an entry as a whole, and the rest of the address may hold only harmless
// characters.
TEST(PromoSafety, OnlyStorePagesOnAllowedHostsOrTheStoreSchemeOpen) {
    const std::vector<std::string> hosts = {"play.example.org"};
    // Host names are compared without regard to case. The market scheme names no host, so the list
    // does not apply to it.
    for (const char* good : {"https://play.example.org/store/apps/details?id=a.b", "https://PLAY.example.org",
                             "market://details?id=a.b"})
        EXPECT_TRUE(IsAllowedStoreAddress(good, hosts)) << good;
    // Some of these contain the allowed host without going there: followed by further labels it is
    // another domain, and before an @ it is merely user information. A port is refused as well, as
    // are characters with a meaning to a shell, even on the allowed host.
    for (const char* bad : {"", "file:///etc/passwd", "javascript:alert(1)", "http://play.example.org/a",
                            "https://evil.example.net/a", "https://play.example.org.evil.net/a",
                            "https://play.example.org@evil.net/a", "https://play.example.org:8443/a",
                            "https://play.example.org/a b", "https://play.example.org/a\"x", "market://",
                            "intent://x#Intent;end", "https://play.example.org/a;`rm`",
                            "https://play.example.org/a;b", "https://play.example.org/$HOME",
                            "https://play.example.org/a|b", "https://play.example.org/a?x=1&y=2",
                            "https://play.example.org/\xc3\xa9", "https://play.example.org/a\x7f"}) {
        EXPECT_FALSE(IsAllowedStoreAddress(bad, hosts)) << bad;
    }
    // The engine has a filter of its own for opening addresses. If it refused what the game's
    // filter accepts, a button would look enabled and do nothing.
    for (const char* good : {"https://play.example.org/store/apps/details?id=a.b", "market://details?id=a.b"})
        EXPECT_TRUE(engine::Application::IsOpenableAddress(good)) << good << ": offered, so it opens";
    // With no hosts listed, no https address passes; an empty list does not mean that any host
    // will do.
    EXPECT_FALSE(IsAllowedStoreAddress("https://play.example.org/a", {}));
}

TEST(PromoSafety, NamesLoseControlCharactersAndAreCutOnACharacterBoundary) {
    // The tab and the escape byte are dropped, while the printable "[31m" behind the escape stays.
    EXPECT_EQ(PlainGameName("A\tB\x1b[31m", 64), "AB[31m");
    // Each letter takes two bytes, so the text is 6 bytes long. A limit of 5 would split the third
    // letter, and the cut moves back to 4.
    EXPECT_EQ(PlainGameName("\xc3\xa9\xc3\xa9\xc3\xa9", 5), "\xc3\xa9\xc3\xa9")
        << "no half character at the end";
    EXPECT_EQ(PlainGameName("<b>Bold</b>", 64), "<b>Bold</b>") << "shown as it stands, never as markup";
}

} // namespace

namespace {

namespace fs = std::filesystem;

// Guards the data that ships with the game: a picture or store address added there has to pass the
// checks made at run time.
TEST(PromoShippedData, TheLocalConfigurationListsGamesTheButtonsMayOpen) {
    const auto previousRoots = engine::Resources::roots();
    engine::Resources::SetRoots({std::string(TM_SOURCE_DIR) + "/assets"});
    const auto text = engine::Resources::LoadText("Promo/config");
    const PromoSettings settings = PromoSettings::Load();
    // Restored before the first ASSERT, which would leave the test early and keep the changed
    // roots for the tests that follow.
    engine::Resources::SetRoots(previousRoots);
    ASSERT_TRUE(text);
    EXPECT_TRUE(settings.promoBaseUrl.empty()) << "nothing is downloaded unless a server is set";
    const PromoConfig config = PromoConfig::Parse(*text);
    ASSERT_EQ(config.games.size(), 3u);
    std::vector<PromoGame> all = config.games;
    // Puts the featured game through the same checks as the listed ones.
    all.push_back(config.fullscreenGame);
    for (const PromoGame& game : all) {
        EXPECT_FALSE(game.name.empty());
        EXPECT_TRUE(IsSafePictureName(game.spriteUrl)) << game.spriteUrl;
        // The configuration names the picture with its own extension, while the source tree holds
        // a drawing of the same stem: "game.png" is looked up as "game.svg".
        EXPECT_TRUE(fs::exists(fs::path(TM_SOURCE_DIR) / "assets/art/Promo" /
                               fs::path(game.spriteUrl).replace_extension(".svg")))
            << game.spriteUrl;
        // Uses the shipped host list, so a game on a store host that is not listed there fails
        // here.
        EXPECT_TRUE(IsAllowedStoreAddress(game.googlePlayUrl, settings.storeHosts)) << game.googlePlayUrl;
    }
}

} // namespace
