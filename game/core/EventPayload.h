#pragma once

#include "engine/core/Object.h"

#include <variant>

// The untyped value an event carries: nothing, a boolean, an integer (also enumeration values
// such as a fade type), a float, or a scene object of a named class.
class EventPayload {
public:
    EventPayload() = default;
    EventPayload(bool v) : value_(v) {}
    EventPayload(int v) : value_(v) {}
    EventPayload(float v) : value_(v) {}
    EventPayload(engine::Object* v) : value_(v) {}
    template <class E>
    requires std::is_enum_v<E> EventPayload(E v) : value_(static_cast<int>(v)) {}

    bool empty() const { return std::holds_alternative<std::monostate>(value_); }
    bool AsBool() const { return std::holds_alternative<bool>(value_) && std::get<bool>(value_); }
    int AsInt() const { return std::holds_alternative<int>(value_) ? std::get<int>(value_) : 0; }
    float AsFloat() const { return std::holds_alternative<float>(value_) ? std::get<float>(value_) : 0.0f; }
    template <class E>
    requires std::is_enum_v<E> E AsEnum()
    const { return static_cast<E>(AsInt()); }
    // The object, when it is of class T.
    template <class T> T* As() const {
        return std::holds_alternative<engine::Object*>(value_)
                   ? dynamic_cast<T*>(std::get<engine::Object*>(value_))
                   : nullptr;
    }

private:
    std::variant<std::monostate, bool, int, float, engine::Object*> value_;
};
