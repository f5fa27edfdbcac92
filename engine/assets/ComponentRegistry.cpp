/*
 * Keeps component types in a vector, in order of first registration, and finds them by linear
 * search. Registering a name again replaces its entry in place, so names stay unique.
 */
#include "engine/assets/ComponentRegistry.h"

namespace engine {

void ComponentRegistry::Add(Entry entry) {
    for (auto& e : entries_)
        if (e.name == entry.name) {
            e = std::move(entry);
            return;
        }
    entries_.push_back(std::move(entry));
}

// The pointer leads into the vector, so a later Add may invalidate it.
const ComponentRegistry::Entry* ComponentRegistry::Find(const std::string& name) const {
    for (const auto& e : entries_)
        if (e.name == name)
            return &e;
    return nullptr;
}

} // namespace engine

namespace engine {

ComponentRegistry& ComponentRegistry::Global() {
    static ComponentRegistry registry;
    return registry;
}

} // namespace engine
