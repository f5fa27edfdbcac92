#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class Component;

// The component types scene files may name.  Each module registers its types at start-up
// (explicitly: static registrars would be dropped by the linker from static libraries).
//
// A name names one class, registered at one place.  Running the same registration again (a test
// fixture set up twice) changes nothing; registering the name at another place, or for another
// class, throws DuplicateRegistration naming both places.  A strict registry refuses even the
// same registration run twice, to show that a set of registration functions covers each name once.
class ComponentRegistry {
public:
    struct Entry {
        std::string name;
        std::function<std::unique_ptr<Component>()> make;
        std::function<bool(const Component*)> isInstance;
        std::type_index type = typeid(void);
        std::string place; // "file:line" of the registration
    };

    struct DuplicateRegistration : std::logic_error {
        using std::logic_error::logic_error;
    };

    explicit ComponentRegistry(bool strict = false) : strict_(strict) {}

    // The caller's place comes from the compiler's builtins rather than std::source_location,
    // which the fuzz build's clang cannot give with this standard library.
    template <class T>
    void Register(const std::string& name, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        Add(Entry{name, [] { return std::unique_ptr<Component>(new T()); },
                  [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; }, typeid(T),
                  std::string(file) + ":" + std::to_string(line)});
    }
    void Add(Entry entry);
    // Every entry of another registry, by the same rules.
    void AddAll(const ComponentRegistry& other);
    const Entry* Find(const std::string& name) const;
    const std::vector<Entry>& entries() const { return entries_; }
    // The one registry of the process.
    static ComponentRegistry& Global();

private:
    bool strict_;
    std::vector<Entry> entries_;
};

} // namespace engine
