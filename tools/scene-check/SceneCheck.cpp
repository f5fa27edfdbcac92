/*
 * Loads scenes and prefabs one at a time and gathers a line of text for every name or id in them
 * that leads nowhere. A scene is read twice: first as raw JSON, to map object paths to the level
 * files placed there, then through the loader, after which CheckObject walks the object tree
 * against the rules and CheckLevels applies the level rules. StringFields is the bridge between
 * the two sides, turning a component's reflected fields into name and value pairs. Rules and
 * languages have to be added before the files they should apply to, and CheckLevelFolder has to
 * follow the scenes, since it relies on what they placed.
 */
#include "tools/scene-check/SceneCheck.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/assets/PrefabExpander.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/MaterialLibrary.h"
#include "game/components/DecimalId.h"
#include "game/components/Touchable.h"
#include "game/components/View.h"
#include "game/inventory/ItemPicture.h"
#include "game/text/LanguageFile.h"
#include "game/world/ChapterManager.h"
#include "game/world/Level.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace {

// Reads the string fields of one component (and string lists, element by element).
class StringFields : public engine::FieldVisitor {
public:
    // A multimap, because a string list files each of its elements under the one field name, and
    // fields of nested structs can share a name too. CheckObject then fetches them together with
    // equal_range.
    std::multimap<std::string, std::string> values;

    using FieldVisitor::Field;
    void Field(const char* name, std::string& v) override { values.emplace(name, v); }
    void Field(const char* name, std::vector<std::string>& v) override {
        for (const auto& s : v)
            values.emplace(name, s);
    }
    // The remaining plain kinds hold no asset names, so they are passed over; the overrides are
    // there to leave the values unread.
    void Field(const char*, bool&) override {}
    void Field(const char*, int&) override {}
    void Field(const char*, float&) override {}
    void Field(const char*, engine::Vec2&) override {}
    void Field(const char*, engine::Vec3&) override {}
    void Field(const char*, engine::Vec4&) override {}
    void Field(const char*, std::vector<int>&) override {}
    void Field(const char*, std::vector<float>&) override {}
    void Field(const char*, std::vector<engine::Vec3>&) override {}

protected:
    void EnumField(const char*, int&, const std::vector<const char*>&) override {}
    void RefField(const char*, Assign) override {}
    void RefListField(const char*, std::function<void(size_t)>,
                      std::function<bool(size_t, engine::Object*)>) override {}
    // Nested structs report into this same visitor, so their strings are filed under the inner
    // field's name alone, with no prefix. A rule therefore names the inner field, not the path to
    // it.
    void StructField(const char*, std::function<void(FieldVisitor&)> reflect) override { reflect(*this); }
    void StructListField(const char*, std::function<void(size_t)>, std::function<size_t()> size,
                         std::function<void(size_t, FieldVisitor&)> reflect) override {
        for (size_t i = 0; i < size(); ++i)
            reflect(i, *this);
    }
};

// A file that cannot be opened gives an empty string, not an error, so a caller cannot tell it
// from an empty file.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

} // namespace

SceneCheck::SceneCheck() {
    // Component names here also cover subclasses, so one component may fall under several rules.
    // The field has to be spelled exactly as the component's Reflect passes it, for a rule whose
    // field is never reported simply finds nothing to check.
    rules_ = {
        {"AudioSource", "clip", Kind::AudioClip},     {"Image", "sprite", Kind::Picture},
        {"RawImage", "texture", Kind::Picture},       {"MeshRenderer", "material", Kind::Material},
        {"Localizator", "textId", Kind::LanguageKey}, {"Flash", "fadeOutTexture", Kind::Picture},
        {"Touchable", "soundId", Kind::SoundId},      {"Blinkable", "soundId", Kind::SoundId},
        {"Draggable", "soundId", Kind::SoundId},      {"Rotator", "soundId", Kind::SoundId},
        {"Slider", "soundId", Kind::SoundId},         {"AnimationSound", "id", Kind::SoundId},
        {"Chapter", "ambientSounds", Kind::SoundId},  {"Chapter", "ambienceMusic", Kind::SoundId},
        {"Level", "ambientSounds", Kind::SoundId},    {"Level", "ambienceMusic", Kind::SoundId},
        {"LocalizableText", "id", Kind::LanguageKey},
    };
}

