/*
 * Registers two queries and one target on a script runner, so that a script can read menu state
 * and find UI elements by path. The callbacks read their state at the moment they are asked, and
 * bad arguments or missing elements come back as an empty optional.
 */
#include "game/ui/ScreenAutomation.h"

#include "engine/automation/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Model.h"
#include "game/ui/LevelSelect.h"

#include <charconv>

namespace {

// Accepts the text only when the whole of it is one int: "12" gives 12, while "12a", " 12", "+12",
// an empty string and a number too large for int give nothing.
std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || rest != end)
        return std::nullopt;
    return value;
}

// Tries the canvases in sorted order and returns the first active match; an inactive match does
// not end the search. With a root named "Menu", the path "Menu/Play" looks for "Play" below it.
const engine::RectTransform* FindElement(const std::string& path) {
    for (const engine::Canvas* canvas :
         engine::Engine::current().Service<engine::CanvasRegistry>().SortedRoots()) {
        const engine::Transform* root = canvas->transform();
        const std::string& rootName = root->gameObject()->name();
        const engine::Transform* found = nullptr;
        if (path == rootName)
            found = root;
        else if (path.size() > rootName.size() && path.compare(0, rootName.size(), rootName) == 0 &&
                 path[rootName.size()] == '/')
            found = root->Find(path.substr(rootName.size() + 1));
        // Covers paths written without the root's name, and a child that shares that name.
        if (!found)
            found = root->Find(path);
        if (found && found->gameObject()->activeInHierarchy())
            if (const auto* rect = engine::RectTransform::From(found))
                return rect;
    }
    return nullptr;
}

} // namespace

void AddScreenAutomation(engine::ScriptRunner& runner) {
    runner.AddQuery("memory", [](const std::vector<std::string>& args) -> std::optional<std::string> {
        const std::optional<int> id = args.empty() ? std::nullopt : ParseInt(args[0]);
        // An id outside the array is an unanswered query rather than "false".
        if (!id || *id < 0 || *id >= Model::maxMemories)
            return std::nullopt;
        return Model::memories[static_cast<size_t>(*id)] == 1 ? "true" : "false";
    });
    runner.AddQuery("offered", [](const std::vector<std::string>&) -> std::optional<std::string> {
        // The level the level list shows, which its play button starts; 0 with no list.
        const LevelSelect* list = LevelSelect::instance.get();
        return std::to_string(list ? list->currentLevel : 0);
    });
    runner.AddTarget("ui", [](const std::string& path, std::string* why) -> std::optional<engine::Vec2> {
        const engine::RectTransform* rect = FindElement(path);
        if (!rect) {
            *why = "no active UI element at \"" + path + "\"";
            return std::nullopt;
        }
        return rect->worldRect().center();
    });
}
