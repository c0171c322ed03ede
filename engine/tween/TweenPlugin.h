#pragma once
// How a tween reads and writes its value. A plugin is made once when the tween is created; Capture reads the
// start value when the tween starts (after its delay) and Apply writes the value for an eased position.

#include <functional>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class TweenPlugin {
 public:
  virtual ~TweenPlugin() = default;
  virtual void Capture() = 0;
  // `eased` is the eased position in the cycle (may leave [0, 1] for Back and Elastic); `cycle` counts the
  // cycles completed before this one, for incremental loops.
  virtual void Apply(float eased, int cycle) = 0;
  virtual void SetRelative(bool relative) { relative_ = relative; }
  // Swaps the direction: the value jumps to the given end now and the tween runs back to the current value.
  virtual void MakeFrom() {}

 protected:
  bool relative_ = false;
};

template <class T>
concept TweenValue = requires(T a, T b, float s) {
  { a + b } -> std::convertible_to<T>;
  { a - b } -> std::convertible_to<T>;
  { a* s } -> std::convertible_to<T>;
};

// A value of any type with + - and * float, through a getter and a setter.
template <TweenValue T>
class ValuePlugin final : public TweenPlugin {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;

  ValuePlugin(Getter getter, Setter setter, T end)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

  void Capture() override {
    if (from_) {
      start_ = fromValue_;
      change_ = end_ - start_;
      return;
    }
    start_ = getter_();
    change_ = relative_ ? end_ : end_ - start_;
  }
  void Apply(float eased, int cycle) override { setter_(start_ + change_ * (eased + static_cast<float>(cycle))); }
  void MakeFrom() override {
    const T current = getter_();
    fromValue_ = relative_ ? current + end_ : end_;
    end_ = current;
    from_ = true;
    setter_(fromValue_);
  }

 private:
  Getter getter_;
  Setter setter_;
  T end_;
  T start_{};
  T change_{};
  T fromValue_{};
  bool from_ = false;
};

}  // namespace engine
