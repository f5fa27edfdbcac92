/*
 * Checks that the language can be switched while windows are open and that the choice is kept in a
 * file for the next start. One test clicks the language button and compares labels inside and
 * outside the window; the others call LanguageChoice directly on files they prepare. WindowFixture
 * gives each test its windows and an empty data folder, and all the tests look for the choice at
 * the same path in it.
 */
#include "WindowFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/LanguageChoice.h"
#include "game/inventory/InventoryItem.h"
#include "game/inventory/Slot.h"
#include "game/ui/HelpWindow.h"
#include "game/ui/OptionsWindow.h"

#include <fstream>
#include <optional>
#include <sys/stat.h>

namespace windows_test {
namespace {

using Type = WindowManager::WindowType;

class LanguageSwitchTest : public WindowFixture {
protected:
    // The language is static and outlives the fixture, so a test that ended in German would pass
    // it on to the next one.
    void TearDown() override {
        Language::Switch("English");
        WindowFixture::TearDown();
    }
    // Joined without a separator, so the path lies inside the folder only if fileName begins with
    // one.
    std::string ChoiceFile() const { return dataFolder.string() + std::string(LanguageChoice::fileName); }
    void WriteChoice(const std::string& content) const { std::ofstream(ChoiceFile()) << content; }
    std::string ReadChoice() const {
        std::ifstream in(ChoiceFile());
        std::string line;
        std::getline(in, line);
        return line;
    }
};

TEST_F(LanguageSwitchTest, TheOptionsButtonRelabelsShownTextsAtOnceAndKeepsTheChoice) {
    // A HUD inventory slot holding an item, shown while the options window is open.
    engine::GameObject* slotObject = engine::GameObject::Create("Slot");
    Slot* slot = slotObject->AddComponent<Slot>();
    slot->text = slotObject->AddComponent<engine::Text>();
    InventoryItem* coconut = engine::GameObject::Create("Coconut")->AddComponent<InventoryItem>();
    coconut->type = "Coconut01";
    slot->SetItem(coconut);
    ASSERT_EQ(slot->text->text, "Coconut");

    manager->ShowWindow(Type::OPTIONS, false);
    Run(1);
    OptionsWindow* options = manager->options.get();
    ASSERT_EQ(options->header->text, "SETTINGS");
    EXPECT_EQ(options->languageText->text, "ENGLISH");

    // No Step follows the click, so the labels have to change within the call itself. The slot
    // does not belong to the window and shows that texts elsewhere are reached too.
    options->languageButton->Click();
    EXPECT_EQ(Language::currentLanguage(), "German");
    EXPECT_EQ(options->header->text, "EINSTELLUNGEN");
    EXPECT_EQ(options->languageText->text, "DEUTSCH");
    EXPECT_EQ(options->soundText->text, "TON AN");
    EXPECT_EQ(slot->text->text, "Kokosnuss");
    EXPECT_EQ(ReadChoice(), "German");
    // A window not open yet shows the new language when it opens.
    EXPECT_EQ(manager->helpWindow->controlsHeader, "STEUERUNG");

    options->languageButton->Click();
    EXPECT_EQ(options->header->text, "SETTINGS");
    EXPECT_EQ(slot->text->text, "Coconut");
    EXPECT_EQ(ReadChoice(), "English");
}

TEST_F(LanguageSwitchTest, StartUpTakesTheCommandLineThenTheSavedChoiceThenTheDefault) {
    const std::vector<std::string> supported{"English", "German"};
    struct Case {
        std::optional<std::string> file; // nothing: no file
        std::string commandLine;
        std::string starts;
    };
    // No file and an empty file are separate cases, and both end at the default, as do a name that
    // is not supported and an overlong line. A line end after the name, "\n" or "\r\n", does not
    // spoil it. With "German" in the file and "English" on the command line the game starts in
    // English.
    const Case cases[] = {
        {std::nullopt, "", "English"}, {"German\n", "", "German"}, {"German", "English", "English"},
        {"Klingon\n", "", "English"},  {"", "", "English"},        {std::string(100, 'G'), "", "English"},
        {"German\r\n", "", "German"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(ChoiceFile());
        if (c.file)
            WriteChoice(*c.file);
        const auto saved = LanguageChoice::Read(dataFolder.string(), supported);
        EXPECT_EQ(LanguageChoice::Starting(c.commandLine, saved, "English"), c.starts)
            << "file " << c.file.value_or("(none)") << ", command line " << c.commandLine;
    }
}

TEST_F(LanguageSwitchTest, APlantedLinkOrPipeAtTheChoiceIsNeitherFollowedNorWaitedFor) {
    const std::string target = dataFolder.string() + "/elsewhere";
    std::ofstream(target) << "German\n";
    std::filesystem::create_symlink(target, ChoiceFile());
    EXPECT_EQ(LanguageChoice::Read(dataFolder.string(), {"English", "German"}), std::nullopt);
    EXPECT_FALSE(LanguageChoice::Write(dataFolder.string(), "German"));
    std::ifstream in(target);
    std::string kept;
    std::getline(in, kept);
    EXPECT_EQ(kept, "German") << "the link's target is left alone";

    // This removes the link and not its target; mkfifo fails if the name is still taken.
    std::filesystem::remove(ChoiceFile());
    // Opening a pipe for reading normally blocks until a writer comes, and none does here, so a
    // plain open would hang the test.
    ASSERT_EQ(::mkfifo(ChoiceFile().c_str(), 0600), 0);
    EXPECT_EQ(LanguageChoice::Read(dataFolder.string(), {"English", "German"}), std::nullopt);
}

} // namespace
} // namespace windows_test
