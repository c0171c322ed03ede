#pragma once
// RAII handle of one event listener: unsubscribes on reset() and in its destructor. Safe to outlive the event.
// Copying yields an empty handle, so a copied component never unsubscribes its original's listener.

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

namespace detail {
class EventCoreBase {
 public:
  virtual ~EventCoreBase() = default;
  virtual void Remove(std::uint64_t id, bool handleDestroyed) = 0;
};
}  // namespace detail

class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::EventCoreBase> core, std::uint64_t id) : core_(std::move(core)), id_(id) {}
  Subscription(const Subscription&) {}
  Subscription& operator=(const Subscription&) {
    Release(false);
    return *this;
  }
  Subscription(Subscription&& other) noexcept : core_(std::move(other.core_)), id_(other.id_) { other.id_ = 0; }
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Release(false);
      core_ = std::move(other.core_);
      id_ = other.id_;
      other.id_ = 0;
    }
    return *this;
  }
  ~Subscription() { Release(true); }

  void reset() { Release(false); }
  [[nodiscard]] bool active() const { return id_ != 0 && !core_.expired(); }

 private:
  void Release(bool destroyed) {
    if (id_ == 0) return;
    if (auto core = core_.lock()) core->Remove(id_, destroyed);
    core_.reset();
    id_ = 0;
  }

  std::weak_ptr<detail::EventCoreBase> core_;
  std::uint64_t id_ = 0;
};

// Holds many subscriptions and releases them together (OnDisable: subscriptions.Clear()).
class SubscriptionSet {
 public:
  void Add(Subscription s) { items_.push_back(std::move(s)); }
  SubscriptionSet& operator+=(Subscription s) {
    Add(std::move(s));
    return *this;
  }
  void Clear() { items_.clear(); }
  [[nodiscard]] bool empty() const { return items_.empty(); }

 private:
  std::vector<Subscription> items_;
};

}  // namespace engine