void SceneCheck::AddLanguage(std::string name, std::set<std::string> keys) {
    languages_.emplace_back(std::move(name), std::move(keys));
}

void SceneCheck::AddLanguageFile(const std::string& path) {
    std::set<std::string> keys;
    // The loop names the member of the returned object directly, which keeps that temporary alive
    // until the loop ends. Only the keys are kept, since the texts play no part in the checks.
    for (const auto& [key, text] : ParseLanguageFile(ReadFile(path)).texts)
        keys.insert(key);
    AddLanguage(std::filesystem::path(path).filename().string(), std::move(keys));
}

bool SceneCheck::Exists(Kind kind, const std::string& value) const {
    switch (kind) {
    case Kind::AudioClip:
        return engine::Resources::Resolve(value, {".ogg", ".wav"}).has_value();
    case Kind::SoundId:
        // A sound id names a clip the synthesiser renders from its recipe into Sounds/.
        return engine::Resources::Resolve("Sounds/" + value, {".ogg", ".wav"}).has_value() ||
               engine::Resources::Resolve("sounds/Sounds/" + value, {".txt", ".recipe", ""}).has_value();
    case Kind::Picture:
        // Pictures are built from SVG sources: a source under art/ counts as present.  A component
        // may also point at a file it made at run time (a downloaded picture) by its full path.
        if (std::filesystem::path(value).is_absolute())
            return std::filesystem::is_regular_file(value);
        return engine::Resources::Resolve(value, {".png", ""}).has_value() ||
               engine::Resources::Resolve("art/" + value, {".svg"}).has_value();
    case Kind::Material:
        return engine::MaterialLibrary::Global().Find(value).has_value();
    case Kind::LanguageKey:
        // CheckObject handles language keys before it would call this function, because the answer
        // depends on the language and the message must name it.
        return true; // checked per language below
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new Kind is left out.
    return false;
}

// The file name is passed by value because a placed level replaces it for its whole subtree, while
// siblings of that level keep the name the caller gave. Problems deep inside a level are thus
// reported against the level's own file.
void SceneCheck::CheckObject(std::string file, engine::GameObject& object, const std::string& path) {
    if (const auto placed = levelFiles_.find(path); placed != levelFiles_.end())
        file = placed->second;
    for (const auto& component : object.components()) {
        const std::string type = component->typeName();
        StringFields fields;
        component->Reflect(fields);
        for (const Rule& rule : rules_) {
            if (!IsOf(*component, rule.component))
                continue;
            const auto [from, to] = fields.values.equal_range(rule.field);
            for (auto it = from; it != to; ++it) {
                const std::string& value = it->second;
                // An empty string counts as a field left unset and is never an error.
                if (value.empty())
                    continue;
                const std::string where =
                    file + ": " + path + ": " + type + "." + rule.field + " \"" + value + "\"";
                if (rule.kind == Kind::LanguageKey) {
                    // Each language is checked by itself, so a key missing from two of them gives
                    // two errors. With no language added, language keys go unchecked. The second
                    // lookup accepts a key that matches once FirstLetterToLower has been applied.
                    for (const auto& [language, keys] : languages_)
                        if (!keys.count(value) && !keys.count(FirstLetterToLower(value)))
                            errors_.push_back(where + " is not a key of the " + language + " language file");
                } else if (!Exists(rule.kind, value)) {
                    errors_.push_back(where + " names nothing in the assets");
                }
            }
        }
    }
    // The path grows by "/" and the child's name, the same form FindLevelFiles and ScenePath
    // build; changing one alone would break the lookups in levelFiles_.
    for (engine::Transform* child : object.transform()->children())
        CheckObject(file, *child->gameObject(), path + "/" + child->gameObject()->name());
}

bool SceneCheck::IsOf(const engine::Component& component, const std::string& type) {
    // Rules name a class; its subclasses (Chapter01, the level scripts) follow the same rules.
    const auto* entry = engine::ComponentRegistry::Global().Find(type);
    // A type the registry does not know can only be matched by its exact name, without its
    // subclasses.
    return entry ? entry->isInstance(&component) : type == component.typeName();
}

void SceneCheck::CheckLevels(const std::string& file, engine::GameObject& root) {
    for (Level* level : root.GetComponentsInChildren<Level>(true)) {
        // This looks up the exact path of the object holding the Level and does not search its
        // ancestors, unlike CheckObject, which inherits the file name on the way down. Otherwise
        // the scene's file is named.
        const auto placed = levelFiles_.find(ScenePath(*level->gameObject()));
        const std::string where =
            (placed != levelFiles_.end() ? placed->second : file) + ": " + level->gameObject()->name();
        CheckViewIndices(where, *level);
        CheckNamedIds(where, *level);
        CheckTouchables(where, *level);
    }
}

void SceneCheck::CheckViewIndices(const std::string& where, const Level& level) {
    for (size_t i = 0; i < level.views.size(); ++i) {
        const View* view = level.views[i].get();
        // Empty slots in the list are skipped but still count towards the index: with views {id 0,
        // empty, id 2} nothing is reported, while an id of 1 in the last slot would be.
        if (view && view->id != static_cast<int>(i))
            errors_.push_back(where + ": view " + view->gameObject()->name() + " has id " +
                              std::to_string(view->id) + " but stands at index " + std::to_string(i));
    }
}

void SceneCheck::CheckNamedIds(const std::string& where, const Level& level) {
    const Level::ScriptIds named = level.NamedIds();
    for (int id : named.views)
        if (!level.GetView(id))
            errors_.push_back(where + ": the level script names view " + std::to_string(id) +
                              ", which its views list lacks");
    for (int id : named.hotspots)
        if (!level.GetInteractable(id))
            errors_.push_back(where + ": the level script names hotspot " + std::to_string(id) +
                              ", which its interactables list lacks");
    // A component goes by its componentId, or by its object's name when that is empty. The set is
    // built once, so each id the script names costs one lookup.
    std::set<std::string> present;
    for (const BaseComponent* component : level.gameObject()->GetComponentsInChildren<BaseComponent>(true))
        present.insert(component->componentId.empty() ? component->gameObject()->name()
                                                      : component->componentId);
    for (const std::string& id : named.components)
        if (!present.count(id))
            errors_.push_back(where + ": the level script names component \"" + id +
                              "\", which no component of the level has");
}

void SceneCheck::CheckTouchables(const std::string& where, const Level& level) {
    using Type = Touchable::TouchableType;
    // The chapter is worked out from the level's id, as it is part of what decides an item's
    // picture path.
    const int chapter = ChapterManager::GetChapterFromLevel(level.id);
    for (const Touchable* touchable : level.gameObject()->GetComponentsInChildren<Touchable>(true)) {
        const std::string what = where + ": " + touchable->gameObject()->name() + ": ";
        if (touchable->touchableType == Type::Pickable) {
            const std::string picture = ItemPicture::PathFor(chapter, level.id, touchable->itemId);
            if (!Exists(Kind::Picture, picture))
                errors_.push_back(what + "item " + touchable->itemId + " has no picture " + picture);
        } else if (touchable->touchableType == Type::Collectable) {
            // Level n holds memories 3(n-1) to 3(n-1)+2, so the memory window can show each under
            // the level it is found in.
            const auto memory = ParseDecimalId(touchable->itemId);
            // For level 2 this gives 3, so memories 3, 4 and 5 pass and 6 is reported. An itemId
            // that does not parse as a number is reported in the same way.
            const int first = 3 * (level.id - 1);
            if (!memory || *memory < first || *memory > first + 2)
                errors_.push_back(what + "memory \"" + touchable->itemId + "\" does not belong to level " +
                                  std::to_string(level.id));
        }
    }
}

// Walks from the object up to its root, putting each parent's name in front, which yields for
// example "Root/Child/Leaf".
std::string SceneCheck::ScenePath(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* up = object.transform()->parent(); up; up = up->parent())
        path = up->gameObject()->name() + "/" + path;
    return path;
}

