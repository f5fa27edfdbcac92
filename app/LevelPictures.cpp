/*
 * Steps the game frame by frame until the wanted level plays and settles, then takes one
 * screenshot from the level camera and one from each view. Each successful picture is added to a
 * list of paths and labels, which is handed to the contact sheet writer at the end. Waiting is
 * counted in calls of driver.Frame(). The first failure returns 1 and leaves the pictures already
 * written in the folder.
 */
#include "app/LevelPictures.h"

#include "app/FrameDriver.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "game/components/View.h"
#include "game/core/Flash.h"
#include "game/core/Main.h"
#include "game/world/IGameCamera.h"
#include "game/world/Level.h"
#include "tools/contact-sheet/ContactSheet.h"

#include <cstdio>
#include <filesystem>
#include <iostream>

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kStartLimitSeconds = 60;
// After the level's opening fade the camera settles behind the player; a view jumped to needs a
// frame for the camera to take its pose and one to draw it.
constexpr int kSettleFrames = 2 * kFramesPerSecond;
constexpr int kViewFrames = 3;

// Each singleton is tested before use, as it may be null while the game is starting. An active
// Flash means the level is not ready yet, but a missing one does not hold it up.
bool LevelPlaying(int level) {
    const Main* main = Main::instance.get();
    const Level* playing = Level::instance.get();
    const Flash* flash = Flash::instance.get();
    return main && main->location == Main::Location::GAME && playing && playing->id == level &&
           !(flash && flash->active);
}

// The id is padded to two digits, so that names sort in id order up to 99: id 3 on an object named
// Door gives view-03-Door.png.
std::string ViewFileName(const View& view) {
    char number[16];
    std::snprintf(number, sizeof number, "%02d", view.id);
    return std::string("view-") + number + "-" + view.gameObject()->name() + ".png";
}

} // namespace

int RunLevelPictures(engine::Engine&, FrameDriver& driver, int level, const std::string& folder) {
    namespace fs = std::filesystem;
    driver.SetDeviceInput(false);
    for (int frame = 0; !LevelPlaying(level); ++frame) {
        // The limit counts frames, not clock time: 60 * 60 = 3600, so the run gives up once frame
        // reaches 3601, however long those frames took.
        if (frame > kStartLimitSeconds * kFramesPerSecond) {
            std::cerr << "pictures: level " << level << " did not start within " << kStartLimitSeconds
                      << " s\n";
            return 1;
        }
        driver.Frame();
    }
    for (int frame = 0; frame < kSettleFrames; ++frame)
        driver.Frame();

    std::error_code ec;
    fs::create_directories(folder, ec);
    std::vector<contact_sheet::Entry> entries;
    std::string why;
    // An entry is added only after its screenshot succeeded, so the sheet lists no picture that
    // failed.
    auto take = [&](const std::string& name, const std::string& label) {
        const std::string path = (fs::path(folder) / name).string();
        if (!driver.Screenshot(path, &why)) {
            std::cerr << "pictures: " << why << "\n";
            return false;
        }
        std::cout << path << "\n";
        entries.push_back({path, label});
        return true;
    };
    if (!take("level-camera.png", "level " + std::to_string(level) + " camera"))
        return 1;
    Level* playing = Level::instance.get();
    IGameCamera* camera = playing ? playing->camera() : nullptr;
    if (!camera) {
        std::cerr << "pictures: the level has no level camera\n";
        return 1;
    }
    for (const auto& ref : playing->views) {
        View* view = ref.get();
        if (!view)
            continue;
        camera->JumpToView(view);
        for (int frame = 0; frame < kViewFrames; ++frame)
            driver.Frame();
        const std::string label = std::to_string(view->id) + " " + view->gameObject()->name() +
                                  (view->isCutScene ? " (cut scene)" : "");
        if (!take(ViewFileName(*view), label))
            return 1;
    }
    camera->GotoMainCamera(true);

    const auto font = engine::Resources::Resolve("fonts/DejaVuSans", {".ttf"});
    const std::string sheet = (fs::path(folder) / "contact-sheet.png").string();
    // The font is tested first, so an empty one is never dereferenced; why describes only a failed
    // Write, hence the choice of message below.
    if (!font || !contact_sheet::Write(entries, *font, sheet, &why)) {
        std::cerr << "pictures: " << (font ? why : "the label font fonts/DejaVuSans.ttf is missing") << "\n";
        return 1;
    }
    std::cout << sheet << "\n";
    return 0;
}
