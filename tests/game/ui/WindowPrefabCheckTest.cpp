#include "WindowFixture.h"
#include "game/text/LanguageFile.h"
#include "tools/scene-check/SceneCheck.h"

#include <fstream>
#include <sstream>

namespace windows_test {
namespace {

std::set<std::string> LanguageKeys(const std::string& language) {
    std::ifstream in(TM_SOURCE_DIR "/assets/Language/" + language, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::set<std::string> keys;
    for (const auto& [key, value] : ParseLanguageFile(text.str()).texts)
        keys.insert(key);
    return keys;
}

TEST(WindowPrefabCheckTest, EveryWindowPrefabLoadsAndNamesOnlyPicturesAndTextsThatExist) {
    RegisterComponentsOnce();
    engine::Resources::SetRoots({TM_BINARY_DIR "/assets", TM_SOURCE_DIR "/assets"});
    SceneCheck check;
    check.AddRule({"LocalizableText", "id", SceneCheck::Kind::LanguageKey});
    for (const char* language : {"English", "German"})
        check.AddLanguage(language, LanguageKeys(language));
    for (const char* prefab :
         {"Windows", "OptionsWindow", "HelpWindow", "CreditsWindow", "RateUsWindow", "ExitWindow"})
        check.CheckPrefabFile(std::string(TM_SOURCE_DIR "/assets/prefabs/ui/") + prefab + ".prefab.json");
    EXPECT_EQ(check.filesChecked(), 6);
    for (const std::string& problem : check.errors())
        ADD_FAILURE() << problem;
}

} // namespace
} // namespace windows_test
