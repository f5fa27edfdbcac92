// The thoughtmaze executable: reads the command line, sets up the engine and runs the game in a
// window, offscreen or headless, optionally under an automation script.
#include "game/core/Main.h"

#include "app/AutomationTargets.h"
#include "app/CommandLine.h"
#include "app/EngineSetup.h"
#include "app/FrameDriver.h"
#include "app/FrameStats.h"
#include "app/LevelPictures.h"
#include "engine/automation/Monkey.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"
#include "engine/render/Screen.h"
#include "engine/setup/MonkeyRules.h"
#include "game/core/SaveLoad.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unistd.h>

using namespace engine;

namespace {

constexpr float kDesktopRewardDelay = 2.0f;
// A frame slower than this in random play is a fault (a chapter load with its navigation build
// included); the sanitizers slow everything several times over.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kMonkeyFrameBudgetMs = 1500;
#else
constexpr double kMonkeyFrameBudgetMs = 300;
#endif

int RunScript(Engine& engine, FrameDriver& driver, const std::string& path) {
    std::string error;
    const auto lines = LoadScript(path, &error);
    if (!lines) {
        std::cerr << error << "\n";
        return 2;
    }
    ScriptRunner runner(engine);
    AddEngineAutomation(runner);
    AddGameAutomation(runner);
    driver.SetDeviceInput(false);
    runner.SetStepper([&driver] { driver.Frame(); });
    runner.SetScreenshot(
        [&driver](const std::string& file, std::string* why) { return driver.Screenshot(file, why); });
    return static_cast<int>(runner.Run(*lines, std::cout, std::cerr));
}

// A player past the intro who has reached level: the game then starts that level directly.
bool WritePicturesSave(const std::string& dataDir, int level) {
    GameData record;
    record.lastCompleteLevel = std::clamp(level - 1, 0, GameData::kLevelCount);
    if (SaveLoad::Write(dataDir, record))
        return true;
    std::cerr << "thoughtmaze: cannot write a save into " << dataDir << "\n";
    return false;
}

// Resident memory of this process in KiB, from the kernel's accounting.
long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

int RunMonkey(Engine& engine, FrameDriver& driver, double seconds, unsigned seed, long maxGrowthMb) {
    Monkey monkey(engine, seed);
    monkey.memoryProbe = ResidentKb;
    monkey.frameBudgetMs = kMonkeyFrameBudgetMs;
#if defined(__SANITIZE_ADDRESS__)
    // The address checker holds freed memory in quarantine, so growth says nothing there; its
    // leak check at exit does that job.
    (void)maxGrowthMb;
#else
    monkey.maxGrowthKb = maxGrowthMb * 1024;
#endif
    AddEngineMonkeyRules(monkey);
    driver.SetDeviceInput(false);
    monkey.SetStepper([&driver] { driver.Frame(); });
    const Monkey::Summary summary = monkey.Run(seconds);
    std::cout << summary.Line(seed) << "\n";
    return summary.failure.empty() ? 0 : 1;
}

// The screen the game is on (after the script that led there), measured for a number of frames.
std::string RunBench(FrameDriver& driver, int frames, const CommandLine& cl) {
    FrameStats bench;
    driver.SetDrawing(true);
    driver.Frame(); // the first frame after the way there uploads what the screen shows
    driver.MeasureInto(&bench);
    // Every other frame waits for each pass to time it; the rest give the undisturbed frame time.
    for (int i = 0; i < frames; ++i) {
        driver.SetProfiling(i % 2 == 1);
        if (!driver.Frame())
            break;
    }
    driver.SetProfiling(false);
    driver.MeasureInto(nullptr);
    return bench.BenchReport(cl.width, cl.height);
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    auto cl = CommandLine::Parse(argc, argv, &error);
    if (!cl) {
        std::cerr << "thoughtmaze: " << error << "\n" << CommandLine::Usage();
        return 2;
    }
    if (cl->help) {
        std::cout << CommandLine::Help();
        return 0;
    }
    // Random play logs only what went wrong, and its summary, unless asked for more.
    Log::Level logLevel = cl->monkeySeconds > 0 ? Log::Level::Warning : Log::Level::Info;
    if (!cl->logLevel.empty())
        Log::ParseLevel(cl->logLevel, logLevel);
    Log::SetLevel(logLevel);
    std::ofstream logFile;
    if (!cl->logFile.empty()) {
        logFile.open(cl->logFile, std::ios::app);
        if (!logFile) {
            std::cerr << "thoughtmaze: cannot write the log file " << cl->logFile << "\n";
            return 2;
        }
        Log::SetSink([&logFile](Log::Level, std::string_view line) {
            logFile << line << '\n' << std::flush;
        });
    }
    // Pictures are taken on a data folder of their own, never the player's, with a save that goes
    // straight to the level asked for.
    std::string picturesData;
    if (!cl->picturesDir.empty() && cl->dataDir.empty()) {
        picturesData =
            (std::filesystem::temp_directory_path() / ("thoughtmaze-pictures-" + std::to_string(getpid())))
                .string();
        std::error_code stale;
        std::filesystem::remove_all(picturesData, stale);
        cl->dataDir = picturesData;
    }
    const std::string dataDir =
        cl->dataDir.empty() ? Application::DefaultDataPath("thoughtmaze") : cl->dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec)
        Log::Error("cannot create the data folder " + dataDir + ": " + ec.message());
    Application::SetPersistentDataPath(dataDir);
    if (!picturesData.empty() && !WritePicturesSave(dataDir, cl->startLevel))
        return 2;
    // The desktop has no video adverts: a requested reward arrives after a short pause instead.
    JavaBridge::SetFactory(JavaBridge::DesktopFactory(kDesktopRewardDelay));
    // Scripts and random play must see the same chance on every run.
    if (!cl->script.empty() || cl->monkeySeconds > 0)
        Application::PinRandomSeed(cl->seed);
    Main::launchStartLevel = cl->startLevel;
    Main::launchLanguage = cl->language;
    Main::analyticsSinkPath =
        (std::filesystem::path(Application::persistentDataPath()) / "analytics.jsonl").string();
    Screen::SetSize(cl->width, cl->height);
    SetUpAssetRoots(argv[0]);

    Engine engine;
    if (!LoadStartScene(engine))
        return 1;

    auto driver = FrameDriver::Make(engine, *cl, &error);
    if (!driver) {
        std::cerr << "thoughtmaze: " << error << "\n";
        return 2;
    }
    FrameStats stats;
    if (cl->frameStats)
        driver->MeasureInto(&stats);
    int result = 0;
    // A benchmark's script only leads to the screen measured: its frames need not be drawn.
    driver->SetDrawing(cl->benchFrames == 0);
    if (!cl->picturesDir.empty())
        result = RunLevelPictures(engine, *driver, cl->startLevel, cl->picturesDir);
    else if (!cl->script.empty())
        result = RunScript(engine, *driver, cl->script);
    else if (cl->monkeySeconds > 0)
        result = RunMonkey(engine, *driver, cl->monkeySeconds, cl->seed, cl->maxGrowthMb);
    else if (cl->benchFrames == 0)
        while (driver->Frame()) {
        }
    if (cl->frameStats)
        std::cout << stats.Summary() << "\npeak resident memory: " << PeakResidentMb() << " MB\n";
    if (cl->benchFrames > 0 && result == 0)
        std::cout << RunBench(*driver, cl->benchFrames, *cl);
    if (!picturesData.empty())
        std::filesystem::remove_all(picturesData, ec);
    return result;
}