void SceneCheck::FindLevelFiles(const nlohmann::json& object, const std::string& parentPath) {
    if (!object.is_object())
        return;
    // A name given where the prefab is placed takes precedence over the one in the prefab file. If
    // "name" is present but not a string, this throws, and CheckSceneFile catches it.
    std::string name = object.value("name", std::string());
    const auto prefab = object.find("prefab");
    std::optional<std::string> file;
    if (prefab != object.end() && prefab->is_string() && prefab->get<std::string>().starts_with("levels/")) {
        file = engine::Resources::Resolve(engine::PrefabExpander::AssetPathOf(*prefab), {".prefab.json"});
        // The prefab file is opened only when the placing object has no name of its own, to borrow
        // the name of the prefab's root.
        if (file && name.empty()) {
            try {
                name = engine::SceneLoader::Parse(ReadFile(*file), *file).value("name", std::string());
            } catch (const std::exception&) {
                // The scene's own load reports the broken file.
            }
        }
    }
    // The paths are later compared with those of loaded objects, so this fallback has to equal the
    // name an unnamed object carries after loading.
    if (name.empty())
        name = "GameObject";
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    if (file) {
        levelFiles_[path] = *file;
        // Stored in canonical form, as CheckLevelFolder looks it up, so that two spellings of one
        // path compare equal. Unlike levelFiles_, this set is kept from scene to scene.
        placed_.insert(std::filesystem::weakly_canonical(*file).string());
    }
    if (const auto children = object.find("children"); children != object.end() && children->is_array())
        for (const auto& child : *children)
            FindLevelFiles(child, path);
}

