/*
 * Runs the scene checker over the window prefabs, with the English and German texts loaded first,
 * and turns each problem found into a test failure.
 */
#include "WindowFixture.h"
#include "tools/scene-check/SceneCheck.h"

namespace windows_test {
namespace {

TEST(WindowPrefabCheckTest, EveryWindowPrefabLoadsAndNamesOnlyPicturesAndTextsThatExist) {
    RegisterComponentsOnce();
    engine::Resources::SetRoots({TM_BINARY_DIR "/assets", TM_SOURCE_DIR "/assets"});
    SceneCheck check;
    for (const char* language : {"English", "German"})
        check.AddLanguageFile(std::string(TM_SOURCE_DIR "/assets/Language/") + language);
    for (const char* prefab :
         {"Windows", "OptionsWindow", "HelpWindow", "CreditsWindow", "RateUsWindow", "ExitWindow"})
        check.CheckPrefabFile(std::string(TM_SOURCE_DIR "/assets/prefabs/ui/") + prefab + ".prefab.json");
    // Counts the six prefabs and not the language files, so a run that checked nothing cannot pass
    // for want of errors.
    EXPECT_EQ(check.filesChecked(), 6);
    for (const std::string& problem : check.errors())
        ADD_FAILURE() << problem;
}

} // namespace
} // namespace windows_test
