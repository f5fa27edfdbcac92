#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

class Chapter;
class ChapterManager;
class Flash;
class HintsWindow;
class IGameFlow;
class IGameCamera;
class IGestureState;
class IHudFeedback;
class IInventoryAccess;
class IItemInventory;
class ILevel;
class ILevelHintDisplay;
class ILevelHud;
class IPlayerInput;
class IPromoGames;
class IWindowManager;
class LevelSelect;
class OutNow;
class Promo;
class PromoPopup;
class QualityManager;
class Sounds;

// A weak handle to a service reached through one of its interfaces.  It reads empty once the
// scene object that owns the service is destroyed, so a service that goes with its chapter never
// leaves a dangling pointer behind.  A service with no owner object lives as long as the program.
template <class I> class ServiceRef {
public:
    // A component that is the service itself.
    template <class C> void Set(C* component) {
        if (component)
            Set(component, component);
        else
            Reset();
    }
    // A service object kept by an owner (a component's member, say).
    void Set(I* service, const engine::Object* owner) {
        ptr_ = service;
        owned_ = owner != nullptr;
        life_ = owner ? owner->lifeToken() : std::weak_ptr<void>();
    }
    void Reset() { Set(nullptr, nullptr); }

    I* get() const { return owned_ && life_.expired() ? nullptr : ptr_; }
    I* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    I* ptr_ = nullptr;
    bool owned_ = false;
    std::weak_ptr<void> life_;
};

// The game's services, reached one way.  The flow layer fills the record at start-up (and the
// level, player and camera slots whenever a level starts), and empties it at shutdown; a test
// fills the same record for the services its fixture builds.  Every slot may read empty: callers
// skip that part of their work then.
struct GameServices {
    ServiceRef<IGameFlow> flow;
    ServiceRef<ILevel> level;        // the level being played
    ServiceRef<IPlayerInput> player; // the played level's player movement
    ServiceRef<IGameCamera> camera;  // the current chapter's level camera
    ServiceRef<IGestureState> gestures;
    ServiceRef<ILevelHud> hud;
    ServiceRef<IHudFeedback> hudFeedback;
    ServiceRef<IWindowManager> windows;
    ServiceRef<ILevelHintDisplay> hints;
    ServiceRef<IItemInventory> inventory; // the items, for scene components
    ServiceRef<IInventoryAccess> inventoryBar;
    ServiceRef<IPromoGames> promo;
    ServiceRef<Sounds> sounds;
    // Services that only their own library and the flow call (no interface of their own).
    ServiceRef<Chapter> chapter; // the chapter whose content is shown
    ServiceRef<ChapterManager> chapterManager;
    ServiceRef<Flash> fader;
    ServiceRef<QualityManager> quality;
    ServiceRef<LevelSelect> levelSelect;
    ServiceRef<OutNow> outNow;
    ServiceRef<Promo> promoLoader;
    ServiceRef<PromoPopup> promoPopup;
    ServiceRef<HintsWindow> hintsWindow;

    // The names of the slots that read empty, in declaration order.
    std::vector<std::string> EmptySlots() const;
};

GameServices& Services();
// Empties every slot (at shutdown and between tests).
void ClearServices();

// A class's static `instance`, kept as a read-through view onto its slot in the record, so the
// record stays the one place a service is found.  Assigning fills the slot.
template <class T, auto Slot> class ServiceView {
public:
    T* get() const {
        auto* service = (Services().*Slot).get();
        if constexpr (std::is_same_v<std::remove_pointer_t<decltype(service)>, T>)
            return service;
        else
            return dynamic_cast<T*>(service);
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    ServiceView& operator=(T* service) {
        (Services().*Slot).Set(service);
        return *this;
    }
    void Reset() { (Services().*Slot).Reset(); }
    friend bool operator==(const ServiceView& view, const T* other) { return view.get() == other; }
};
