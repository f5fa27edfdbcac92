#include "app/FrameDriver.h"

#include "app/AppLifecycle.h"
#include "app/CommandLine.h"
#include "app/DeviceInput.h"
#include "app/FrameStats.h"
#include "engine/audio/Audio.h"
#include "engine/audio/openal/AudioOutput.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Window.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"
#include "engine/render/RenderCollector.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiDrawItems.h"

#include <chrono>
#include <iostream>
#include <thread>

using namespace engine;

namespace {

constexpr float kFixedStep = 1.0f / 60.0f;
// A long stall (a debugger, a suspended laptop) must not turn into one huge game step.
constexpr float kLongestStep = 0.1f;
constexpr int kBackgroundWaitMs = 100;

class HeadlessDriver : public FrameDriver {
public:
    // paced: hold the steps to real time, 60 a second, as a window does; else as fast as it goes.
    HeadlessDriver(Engine& engine, bool paced) : engine_(engine), paced_(paced) {}
    bool Frame() override {
        if (paced_)
            WaitForNextFrame();
        const auto began = FrameStats::Clock::now();
        JavaBridge::DeliverPosted();
        engine_.Step(kFixedStep);
        if (stats_) {
            stats_->AddStep(FrameStats::Clock::now() - began);
            stats_->AddFrame(FrameStats::Clock::now() - began, nullptr, profiling_);
        }
        return !Application::quitRequested();
    }
    void SetDeviceInput(bool) override {}
    bool Screenshot(const std::string&, std::string* why) override {
        *why = "headless runs draw nothing; use --offscreen";
        return false;
    }

private:
    void WaitForNextFrame() {
        const auto now = std::chrono::steady_clock::now();
        const auto step = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(kFixedStep));
        // After a stall, start counting again from now rather than racing to catch up.
        if (next_ < now - step)
            next_ = now;
        std::this_thread::sleep_until(next_);
        next_ += step;
    }

    Engine& engine_;
    bool paced_;
    std::chrono::steady_clock::time_point next_ = std::chrono::steady_clock::now();
};

// A stress set for benchmarks: the frame's meshes again copies - 1 times, side by side around the
// original in rings, each as far off as the set is wide.
void CopyWorld(draw::DrawList& list, int copies) {
    if (copies <= 1 || list.meshes.empty())
        return;
    glm::vec3 lo(INFINITY), hi(-INFINITY);
    for (const draw::MeshItem& item : list.meshes) {
        lo = glm::min(lo, glm::vec3(item.world[3]));
        hi = glm::max(hi, glm::vec3(item.world[3]));
    }
    const glm::vec2 step = glm::max(glm::vec2(hi.x - lo.x, hi.z - lo.z), glm::vec2(1.0f));
    const std::size_t original = list.meshes.size();
    list.meshes.reserve(original * static_cast<std::size_t>(copies));
    int placed = 1;
    for (int ring = 1; placed < copies; ++ring)
        for (int x = -ring; x <= ring && placed < copies; ++x)
            for (int z = -ring; z <= ring && placed < copies; ++z) {
                if (std::max(std::abs(x), std::abs(z)) != ring)
                    continue;
                const glm::vec3 offset(static_cast<float>(x) * step.x, 0, static_cast<float>(z) * step.y);
                for (std::size_t i = 0; i < original; ++i) {
                    draw::MeshItem copy = list.meshes[i];
                    copy.world[3] += glm::vec4(offset, 0);
                    list.meshes.push_back(copy);
                }
                ++placed;
            }
}

// A player's run without a window says so, and how to end it.
std::unique_ptr<FrameDriver> Headless(Engine& engine, const CommandLine& cl) {
    if (cl.interactive())
        std::cerr << "thoughtmaze: running headless (no window, no sound) at 60 frames a second; "
                     "stop it with Ctrl+C\n";
    return std::make_unique<HeadlessDriver>(engine, cl.interactive());
}

