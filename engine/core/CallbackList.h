#pragma once
// One of the world's per-frame callback lists, kept in creation order. Safe to change while walked: additions
// join after the walk, removals leave a hole that the walk skips and that is compacted afterwards.

#include <cstdint>
#include <vector>

namespace engine {

class Component;

class CallbackList {
 public:
  void Add(Component* component, std::uint64_t sequence);
  void Remove(Component* component, std::uint64_t sequence);

  template <class Fn>
  void Walk(Fn&& fn) {
    walking_ = true;
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (Component* c = items_[i].component) fn(c);
    }
    walking_ = false;
    Settle();
  }
  [[nodiscard]] std::size_t size() const;

 private:
  struct Item {
    Component* component;
    std::uint64_t sequence;
  };
  void Insert(Item item);
  void Settle();

  std::vector<Item> items_;
  std::vector<Item> pending_;
  bool walking_ = false;
  bool holes_ = false;
};

}  // namespace engine
