/*
 * Covers the behaviours that put translated text, fonts and a logo on game objects. The fixture
 * loads a small German file with a matching font preset, and MakeLabel builds a label that stays
 * inactive until the test has filled in the fields. Activating the object is what makes a text
 * behaviour look up its key, while the logo is driven by calling Init directly. The last test goes
 * through the scene loader instead, to check that component and field names in JSON reach the same
 * behaviours.
 */
#include "game/text/Localizator.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "game/text/Language.h"
#include "game/text/LocalizableText.h"
#include "game/text/LogoLocalizator.h"
#include "game/text/TextComponents.h"
#include "tests/game/text/LanguageAssets.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Text;
using FontStyle = Text::FontStyle;

// German, with a font preset that replaces the bold default font.
class LocalizatorTest : public testing::Test {
protected:
    void SetUp() override {
        // The files have to exist before Init loads one. The German text contains ü and Ö, so that
        // case changes are tested beyond ASCII in both directions.
        assets.Write("German", "playButton=Spielen f\xC3\xBCr \xC3\x96l\nrestartButton=Neu starten\n");
        assets.Write("English", "playButton=Play\n");
        Language::Init(Settings(), "German");
    }
    // The one default font and the one preset font share position 0, so a bold NotoSans text
    // becomes GermanBold.
    static LanguageSettings Settings() {
        LanguageSettings settings;
        settings.defaultFonts = {"NotoSansBold"};
        settings.fontPresets = {{"German", {"GermanBold"}}};
        settings.languageSets = {{"German", {"German"}, 0}};
        return settings;
    }
    // An inactive parent holding the behaviour, with a bold text on a child as menus are built;
    // the test sets the fields and then activates it, as the scene loader does.
    template <class B> std::pair<B*, Text*> MakeLabel(const char* shown = "placeholder") {
        GameObject* parent = GameObject::Create("label");
        // Made inactive before the behaviour is added, so nothing is applied until the test has
        // set the key and the flags.
        parent->SetActive(false);
        Text* text = GameObject::Create("caption", parent->transform())->AddComponent<Text>();
        text->text = shown;
        text->font = "NotoSans";
        text->fontStyle = FontStyle::Bold;
        return {parent->AddComponent<B>(), text};
    }

    LanguageAssets assets;
    // Declared after assets and therefore destroyed first, while the log sink and the asset roots
    // of the test are still in place.
    engine::Engine engine;
};

TEST_F(LocalizatorTest, AppliesKeyCaseAndFontWhenFirstEnabled) {
    struct Case {
        const char* textId;
        bool upper, lower;
        const char* shown;
    };
    // Upper-casing turns ü (C3 BC) into Ü (C3 9C), and lower-casing turns Ö (C3 96) into ö (C3
    // B6). With both flags set the upper-case result is expected. A missing key shows the NULL
    // text, while an empty key leaves the placeholder alone but still gets the font swap.
    const Case cases[] = {
        {"playButton", false, false, "Spielen f\xC3\xBCr \xC3\x96l"},
        {"playButton", true, false, "SPIELEN F\xC3\x9CR \xC3\x96L"},
        {"playButton", false, true, "spielen f\xC3\xBCr \xC3\xB6l"},
        {"playButton", true, true, "SPIELEN F\xC3\x9CR \xC3\x96L"}, // upper case wins
        {"PlayButton", false, false, "Spielen f\xC3\xBCr \xC3\x96l"},
        {"missingKey", true, false, "NULL"},
        {"", true, false, "placeholder"}, // no key: the text stays, the font still changes
    };
    for (const auto& c : cases) {
        // Each case needs a new label, because the text is applied when the object is first
        // enabled and not again later.
        auto [localizator, text] = MakeLabel<Localizator>();
        localizator->textId = c.textId;
        localizator->toUpperCase = c.upper;
        localizator->toLowerCase = c.lower;
        localizator->gameObject()->SetActive(true);
        EXPECT_EQ(text->text, c.shown) << c.textId;
        EXPECT_EQ(text->font, "GermanBold") << c.textId;
        EXPECT_EQ(text->fontStyle, FontStyle::Normal) << c.textId;
        // The test did not set this field, so the behaviour must have found the Text on the child
        // by itself.
        EXPECT_EQ(localizator->text.get(), text);
    }
}

TEST_F(LocalizatorTest, SetTextAgainShowsTheNewKey) {
    auto [localizator, text] = MakeLabel<Localizator>();
    localizator->textId = "playButton";
    localizator->gameObject()->SetActive(true);
    localizator->textId = "restartButton";
    // The label is already enabled, so the new key is put on screen by an explicit call.
    localizator->SetText();
    EXPECT_EQ(text->text, "Neu starten");
}

