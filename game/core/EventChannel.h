#pragma once

#include "engine/core/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

// One channel of the event bus.  A handler is identified by (receiving object, member
// operation); a static handler has no object.  Add and Remove install a new list as a whole, so
// a dispatch in progress runs over the list as it was when it started.  Handlers whose object has
// been destroyed are skipped and dropped, so nothing dangles after a scene unload.
template <class... Args> class EventChannel {
public:
    template <class T> void Add(T* object, void (T::*method)(Args...)) {
        Entry e{Key(object, method), LifeOf(object),
                [object, method](Args... args) { (object->*method)(args...); }};
        // Only scene objects can die under a subscription; other receivers live as long as the run.
        e.isStatic = !std::is_base_of_v<engine::Object, T>;
        Install(With(std::move(e)));
    }
    template <class T> void Remove(T* object, void (T::*method)(Args...)) { RemoveKey(Key(object, method)); }

    void Add(void (*function)(Args...)) {
        Entry e{Key(static_cast<const void*>(nullptr), function), {}, [function](Args... args) {
                    function(args...);
                }};
        e.isStatic = true;
        Install(With(std::move(e)));
    }
    void Remove(void (*function)(Args...)) { RemoveKey(Key(static_cast<const void*>(nullptr), function)); }

    void Fire(Args... args) {
        const std::shared_ptr<const std::vector<Entry>> snapshot = list_;
        if (!snapshot || snapshot->empty())
            return;
        bool sawDead = false;
        for (const Entry& e : *snapshot) {
            if (!e.isStatic && e.life.expired()) {
                sawDead = true;
                continue;
            }
            e.call(args...);
        }
        if (sawDead)
            DropDead();
    }

    size_t count() const { return list_ ? list_->size() : 0; }
    template <class T> size_t CountOf(T* object, void (T::*method)(Args...)) const {
        size_t n = 0;
        const auto key = Key(object, method);
        if (list_)
            for (const Entry& e : *list_)
                n += e.key == key;
        return n;
    }

private:
    struct HandlerKey {
        const void* object = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> method{};
        bool operator==(const HandlerKey&) const = default;
    };
    struct Entry {
        HandlerKey key;
        std::weak_ptr<void> life;
        std::function<void(Args...)> call;
        bool isStatic = false;
    };

    template <class O, class M> static HandlerKey Key(O* object, M method) {
        static_assert(sizeof(M) <= 2 * sizeof(void*), "member pointer too large");
        HandlerKey k;
        k.object = object;
        std::memcpy(k.method.data(), &method, sizeof(M));
        return k;
    }
    template <class T> static std::weak_ptr<void> LifeOf(T* object) {
        if constexpr (std::is_base_of_v<engine::Object, T>)
            return static_cast<const engine::Object*>(object)->lifeToken();
        else
            return {};
    }

    std::shared_ptr<std::vector<Entry>> With(Entry e) const {
        auto next =
            list_ ? std::make_shared<std::vector<Entry>>(*list_) : std::make_shared<std::vector<Entry>>();
        next->push_back(std::move(e));
        return next;
    }
    void RemoveKey(const HandlerKey& key) {
        if (!list_)
            return;
        for (size_t i = list_->size(); i-- > 0;)
            if ((*list_)[i].key == key) {
                auto next = std::make_shared<std::vector<Entry>>(*list_);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                Install(std::move(next));
                return;
            }
    }
    void DropDead() {
        auto next = std::make_shared<std::vector<Entry>>();
        for (const Entry& e : *list_)
            if (e.isStatic || !e.life.expired())
                next->push_back(e);
        Install(std::move(next));
    }
    void Install(std::shared_ptr<std::vector<Entry>> next) { list_ = std::move(next); }

    std::shared_ptr<const std::vector<Entry>> list_;
};
