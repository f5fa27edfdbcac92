#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;

// The component types scene files may name.  Each module registers its types at start-up
// (explicitly: static registrars would be dropped by the linker from static libraries).
class ComponentRegistry {
public:
    struct Entry {
        std::string name;
        std::function<std::unique_ptr<Component>()> make;
        std::function<bool(const Component*)> isInstance;
    };

    template <class T> void Register(const std::string& name) {
        Add(Entry{name, [] { return std::unique_ptr<Component>(new T()); },
                  [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; }});
    }
    void Add(Entry entry);
    const Entry* Find(const std::string& name) const;
    const std::vector<Entry>& entries() const { return entries_; }
    // The one registry of the process.
    static ComponentRegistry& Global();

private:
    std::vector<Entry> entries_;
};

} // namespace engine
