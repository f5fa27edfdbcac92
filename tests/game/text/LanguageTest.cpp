/*
 * Exercises the static Language class on files the tests write themselves. A test writes its files
 * through LanguageAssets, calls Load or Init, and then checks lookups, the current font preset and
 * the captured log lines. The later tests use FontSettings, whose sets and presets are chosen so
 * that each way of finding or missing a preset comes up. Since the loaded language is static, each
 * test has to load what it needs and cannot count on an earlier one.
 */
#include "game/text/Language.h"

#include "engine/ui/Text.h"
#include "tests/game/text/LanguageAssets.h"

#include <gtest/gtest.h>

namespace {

using engine::Log;
using FontStyle = engine::Text::FontStyle;

class LanguageTest : public testing::Test {
protected:
    LanguageAssets assets;
    // A shorthand bound to a member of assets, so assets has to be declared above it.
    std::vector<std::pair<Log::Level, std::string>>& logged = assets.logged;
};

TEST_F(LanguageTest, LoadsTheNamedFileAndLooksKeysUp) {
    // One file brings together a byte-order mark, CRLF line ends, a capitalised key and a break
    // tag. It is written with the .txt extension and loaded by its bare name; other tests write
    // the file without an extension, and both are found.
    assets.Write("German.txt",
                 "\xEF\xBB\xBFPlayButton=Spielen\r\nrateUsText=Gef\xC3\xA4llt es dir?<br>Bewerte uns!\r\n");
    Language::Load("German");
    EXPECT_EQ(Language::currentLanguage(), "German");
    EXPECT_EQ(Language::GetText("playButton"), "Spielen");
    EXPECT_EQ(Language::GetText("PlayButton"), "Spielen"); // item types are written with a capital
    EXPECT_EQ(Language::GetText("rateUsText"), "Gef\xC3\xA4llt es dir?\nBewerte uns!");
    // A key that is not in the table, the empty key included, gives NULL_TEXT. The last check
    // shows that such lookups are not logged.
    EXPECT_EQ(Language::GetText("settingsButton"), Language::NULL_TEXT);
    EXPECT_EQ(Language::GetText(""), Language::NULL_TEXT);
    EXPECT_TRUE(logged.empty());
}

TEST_F(LanguageTest, OneLetterKeysAreCaseSensitive) {
    assets.Write("English", "A=capital\n");
    Language::Load("English");
    EXPECT_EQ(Language::GetText("A"), "capital");
    // Single-letter keys are not lower-cased in the file or in the lookup, so A and a stay two
    // different keys.
    EXPECT_EQ(Language::GetText("a"), Language::NULL_TEXT);
}

TEST_F(LanguageTest, MissingFileGivesAnEmptyTableAndOneLogLine) {
    assets.Write("English", "playButton=Play\n");
    Language::Load("English");
    // English is loaded first so that there are entries to lose: a failed load still takes over
    // the name and empties the table.
    Language::Load("Klingon");
    EXPECT_EQ(Language::currentLanguage(), "Klingon");
    EXPECT_EQ(Language::GetText("playButton"), Language::NULL_TEXT); // nothing left of English
    // An ASSERT, because the next lines index into logged and must not run on an empty list.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].first, Log::Level::Error);
    EXPECT_NE(logged[0].second.find("Language/Klingon"), std::string::npos);
}

TEST_F(LanguageTest, NameLeavingTheAssetFoldersCountsAsMissing) {
    assets.Write("English", "playButton=Play\n");
    // Followed as a plain path from the Language folder, this name would lead back to the English
    // file written above. The lookup has to fail all the same, with one log line.
    Language::Load("../Language/English");
    EXPECT_EQ(Language::GetText("playButton"), Language::NULL_TEXT);
    EXPECT_EQ(logged.size(), 1u);
}

TEST_F(LanguageTest, RepeatedKeyKeepsTheFirstTextAndWarns) {
    assets.Write("English", "hints=Hints\nhints=Tips\nlocked=Locked\n");
    Language::Load("English");
    EXPECT_EQ(Language::GetText("hints"), "Hints");
    EXPECT_EQ(Language::GetText("locked"), "Locked"); // loading went on past the repeat
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].first, Log::Level::Warning);
    EXPECT_NE(logged[0].second.find("hints"), std::string::npos);
}