TEST_F(LocalizatorTest, ReEnablingDoesNotOverwriteTheText) {
    auto [localizator, text] = MakeLabel<Localizator>();
    localizator->textId = "playButton";
    localizator->gameObject()->SetActive(true);
    // Stands for other code writing to the label after it was localized; that text has to survive
    // switching the object off and on.
    text->text = "set by the level select";
    localizator->gameObject()->SetActive(false);
    localizator->gameObject()->SetActive(true);
    // Runs one frame, so that an overwrite that happens during an update and not on enabling would
    // be caught as well.
    engine.Step(1 / 60.f);
    EXPECT_EQ(text->text, "set by the level select");
}

TEST_F(LocalizatorTest, WithoutAnyTextNothingHappens) {
    GameObject* bare = GameObject::Create("bare");
    bare->SetActive(false);
    auto* localizator = bare->AddComponent<Localizator>();
    localizator->textId = "playButton";
    bare->SetActive(true);
    // With no Text on the object or below it, the reference stays empty and enabling does not
    // crash.
    EXPECT_FALSE(localizator->text);
}

TEST_F(LocalizatorTest, LocalizableTextUsesItsOwnTextAndKeepsTheFont) {
    GameObject* object = GameObject::Create("label");
    object->SetActive(false);
    Text* own = object->AddComponent<Text>();
    own->font = "NotoSans";
    own->fontStyle = FontStyle::Bold;
    auto* localizable = object->AddComponent<LocalizableText>();
    localizable->id = "playButton";
    // The caps flag changes the text, but the font and the bold style stay as set, unlike with
    // Localizator.
    localizable->allCaps = true;
    object->SetActive(true);
    EXPECT_EQ(own->text, "SPIELEN F\xC3\x9CR \xC3\x96L");
    EXPECT_EQ(own->font, "NotoSans");
    EXPECT_EQ(own->fontStyle, FontStyle::Bold);

    // MakeLabel puts the Text on a child, which a Localizator would pick up and a LocalizableText
    // must leave untouched.
    auto [onParent, childText] = MakeLabel<LocalizableText>();
    onParent->id = "playButton";
    onParent->gameObject()->SetActive(true);
    EXPECT_EQ(childText->text, "placeholder"); // children are not searched
}

TEST_F(LocalizatorTest, LogoShowsTheGermanPictureOnlyInGerman) {
    auto* logo = GameObject::Create("logo")->AddComponent<LogoLocalizator>();
    // The image is assigned by hand, and Init is called by the test after each change of language.
    logo->image = logo->gameObject()->AddComponent<engine::Image>();
    logo->image->sprite = "Logo/English";
    logo->germanSprite = "Logo/German";

    Language::Init(Settings(), "English");
    logo->Init();
    EXPECT_EQ(logo->image->sprite, "Logo/English");
    Language::Init(Settings(), "German");
    logo->Init();
    EXPECT_EQ(logo->image->sprite, "Logo/German");
    ASSERT_FALSE(assets.logged.empty());
    // Checks the last entry only, so that log lines from earlier steps do not matter.
    EXPECT_EQ(assets.logged.back().second, "LogoLocalizator German");

    logo->image = nullptr;
    logo->Init(); // no image: only the log line
}

TEST_F(LocalizatorTest, SceneFilesNameTheBehavioursAndTheirFields) {
    // The loader finds component types by the names in the registry, so both groups are registered
    // before the scene is loaded.
    engine::RegisterUiComponents();
    RegisterTextComponents(engine::ComponentRegistry::Global());
    // Menu is stored as inactive, so its Localizator is not enabled until the test activates it,
    // by which time the reference to Menu/Caption has been filled in.
    const auto scene = engine::SceneLoader::Parse(R"({ "objects": [
        { "name": "Menu", "active": false, "components": [
            { "type": "Localizator", "textId": "playButton", "toUpperCase": true,
              "text": { "ref": "Menu/Caption", "component": "Text" } } ],
          "children": [ { "name": "Caption", "components": [ { "type": "Text" } ] } ] },
        { "name": "Logo", "components": [ { "type": "LogoLocalizator", "germanSprite": "Logo/German" } ] } ] })",
                                                  "t.scene.json");
    std::string error;
    ASSERT_TRUE(
        engine::SceneLoader::LoadSceneJson(scene, "t.scene.json", *engine.scenes().activeScene(), &error))
        << error;
    GameObject* menu = engine.scenes().activeScene()->Find("Menu");
    menu->SetActive(true);
    // The upper-case German text can only appear if the key, the flag and the reference to the
    // caption all came through from the JSON.
    EXPECT_EQ(menu->transform()->children().front()->gameObject()->GetComponent<Text>()->text,
              "SPIELEN F\xC3\x9CR \xC3\x96L");
    auto* logo = engine.scenes().activeScene()->Find("Logo")->GetComponent<LogoLocalizator>();
    EXPECT_EQ(logo->germanSprite, "Logo/German");
}

} // namespace
