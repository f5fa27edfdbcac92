#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Component;
class GameObject;
} // namespace engine
class Level;

// Checks every scene and prefab the game ships: that each loads (every reference resolves, every
// field has the right kind), and that the names its fields hold exist: sound clips, pictures,
// materials and language keys.
class SceneCheck {
public:
    // What the value of a string field of a component type must name.
    enum class Kind { AudioClip, SoundId, Picture, Material, LanguageKey };
    struct Rule {
        std::string component;
        std::string field;
        Kind kind;
    };

    // Starts with the rules for the engine's and the game's own components.
    SceneCheck();
    void AddRule(Rule rule) { rules_.push_back(std::move(rule)); }
    // A language file whose keys every language-key field must be among.
    void AddLanguage(std::string name, std::set<std::string> keys);
    // The same for a language file on disk, named after the file.
    void AddLanguageFile(const std::string& path);

    // Loads one scene or prefab file into a fresh engine and checks it; problems go to errors().
    void CheckSceneFile(const std::string& path);
    void CheckPrefabFile(const std::string& path);
    // Checks every prefab under a levels folder that no scene checked so far places; a level's own
    // file (levels/levelNN/LevelN.prefab.json) must be placed by one.
    void CheckLevelFolder(const std::string& folder);
    const std::vector<std::string>& errors() const { return errors_; }
    int filesChecked() const { return files_; }

private:
    void CheckObject(std::string file, engine::GameObject& object, const std::string& path);
    // Notes the level files a scene places ("prefab": "levels/..."), by the path of the object
    // each becomes, so that problems inside one name the level file.
    void FindLevelFiles(const nlohmann::json& object, const std::string& parentPath);
    static std::string ScenePath(const engine::GameObject& object);
    // Level rules that need the loaded objects: view ids equal their index, every id the level's
    // script names exists, items have pictures and memories belong to the level holding them.
    void CheckLevels(const std::string& file, engine::GameObject& root);
    void CheckViewIndices(const std::string& where, const Level& level);
    void CheckNamedIds(const std::string& where, const Level& level);
    void CheckTouchables(const std::string& where, const Level& level);
    static bool IsOf(const engine::Component& component, const std::string& type);
    bool Exists(Kind kind, const std::string& value) const;

    std::vector<Rule> rules_;
    std::vector<std::pair<std::string, std::set<std::string>>> languages_;
    std::vector<std::string> errors_;
    std::map<std::string, std::string> levelFiles_; // object path -> level file, for the scene checked
    std::set<std::string> placed_;                  // level files any checked scene placed
    int files_ = 0;
};
