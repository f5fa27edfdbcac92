#pragma once

#include <string>

namespace engine {
class FieldVisitor;
}

// A named flag.  In the global set it holds the flag's state; in a rule it is a requirement:
// the global condition with the same hash must have this satisfied value.
struct Condition {
    std::string description;
    bool satisfied = false;
    int hash = 0;

    void Reflect(engine::FieldVisitor& v);
};
