// Every text box, button and window of the game with every text it may hold, in each language and
// at three screen shapes, laid out as the renderer lays it out with the shipped fonts: no glyph
// may leave its text's rect, the mask it is drawn in or the screen, no word may break between
// letters and no text may shrink below its readable minimum.
#include "../screens/ScreenFixture.h"
#include "WindowFixture.h"
#include "engine/core/Utf8.h"
#include "engine/draw/DrawList.h"
#include "engine/gfx/FontLibrary.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawItems.h"
#include "engine/ui/Utf8Case.h"
#include "game/core/ScaleManager.h"
#include "game/core/Settings.h"
#include "game/memories/GlimpseBox.h"
#include "game/memories/GlimpseData.h"
#include "game/memories/GlimpsesWindow.h"
#include "game/text/LanguageFile.h"
#include "game/text/TextBox.h"
#include "game/ui/HelpWindow.h"
#include "game/ui/LevelSelect.h"
#include "game/ui/LevelUI.h"
#include "game/ui/MainMenu.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <sstream>
#include <string_view>

namespace {

namespace fs = std::filesystem;
using windows_test::RegisterComponentsOnce;
using WindowType = WindowManager::WindowType;

// The HD reference, a 4:3 tablet and a 19.5:9 phone.
constexpr glm::ivec2 kSizes[] = {{1920, 1080}, {1440, 1080}, {2340, 1080}};
// Each name goes to Language::Load; a new language is covered only once it is added here.
constexpr const char* kLanguages[] = {"English", "German"};

// Which entries of the language list a shot fills in: by key and by source (where the key is
// used).  Plain string tests, not std::regex, which the sanitizer build's compiler warns about.
using KeyRule = std::function<bool(std::string_view key, std::string_view source)>;

// Keys made of the prefix and a number: "tutorial12".
KeyRule Numbered(std::string prefix) {
    // The prefix is moved into the rule, which may then outlive the argument it was made from.
    return [prefix = std::move(prefix)](std::string_view key, std::string_view) {
        // The key must be longer than the prefix because all_of is true for an empty range:
        // without that test a bare "tutorial" would pass. "tutorial12" is taken, "tutorial12b" is
        // not.
        return key.size() > prefix.size() && key.starts_with(prefix) &&
               std::all_of(key.begin() + static_cast<long>(prefix.size()), key.end(),
                           [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
    };
}

// The texts, in the current language, of the keys in the language list that the rule takes.
std::vector<std::string> TextsOf(const KeyRule& takes, const char* what) {
    // Each line holds a key, a tab and the source. In a line without a tab the whole line is the
    // key and the source is empty. The texts are looked up at once, so the language must be loaded
    // before this is called.
    std::ifstream in(fs::path(TM_SOURCE_DIR) / "assets/Language/keys.txt");
    std::vector<std::string> texts;
    for (std::string line; std::getline(in, line);) {
        const std::size_t tab = line.find('\t');
        const std::string key = line.substr(0, tab);
        const std::string source = tab == std::string::npos ? "" : line.substr(tab + 1);
        if (takes(key, source))
            texts.push_back(Language::GetText(key));
    }
    // An empty list would let a fill pass with nothing checked, so a rule that matches no key, or
    // a list that cannot be opened, counts as a failure.
    EXPECT_FALSE(texts.empty()) << "no key is " << what;
    return texts;
}

std::vector<std::string> TextsOf(const std::string& prefix) {
    return TextsOf(Numbered(prefix), prefix.c_str());
}

// A text element that the game fills from code, and every text it may be given.
struct Fill {
    engine::Text* element;
    std::vector<std::string> texts;
};

// One screen to check. The build function runs afresh for each language and size, which is why it
// can collect its texts in the current language. An empty list of fills means that only the texts
// the screen shows by itself are checked.
struct Shot {
    const char* name;
    // Builds the screen on the canvas; returns the elements filled from code.
    std::function<std::vector<Fill>(engine::Transform* canvas)> build;
};

// A wrong path or an object without a Text is reported here with its path and gives null. The
// build goes on, and the test stops at its own null check before the element is used.
engine::Text* TextAt(engine::GameObject* root, const std::string& path) {
    engine::Transform* t = root->transform()->Find(path);
    engine::Text* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    EXPECT_NE(text, nullptr) << "no text at " << path;
    return text;
}

// Lets the level list run without any level scenes: each chapter counts as loaded, loading and
// focusing do nothing, and no level has an anchor.
struct StillChapters : LevelSelectWorld {
    bool IsChapterLoaded(int) const override { return true; }
    void LoadChapter(int) override {}
    void FocusOnLevel(int, int) override {}
    engine::GameObject* LevelAnchor(int, int) const override { return nullptr; }
};

// CONTROLS doubles as "do not switch": the windows that are not the help window pass it, and so
// does the Help shot, which takes the page the window opens on. Another page is chosen only after
// the window is shown.
std::vector<Fill> Window(engine::Transform* canvas, WindowType type, HelpWindow::HelpWindowType page) {
    engine::GameObject* windows = engine::SceneLoader::Instantiate("ui/Windows", canvas);
    auto* manager = windows->GetComponent<WindowManager>();
    manager->Init();
    manager->ShowWindow(type, false);
    if (page != HelpWindow::HelpWindowType::CONTROLS) {
        manager->helpWindow->SwitchTo(page);
    }
    return {};
}

// The order of the shots does not matter, as each one starts from a reset model and event bus and
// an engine of its own.
const Shot kShots[] = {
    {"StartScreen",
     [](engine::Transform* canvas) {
         auto* menu = engine::SceneLoader::Instantiate("ui/MainMenu", canvas)->GetComponent<MainMenu>();
         menu->Init();
         menu->Show(0);
         return std::vector<Fill>{};
     }},
    {"LevelSelect",
     [](engine::Transform* canvas) {
         Model::currentLevel = 4;
         engine::GameObject* root = engine::SceneLoader::Instantiate("ui/LevelSelect", canvas);
         auto* list = root->GetComponent<LevelSelect>();
         list->world = std::make_unique<StillChapters>();
         list->Init();
         list->Show(0, false);
         return std::vector<Fill>{
             {TextAt(root, "levelBox/levelNameText"), TextsOf("levelName")},
             {TextAt(root, "levelBox/levelDescriptionText"), TextsOf("levelDescription")}};
     }},
    {"Hud",
     [](engine::Transform* canvas) {
         engine::GameObject* root = engine::SceneLoader::Instantiate("ui/LevelUI", canvas);
         auto* hud = root->GetComponent<LevelUI>();
         hud->Init();
         hud->Show(true);
         // The boxes are opened with a short text just to get them drawn; the fills below put the
         // real lines into them one after another.
         const std::string line = "...";
         hud->DisplayMessage(&line, 0);
         hud->tutorialBox->Init();
         hud->tutorialBox->Show("...", 0, false);
         hud->ShowGlimpse(*GetGlimpseData(4), 0);
         // A source such as "level 3" has 7 characters and a digit at index 6, so it is taken;
         // "level select" has a letter there and is not. The size test comes first and keeps index
         // 6 within the string.
         return std::vector<Fill>{
             {hud->textBox->textfield.get(),
              TextsOf(
                  [](std::string_view key, std::string_view source) {
                      // A level's own lines: a character's words, an item's name.
                      return !key.empty() && std::islower(static_cast<unsigned char>(key[0])) &&
                             source.size() > 6 && source.starts_with("level ") &&
                             std::isdigit(static_cast<unsigned char>(source[6]));
                  },
                  "a level's own line")},
             {hud->tutorialBox->textfield.get(), TextsOf("tutorial")},
             {TextAt(root, "glimpseBox/effect/mask/textfield"), TextsOf("memoryGlimpse")}};
     }},
    {"IntroCard",
     [](engine::Transform* canvas) {
         engine::GameObject* root = engine::SceneLoader::Instantiate("ui/LevelUI", canvas);
         auto* hud = root->GetComponent<LevelUI>();
         hud->Init();
         hud->Hide(true);
         hud->ShowIntro("...", false, 30);
         // The intro keys are compared in full, so a further key that merely starts with "intro"
         // stays out. The chapter endings go through Numbered and need digits after the prefix.
         std::vector<std::string> texts = TextsOf(
             [](std::string_view key, std::string_view source) {
                 return key == "intro1" || key == "intro2" || key == "intro3" ||
                        Numbered("chapterEnding")(key, source);
             },
             "an intro or chapter ending");
         // the last level's outro: the three intro texts together
         texts.push_back(Language::GetText("intro1") + "\n\n" + Language::GetText("intro2") + "\n\n" +
                         Language::GetText("intro3"));
         return std::vector<Fill>{{TextAt(root, "introScreen/textBox"), texts}};
     }},
    {"Memories",
     [](engine::Transform* canvas) {
         // Marks every second entry, 18 of the 36 from 0 to 34, before the window is built, so
         // that it opens on a mixture of marked and unmarked ones.
         for (int id = 0; id < 36; id += 2)
             Model::memories[static_cast<size_t>(id)] = 1;
         auto* window =
             engine::SceneLoader::Instantiate("ui/GlimpsesWindow", canvas)->GetComponent<GlimpsesWindow>();
         window->Init();
         window->Open();
         return std::vector<Fill>{};
     }},
    {"Options",
     [](engine::Transform* c) {
         return Window(c, WindowType::OPTIONS, HelpWindow::HelpWindowType::CONTROLS);
     }},
    {"Help",
     [](engine::Transform* c) { return Window(c, WindowType::HELP, HelpWindow::HelpWindowType::CONTROLS); }},
    {"HelpStory",
     [](engine::Transform* c) { return Window(c, WindowType::HELP, HelpWindow::HelpWindowType::STORY); }},
    {"HelpHowToPlay",
     [](engine::Transform* c) { return Window(c, WindowType::HELP, HelpWindow::HelpWindowType::HOWTOPLAY); }},
    {"Credits",
     [](engine::Transform* c) {
         return Window(c, WindowType::CREDITS, HelpWindow::HelpWindowType::CONTROLS);
     }},
    {"RateUs",
     [](engine::Transform* c) {
         return Window(c, WindowType::RATEUS, HelpWindow::HelpWindowType::CONTROLS);
     }},
    {"Exit",
     [](engine::Transform* c) { return Window(c, WindowType::EXIT, HelpWindow::HelpWindowType::CONTROLS); }},
    {"Hints",
     [](engine::Transform* c) { return Window(c, WindowType::HINTS, HelpWindow::HelpWindowType::CONTROLS); }},
};

// Half a pixel of slack on each side absorbs fractions from the layout. In a rect that ends at x =
// 100, ink up to 100.4 is inside and ink up to 100.6 is not.
bool Inside(const engine::draw::ScreenRect& inner, const engine::draw::ScreenRect& outer) {
    constexpr float slack = 0.5f;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

// The comparisons are strict, so rects that only touch do not overlap: a row that begins at y = 10
// is out of a mask that ends at 10.
bool Overlaps(const engine::draw::ScreenRect& a, const engine::draw::ScreenRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string Describe(const engine::draw::ScreenRect& r) {
    std::ostringstream out;
    out << "(" << r.x << ", " << r.y << ") " << r.width << "x" << r.height;
    return out.str();
}

// Lays the item out as the renderer does and reports what does not fit.
void CheckFits(engine::gfx::FontLibrary& fonts, const engine::draw::UiText& item, glm::ivec2 screen) {
    using namespace engine::gfx;
    // An item without a minimum of its own gets one derived from its preferred size. The same
    // value goes into the fitting and into the check below, so the two cannot disagree.
    const float minimum = item.minSizePx > 0 ? item.minSizePx : DefaultMinimumTextSize(item.sizePx);
    const FittedText fitted = FitText(
        engine::DecodeUtf8Lossy(item.text),
        [&](float size) { return fonts.Get(item.font, item.style, size); },
        {item.rect, item.horizontal, item.vertical, item.wrap, item.lineSpacing}, item.sizePx, minimum);
    // The ink is measured with the face of the fitted size, not the preferred one, since the
    // glyphs may have been shrunk. If there is no face, the assertion leaves only this function
    // and the caller goes on with the next item.
    FontFace* face = fonts.Get(item.font, item.style, fitted.sizePx);
    ASSERT_NE(face, nullptr);
    const engine::draw::ScreenRect ink = InkBounds(fitted.block, *face);
    const std::string what = "\"" + item.text.substr(0, 60) + "\" drawn at " + Describe(ink);
    EXPECT_GE(fitted.sizePx, minimum) << what << ": shrunk from " << item.sizePx << " px to " << fitted.sizePx
                                      << " px to fit " << Describe(item.rect);
    EXPECT_FALSE(fitted.block.splitWord) << what << ": a word breaks between letters";
    // A label (a text that does not wrap) stays on one line, as a button's caption.
    if (!item.wrap && item.text.find('\n') == std::string::npos) {
        EXPECT_EQ(fitted.block.lineCount, 1) << what << ": a label breaks over lines";
    }
    // This comes before the mask is considered, so a row scrolled out of sight must still fit its
    // own rect.
    EXPECT_TRUE(Inside(ink, item.rect)) << what << " leaves its rect " << Describe(item.rect);
    // Text scrolled wholly out of its mask is not seen (the rows of a scroll view).
    if (item.clipped && !Overlaps(ink, item.clip))
        return;
    // Text that is partly in the mask gets here and has to be wholly inside it, so a row cut in
    // half by the edge of a scroll view fails.
    if (item.clipped) {
        EXPECT_TRUE(Inside(ink, item.clip)) << what << " is cut by its mask " << Describe(item.clip);
    }
    EXPECT_TRUE(Inside(ink, {0, 0, static_cast<float>(screen.x), static_cast<float>(screen.y)}))
        << what << " leaves the screen";
}

// The parameter has the same name as the namespace. That works because the lookup of a name before
// "::" skips variables, so engine:: still means the namespace.
engine::Canvas* MakeCanvas(engine::Engine& engine) {
    auto* go = engine::GameObject::Create("Canvas", nullptr, std::make_unique<engine::RectTransform>());
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->referenceResolution = {1920, 1080};
    canvas->matchWidthOrHeight = 0.5f;
    engine.Service<engine::CanvasRegistry>().Refresh();
    return canvas;
}

// The items are collected anew from the current state on each call, so a text that was just
// assigned shows up without a frame in between. The texts are copied out and stay valid after the
// item list is gone.
std::vector<engine::draw::UiText> TextItems(engine::Engine& engine) {
    std::vector<engine::draw::UiItem> items;
    engine::AppendUiDrawItems(engine, items);
    std::vector<engine::draw::UiText> texts;
    for (const auto& item : items)
        if (const auto* text = std::get_if<engine::draw::UiText>(&item))
            texts.push_back(*text);
    return texts;
}

// Two languages, three sizes and 13 shots make 78 screens. Each is first checked with the texts it
// shows after it has run for a while, then once more for every text that the game may put into it.
TEST(TextFitTest, EveryTextFitsItsBoxInEveryLanguageAtEveryScreenShape) {
    RegisterComponentsOnce();
    engine::Resources::SetRoots({TM_SOURCE_DIR "/assets", TM_BINARY_DIR "/assets"});
    Settings settings = MemorySettings();
    Settings::instance = &settings;
    engine::gfx::FontLibrary fonts(fs::path(TM_BINARY_DIR) / "assets" / "fonts");
    // Without fonts each text would fail for the same reason, so the test stops here with a single
    // message.
    ASSERT_FALSE(fonts.empty());
    for (const char* language : kLanguages) {
        Language::Load(language);
        for (const glm::ivec2 size : kSizes) {
            engine::Screen::SetSize(size.x, size.y);
            ScaleManager::Init();
            for (const Shot& shot : kShots) {
                // CheckFits knows neither the screen nor the language, so the trace adds them to
                // its failures, as in "Hud in German at 1440x1080".
                SCOPED_TRACE(std::string(shot.name) + " in " + language + " at " + std::to_string(size.x) +
                             "x" + std::to_string(size.y));
                // The model and the event bus are static and would carry the state of one shot
                // into the next, such as the memories marked for the Memories shot.
                Model::Reset();
                EventManager::ResetForTests();
                engine::Engine engine;
                engine::Canvas* canvas = MakeCanvas(engine);
                const std::vector<Fill> fills = shot.build(canvas->transform());
                // 150 frames of 1/60 s are 2.5 seconds, so the texts are read after the screen has
                // had time to open and not in its first frame.
                for (int frame = 0; frame < 150; ++frame)
                    engine.Step(1 / 60.f);
                const std::vector<engine::draw::UiText> shown = TextItems(engine);
                EXPECT_FALSE(shown.empty());
                for (const auto& item : shown)
                    CheckFits(fonts, item, size);
                for (const Fill& fill : fills) {
                    ASSERT_NE(fill.element, nullptr);
                    for (const std::string& text : fill.texts) {
                        fill.element->text = text;
                        // Items are matched by their text. If the element were hidden, no item
                        // would match and nothing would be checked, so a text that is not found is
                        // a failure in itself.
                        bool drawn = false;
                        for (const auto& item : TextItems(engine))
                            if (item.text == text) {
                                drawn = true;
                                CheckFits(fonts, item, size);
                            }
                        EXPECT_TRUE(drawn) << "\"" << text << "\" is not drawn";
                    }
                }
            }
        }
    }
    Settings::instance = nullptr;
}

} // namespace