class WindowDriver : public FrameDriver {
public:
    WindowDriver(Engine& engine, std::unique_ptr<gfx::Window> window, std::unique_ptr<gfx::Renderer> renderer,
                 gfx::RendererConfig rendererConfig, bool fixedSteps, bool offscreen, int copies)
        : engine_(engine), window_(std::move(window)), renderer_(std::move(renderer)),
          rendererConfig_(std::move(rendererConfig)), fixedSteps_(fixedSteps), copies_(copies),
          start_(std::chrono::steady_clock::now()), last_(start_) {
        // A lower resolution asked for by the game (the quality manager on a slow machine) draws
        // the world at that fraction of the window; the window, the UI and the input keep their
        // size.  Offscreen runs keep full resolution: their pictures are what they are for.
        Application::SetResolutionHandler([this, offscreen](int width, int, bool) {
            const float scale = static_cast<float>(width) / static_cast<float>(window_->drawableSize().x);
            if (offscreen) {
                Log::Info("offscreen: the world stays at full resolution (asked for " +
                          std::to_string(width) + " pixels wide)");
                return;
            }
            renderer_->SetWorldScale(scale);
            Log::Info("the world is drawn at " +
                      std::to_string(static_cast<int>(renderer_->worldScale() * 100)) +
                      "% of the window's resolution");
        });
        window_->onFocusChanged = [this](bool focused) { lifecycle_.SetFocused(focused); };
        window_->onAppEvent = [this](std::uint32_t type) { lifecycle_.OnAppEvent(type); };
    }
    ~WindowDriver() override { Application::SetResolutionHandler(nullptr); }

    void SetProfiling(bool on) override {
        profiling_ = on;
        renderer_->SetProfiling(on);
    }

    bool Frame() override {
        const auto frameBegan = FrameStats::Clock::now();
        const gfx::InputSnapshot snapshot = window_->PollInput();
        if (snapshot.quitRequested)
            return false;
        if (snapshot.contextLost && !RebuildRenderer())
            return false;
        if (lifecycle_.inBackground()) {
            // Nothing is shown and the game waits where it was; the clock must not count this.
            window_->WaitForEvent(kBackgroundWaitMs);
            last_ = std::chrono::steady_clock::now();
            return !Application::quitRequested();
        }
        if (deviceInput_)
            engine_.Service<Input>().Feed(ToInputFrame(snapshot));
        // The layout follows the size SDL draws at, whether or not a resize was announced (a
        // fullscreen switch without a window manager keeps the window as it was).
        if (const glm::ivec2 drawable = window_->drawableSize();
            drawable.x > 0 && (drawable.x != Screen::width() || drawable.y != Screen::height()))
            Screen::SetSize(drawable.x, drawable.y);
        const auto now = std::chrono::steady_clock::now();
        const float elapsed = std::chrono::duration<float>(now - last_).count();
        last_ = now;
        engine_.SetRealtime(std::chrono::duration<double>(now - start_).count());
        const auto stepBegan = FrameStats::Clock::now();
        JavaBridge::DeliverPosted();
        engine_.Step(fixedSteps_ ? kFixedStep : std::min(elapsed, kLongestStep));
        if (stats_)
            stats_->AddStep(FrameStats::Clock::now() - stepBegan);
        if (!drawing_)
            return !Application::quitRequested();
        const auto drawBegan = FrameStats::Clock::now();
        list_.Clear();
        CollectWorld(engine_, list_);
        CopyWorld(list_, copies_);
        AppendUiDrawItems(engine_, list_.ui);
        AppendWorldCanvases(engine_, list_.canvases);
        CollectOverlays(engine_, list_);
        // Nothing moved and nothing happened, or all that moved is out of sight: keep the picture on
        // screen and sleep out the frame.
        const glm::ivec2 size = window_->drawableSize();
        const bool screenShowsLast =
            drawn_ && pendingScreenshot_.empty() && !snapshot.anyEvent && size == drawnSize_;
        if ((screenShowsLast && list_ == drawnList_) || !renderer_->Render(list_, size, screenShowsLast)) {
            drawnList_ = list_;
            if (stats_)
                stats_->AddFrame(FrameStats::Clock::now() - frameBegan, nullptr, profiling_);
            window_->SkipFrame();
            return !Application::quitRequested();
        }
        if (stats_) {
            renderer_->WaitUntilDrawn();
            stats_->AddDraw(FrameStats::Clock::now() - drawBegan);
        }
        drawnList_ = list_;
        drawnSize_ = size;
        drawn_ = true;
        if (!pendingScreenshot_.empty()) {
            screenshotOk_ = renderer_->Screenshot(pendingScreenshot_);
            pendingScreenshot_.clear();
        }
        const auto presentBegan = FrameStats::Clock::now();
        window_->Present();
        if (stats_) {
            const auto shown = FrameStats::Clock::now();
            gfx::FrameRenderStats passes = renderer_->lastFrameStats();
            passes[static_cast<size_t>(gfx::Pass::Blit)].milliseconds +=
                std::chrono::duration<double, std::milli>(shown - presentBegan).count();
            stats_->AddFrame(shown - frameBegan, &passes, profiling_);
        }
        return !Application::quitRequested();
    }

