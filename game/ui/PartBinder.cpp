/*
 * Turns a component's Reflect method into a way of filling its references by name. A visitor walks
 * the fields, searches the hierarchy below the component for an object named like each plain
 * reference field, and assigns what it finds. Fields of other kinds pass through untouched.
 */
#include "game/ui/PartBinder.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <deque>
#include <string_view>

namespace {

// Breadth first, so that a box's own lines win over the lines of a box nested inside it.
engine::GameObject* NearestDescendant(const engine::Transform* root, std::string_view name) {
    // The search starts at the children, so the component's own object can't match its own field.
    std::deque<const engine::Transform*> open(root->children().begin(), root->children().end());
    while (!open.empty()) {
        const engine::Transform* t = open.front();
        open.pop_front();
        if (t->gameObject()->name() == name)
            return t->gameObject();
        // Appending at the back finishes one depth before the next. A "header" directly under the
        // root beats one inside an earlier sibling.
        open.insert(open.end(), t->children().begin(), t->children().end());
    }
    return nullptr;
}

// The value overrides are empty because a name can only lead to an object. Lists and nested
// structs are not entered, so references inside them are not bound.
class NameBinder final : public engine::FieldVisitor {
public:
    explicit NameBinder(const engine::Transform* root) : root_(root) {}

    void Field(const char*, bool&) override {}
    void Field(const char*, int&) override {}
    void Field(const char*, float&) override {}
    void Field(const char*, std::string&) override {}
    void Field(const char*, engine::Vec2&) override {}
    void Field(const char*, engine::Vec3&) override {}
    void Field(const char*, engine::Vec4&) override {}
    void Field(const char*, std::vector<int>&) override {}
    void Field(const char*, std::vector<float>&) override {}
    void Field(const char*, std::vector<std::string>&) override {}
    void Field(const char*, std::vector<engine::Vec3>&) override {}

protected:
    void EnumField(const char*, int&, const std::vector<const char*>&) override {}
    void RefField(const char* name, Assign assign) override {
        // Without a match assign is not called, which leaves the field's earlier value in place.
        if (engine::GameObject* part = NearestDescendant(root_, name))
            assign(part);
    }
    void RefListField(const char*, std::function<void(size_t)>,
                      std::function<bool(size_t, engine::Object*)>) override {}
    void StructField(const char*, std::function<void(FieldVisitor&)>) override {}
    void StructListField(const char*, std::function<void(size_t)>, std::function<size_t()>,
                         std::function<void(size_t, FieldVisitor&)>) override {}

private:
    const engine::Transform* root_;
};

} // namespace

// The names passed in Reflect are therefore also the part names in prefabs; changing one there
// breaks the binding.
void BindPartsByName(engine::Component& component) {
    NameBinder binder(component.transform());
    component.Reflect(binder);
}
