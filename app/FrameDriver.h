#pragma once

#include <memory>
#include <string>

namespace engine {
class Engine;
}
struct CommandLine;
class FrameStats;

// Runs one frame of the game: headless it only steps the engine; with a window (or offscreen)
// it also reads the devices, draws and paces the frame.
class FrameDriver {
public:
    virtual ~FrameDriver() = default;
    // False once the window was closed or the game asked to quit.
    virtual bool Frame() = 0;
    // Feeds device input to the engine (off while a script drives the input).
    virtual void SetDeviceInput(bool enabled) = 0;
    // Saves the last drawn frame; false with a reason where nothing is drawn.
    virtual bool Screenshot(const std::string& path, std::string* why) = 0;
    // From now on each frame's costs go there (null: not measured).  A drawn frame is then
    // waited for, so its cost is the renderer's whole work.
    void MeasureInto(FrameStats* stats) { stats_ = stats; }
    // Times every render pass on its own (for benchmarks: it costs the GPU's pipelining).
    virtual void SetProfiling(bool on) { profiling_ = on; }
    // Off: frames only step the game (a benchmark's way to its screen at headless speed).
    virtual void SetDrawing(bool) {}
    // The driver the command line asks for; falls back to headless (with a log line) when no
    // window can be opened and none was required.  Null (with *error) when --offscreen fails.
    static std::unique_ptr<FrameDriver> Make(engine::Engine& engine, const CommandLine& cl,
                                             std::string* error);

protected:
    FrameStats* stats_ = nullptr;
    bool profiling_ = false;
};