    // Every GL object died with the old context: a new renderer remakes shaders, buffers,
    // textures and glyph atlases from their sources as it draws, with the settings of the old.
    bool RebuildRenderer() {
        const float scale = renderer_->worldScale();
        renderer_.reset();
        std::string why;
        renderer_ = gfx::Renderer::Create(rendererConfig_, engine_.Service<MeshRegistry>(), why);
        if (!renderer_) {
            Log::Error("the GL context was lost and no renderer can be made again: " + why);
            return false;
        }
        renderer_->SetWorldScale(scale);
        renderer_->SetProfiling(profiling_);
        drawn_ = false;
        Log::Info("the GL context was lost; everything drawn is made again");
        return true;
    }

    void SetDeviceInput(bool enabled) override { deviceInput_ = enabled; }
    void SetDrawing(bool on) override {
        drawing_ = on;
        drawn_ = drawn_ && on; // the picture on screen is stale once frames went undrawn
    }

    bool Screenshot(const std::string& path, std::string* why) override {
        const bool drawing = drawing_;
        drawing_ = true;
        if (!drawn_)
            Frame();
        // The frame is read back before the buffers swap, so draw one more with the request set.
        pendingScreenshot_ = path;
        screenshotOk_ = false;
        Frame();
        SetDrawing(drawing);
        if (!screenshotOk_)
            *why = "could not write " + path;
        return screenshotOk_;
    }

private:
    Engine& engine_;
    std::unique_ptr<gfx::Window> window_;
    std::unique_ptr<gfx::Renderer> renderer_;
    gfx::RendererConfig rendererConfig_;
    bool fixedSteps_;
    int copies_;
    AppLifecycle lifecycle_;
    bool deviceInput_ = true;
    bool drawing_ = true;
    bool drawn_ = false;
    std::string pendingScreenshot_;
    bool screenshotOk_ = false;
    // start_ has to stay declared before last_, which is initialised from it.
    std::chrono::steady_clock::time_point start_, last_;
    draw::DrawList list_;
    draw::DrawList drawnList_;
    glm::ivec2 drawnSize_{0};
};

} // namespace

std::unique_ptr<FrameDriver> FrameDriver::Make(Engine& engine, const CommandLine& cl, std::string* error) {
    if (cl.mode == CommandLine::Mode::Headless)
        return Headless(engine, cl);
    const bool offscreen = cl.mode == CommandLine::Mode::Offscreen;
    gfx::WindowConfig config;
    config.title = "Thought Maze";
    config.size = {cl.width, cl.height};
    config.fullscreen = cl.fullscreen;
    config.offscreen = offscreen;
    if (cl.benchFrames > 0)
        config.frameRateCap = 0; // a benchmark measures frames, it does not wait for them
    std::string why;
    auto window = gfx::Window::Open(config, why);
    if (!window) {
        if (offscreen) {
            *error = "cannot render offscreen: " + why;
            return nullptr;
        }
        Log::Warning("no window (" + why + ")");
        return Headless(engine, cl);
    }
    gfx::RendererConfig rc;
    rc.assetsDir = std::string(TM_BINARY_DIR) + "/assets";
    rc.flavour = window->flavour();
    auto renderer = gfx::Renderer::Create(rc, engine.Service<MeshRegistry>(), why);
    if (!renderer) {
        *error = "cannot draw: " + why;
        return nullptr;
    }
    const glm::ivec2 size = window->drawableSize();
    Screen::SetSize(size.x, size.y);
    window->onResize = [](glm::ivec2 s) { Screen::SetSize(s.x, s.y); };
    if (!offscreen)
        Audio::Get().SetDevice(OpenAudioOutput());
    return std::make_unique<WindowDriver>(engine, std::move(window), std::move(renderer), rc,
                                          offscreen || cl.fast || cl.benchFrames > 0, offscreen,
                                          cl.benchFrames > 0 ? cl.benchCopies : 1);
}
