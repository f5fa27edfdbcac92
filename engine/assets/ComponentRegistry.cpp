/*
 * Keeps component entries in registration order and decides whether a second entry under a known
 * name is skipped or thrown out.
 */
#include "engine/assets/ComponentRegistry.h"

namespace engine {

void ComponentRegistry::Add(Entry entry) {
    if (const Entry* existing = Find(entry.name)) {
        if (!strict_ && existing->place == entry.place && existing->type == entry.type)
            return;
        const std::string where = existing->place == entry.place
                                      ? "at " + entry.place + " (that registration ran twice)"
                                      : "at " + existing->place + " and at " + entry.place;
        throw DuplicateRegistration("component type \"" + entry.name + "\" is registered twice: " + where);
    }
    entries_.push_back(std::move(entry));
}

void ComponentRegistry::AddAll(const ComponentRegistry& other) {
    for (const Entry& entry : other.entries_)
        Add(entry);
}

// The pointer aims into the vector, so a later Add that grows it leaves the pointer dangling.
const ComponentRegistry::Entry* ComponentRegistry::Find(const std::string& name) const {
    for (const auto& e : entries_)
        if (e.name == name)
            return &e;
    return nullptr;
}

ComponentRegistry& ComponentRegistry::Global() {
    // Built on the first call, so start-up code can reach it in any order; it is not strict.
    static ComponentRegistry registry;
    return registry;
}

} // namespace engine