// The number in a language set is a position in fontPresets: -1 for none, 0 for Latin, 1 for
// Cyrillic. Latin lists two fonts against three default fonts, which gives the tests a preset that
// is too short.
LanguageSettings FontSettings() {
    LanguageSettings settings;
    settings.defaultLanuage = "English";
    settings.supportedLanguages = {"English", "German", "Russian"};
    settings.defaultFonts = {"NotoSansNormal", "NotoSansBold", "SerifItalic"};
    settings.fontPresets = {{"Latin", {"LatinRegular", "LatinHeavy"}},
                            {"Cyrillic", {"CyrRegular", "CyrBold", "CyrItalic"}}};
    settings.languageSets = {
        {"Western", {"English"}, -1}, {"Central", {"German"}, 0}, {"Eastern", {"Russian"}, 1}};
    return settings;
}

TEST_F(LanguageTest, InitLoadsTheDefaultOrTheOverride) {
    assets.Write("English", "playButton=Play\n");
    assets.Write("German", "playButton=Spielen\n");
    // With no second argument the default language from the settings is loaded; with one, that
    // language wins.
    Language::Init(FontSettings());
    EXPECT_EQ(Language::GetText("playButton"), "Play");
    Language::Init(FontSettings(), "German");
    EXPECT_EQ(Language::currentLanguage(), "German");
    EXPECT_EQ(Language::GetText("playButton"), "Spielen");
}

TEST_F(LanguageTest, ChoosesTheFirstListingSetWithAPreset) {
    auto settings = FontSettings();
    Language::Init(settings, "English"); // its set has no preset
    EXPECT_EQ(Language::currentFontPreset(), nullptr);
    Language::Init(settings, "Russian");
    ASSERT_NE(Language::currentFontPreset(), nullptr);
    EXPECT_EQ(Language::currentFontPreset()->name, "Cyrillic");
    Language::Init(settings, "Greek"); // listed nowhere
    EXPECT_EQ(Language::currentFontPreset(), nullptr);

    // Placed at the front so that it is met before the Eastern set, which also lists Russian. Its
    // position 7 lies past the two presets, and the result is null even though the later set has a
    // usable one.
    settings.languageSets.insert(settings.languageSets.begin(), {"Unknown", {"Russian"}, 7});
    Language::Init(settings, "Russian");
    EXPECT_EQ(Language::currentFontPreset(), nullptr); // an index past the presets is no preset
    EXPECT_FALSE(logged.empty());
}

TEST_F(LanguageTest, SetFontSwapsListedFontAndStyle) {
    struct Case {
        const char* language;
        const char* font;
        FontStyle style;
        const char* expectedFont;
        FontStyle expectedStyle;
    };
    // The cases show how a font is matched: NotoSans with Bold corresponds to NotoSansBold at
    // position 1 of the default fonts, and position 1 of the Cyrillic preset is CyrBold. The style
    // then turns to Normal, since the new font is already the bold one. Serif with Italic is
    // position 2, which the Latin preset does not have, so font and style both stay.
    const Case cases[] = {
        {"Russian", "NotoSans", FontStyle::Bold, "CyrBold", FontStyle::Normal},
        {"Russian", "NotoSans", FontStyle::Normal, "CyrRegular", FontStyle::Normal},
        {"Russian", "Serif", FontStyle::Italic, "CyrItalic", FontStyle::Normal},
        {"Russian", "NotoSans", FontStyle::Italic, "NotoSans", FontStyle::Italic}, // not a default font
        {"Russian", "", FontStyle::Bold, "", FontStyle::Bold},                     // no font at all
        {"German", "Serif", FontStyle::Italic, "Serif", FontStyle::Italic},        // preset too short
        {"English", "NotoSans", FontStyle::Bold, "NotoSans", FontStyle::Bold},     // no preset
    };
    for (const auto& c : cases) {
        Language::Init(FontSettings(), c.language);
        // A Text without a game object is enough here, and a new one for each case keeps the
        // previous swap from carrying over.
        engine::Text text;
        text.font = c.font;
        text.fontStyle = c.style;
        Language::SetFont(&text);
        EXPECT_EQ(text.font, c.expectedFont) << c.language << " " << c.font;
        EXPECT_EQ(text.fontStyle, c.expectedStyle) << c.language << " " << c.font;
    }
    // There is nothing to compare; the test passes if a null text is accepted without a crash.
    Language::SetFont(nullptr);
}

} // namespace