void SceneCheck::CheckSceneFile(const std::string& path) {
    ++files_;
    // A new engine for each file keeps objects of one scene from being found in the next.
    engine::Engine engine;
    std::string error;
    engine::Scene* scene = engine.scenes().activeScene();
    // Object paths mean something only within one scene, and an entry left from the previous one
    // could put the wrong file in a message.
    levelFiles_.clear();
    try {
        const auto json = engine::SceneLoader::Parse(ReadFile(path), path);
        if (const auto objects = json.find("objects"); objects != json.end() && objects->is_array())
            for (const auto& object : *objects)
                FindLevelFiles(object, "");
    } catch (const std::exception&) {
        // The load below reports a file that does not parse.
    }
    // By now the level files are already noted as placed, so a scene that parses but fails to load
    // does not also make its levels look unplaced.
    if (!engine::SceneLoader::LoadSceneFile(path, *scene, &error)) {
        errors_.push_back(error);
        return;
    }
    for (engine::GameObject* root : scene->GetRootGameObjects()) {
        CheckObject(path, *root, root->name());
        CheckLevels(path, *root);
    }
}

void SceneCheck::CheckLevelFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    if (!fs::is_directory(folder))
        return;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().string().ends_with(".prefab.json"))
            files.push_back(entry.path());
    // Directory iteration has no set order; sorting keeps the list of errors the same from run to
    // run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        if (placed_.count(fs::weakly_canonical(file).string()))
            continue; // checked as part of the scene that places it
        // A level's own file reaches into its chapter scene, so on its own it cannot load.
        const std::string name = file.filename().string();
        // "Level3.prefab.json" is a level's own file, while "LevelDoor.prefab.json" is checked
        // like any other prefab. The cast matters because isdigit is undefined for negative char
        // values.
        if (name.starts_with("Level") && std::isdigit(static_cast<unsigned char>(name[5]))) {
            // Counted as checked even though it is not loaded, so the total covers each file that
            // was reported on.
            ++files_;
            errors_.push_back(file.string() + ": no chapter scene places this level file");
        } else {
            CheckPrefabFile(file.string());
        }
    }
}

// Failure can come back as a null object with its reason in error or as an exception, and both end
// as one entry in errors_, so the caller can go on with the next file.
void SceneCheck::CheckPrefabFile(const std::string& path) {
    ++files_;
    engine::Engine engine;
    std::string error;
    try {
        const auto json = engine::SceneLoader::Parse(ReadFile(path), path);
        engine::GameObject* made = engine::SceneLoader::InstantiateJson(json, path, nullptr, &error);
        if (!made) {
            errors_.push_back(error);
            return;
        }
        CheckObject(path, *made, made->name());
    } catch (const std::exception& e) {
        errors_.push_back(e.what());
    }
}
