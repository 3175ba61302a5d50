#pragma once

// Where the global accessors (Service::X(), GD::I(), GD::M(), GM::I(), the SDK managers'
// Instance(), AndroidBridge::Instance()) look first. While a type has no entry, its accessor finds
// the live object as it always has: the game manager's service, the manager in the loaded scenes,
// the SDK manager made on first use. A test enters only what it uses and the accessor hands that
// out, with no game booted and no database opened:
//
//   auto* masters = engine::GameObject::Create("Masters")->AddComponent<ZorvDataManagerModel>();
//   ServiceRegistry::Entry<ZorvDataManagerModel> mastersEntry(masters);   // what GD::M() answers
//   ParameterService params;                                    // reads its numbers from `masters`
//   params.ParameterDict["max_stock_item_count"] = 20;
//   ServiceRegistry::Entry<ParameterService> entry(&params);   // until `entry` goes out of scope
//   Service::Param()->GetParam("max_stock_item_count");         // 20, from `params`
//
// An entry of null stands for "there is none": the accessor answers none (and reaching through it
// throws) even while a live game holds one; AndroidBridge, which always answers one, ignores it.
// One entry per type; a nested Entry hides the outer one until it ends. Entries are the caller's
// objects: the registry never owns or deletes them.
class ServiceRegistry {
 public:
  // How a Checked accessor names an entry of none when it is reached through.
  static constexpr const char* kNoneEntered = "while the registry holds none";

  template <class T>
  static bool Has() {
    return Slot<T>().entered;
  }
  // The entered object (null for an entry of none, and while there is no entry).
  template <class T>
  static T* Get() {
    return Slot<T>().instance;
  }
  template <class T>
  static void Provide(T* instance) {
    Slot<T>() = {instance, true};
  }
  template <class T>
  static void Remove() {
    Slot<T>() = {};
  }

  // Enters `instance` for its lifetime, then puts back what was there before.
  template <class T>
  class Entry {
   public:
    explicit Entry(T* instance) : previous_(Get<T>()), hadPrevious_(Has<T>()) { Provide(instance); }
    ~Entry() {
      if (hadPrevious_) {
        Provide(previous_);
      } else {
        Remove<T>();
      }
    }
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;

   private:
    T* previous_;
    bool hadPrevious_;
  };

 private:
  template <class T>
  struct Filled {
    T* instance = nullptr;
    bool entered = false;
  };

  template <class T>
  static Filled<T>& Slot() {
    static Filled<T> slot;
    return slot;
  }
};
