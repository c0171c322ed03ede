#pragma once
// Base of every debug option set. A set describes its public properties (name, getter, setter) and its actions
// (buttons) in DescribeOptions, in declaration order; the debug panel shows them, and Reset writes back the values
// the readable-and-writable properties had when the set was last registered.
//
// Descriptors call the set through member pointers, never through a captured `this`, so a set stays copyable and
// a copy describes itself. On the panel a set is an option container that the set itself owns: the panel holds
// it weakly, so a set that goes away leaves the panel with it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/debug/DebugValue.h"
#include "engine/event/Event.h"

namespace engine {
class DebugOptionContainer;
}

namespace crag {

class SROptionsBase {
 public:
  using Value = engine::DebugValue;

  struct Property {
    std::string name;
    std::string category;
    engine::DebugValueType type = engine::DebugValueType::Int;
    std::function<Value(const SROptionsBase&)> get;          // empty: not readable
    std::function<void(SROptionsBase&, const Value&)> set;    // empty: not writable
    float min = 0.f;  // slider range for numbers; min == max means none
    float max = 0.f;
    [[nodiscard]] bool CanRead() const { return static_cast<bool>(get); }
    [[nodiscard]] bool CanWrite() const { return static_cast<bool>(set); }
  };
  struct Action {
    std::string name;
    std::string category;
    std::function<void(SROptionsBase&)> invoke;
  };

  // What a concrete set fills in DescribeOptions.
  class Description {
   public:
    template <class Self, class Get, class Set>
    Property& AddProperty(std::string name, Get (Self::*getter)() const, void (Self::*setter)(Set),
                          std::string category = {}) {
      static_assert(std::is_base_of_v<SROptionsBase, Self>);
      using Stored = std::remove_cvref_t<Get>;
      Property property;
      property.name = std::move(name);
      property.category = std::move(category);
      property.type = static_cast<engine::DebugValueType>(Value(std::in_place_type<Stored>).index());
      if (getter) {
        property.get = [getter](const SROptionsBase& set) -> Value {
          return Value(std::in_place_type<Stored>, (static_cast<const Self&>(set).*getter)());
        };
      }
      if (setter) {
        property.set = [setter](SROptionsBase& set, const Value& value) {
          if (const Stored* typed = std::get_if<Stored>(&value)) (static_cast<Self&>(set).*setter)(*typed);
        };
      }
      properties_.push_back(std::move(property));
      return properties_.back();
    }
    template <class Self>
    void AddAction(std::string name, void (Self::*method)(), std::string category = {}) {
      static_assert(std::is_base_of_v<SROptionsBase, Self>);
      actions_.push_back({std::move(name), std::move(category),
                          [method](SROptionsBase& set) { (static_cast<Self&>(set).*method)(); }});
    }

   private:
    friend class SROptionsBase;
    std::vector<Property> properties_;
    std::vector<Action> actions_;
  };

  SROptionsBase();
  // A copy has its own descriptors and no snapshot, listeners or panel entry.
  SROptionsBase(const SROptionsBase&);
  SROptionsBase& operator=(const SROptionsBase&) { return *this; }
  virtual ~SROptionsBase();

  // With a debug-panel manager in the scene: hand the set to the panel (shown only while the panel is
  // initialised) and take the snapshot. Without one: nothing.
  void Register();
  void Unregister();
  virtual void Reset();

  // Raises PropertyChanged, then PropertyChanging, with this set and the name.
  void OnPropertyChanged(std::string_view propertyName);

  engine::Event<SROptionsBase*, std::string_view> PropertyChanged;
  engine::Event<SROptionsBase*, std::string_view> PropertyChanging;

  // The descriptors as listed at the last registration (empty before).
  [[nodiscard]] const std::vector<Property>& Properties() const { return _properties; }
  // A fresh description of the set: what the panel shows.
  [[nodiscard]] Description Describe() const;
  // Runs the set's action of that name, as its panel button does; false when the set has none.
  bool InvokeAction(std::string_view actionName);
  // The panel's title for the set.
  [[nodiscard]] virtual std::string DisplayName() const { return "Options"; }

  // The set as the debug console shows it, built afresh; the set keeps it alive.
  [[nodiscard]] const std::shared_ptr<engine::DebugOptionContainer>& BuildContainer();
  [[nodiscard]] const std::shared_ptr<engine::DebugOptionContainer>& Container() const { return container; }

 protected:
  virtual void DescribeOptions(Description& description) const = 0;

 private:
  void CaptureDefaults();
  void RestoreDefaults();

  std::vector<Property> _properties;
  std::vector<Value> propertyValues;  // one per readable-and-writable property of _properties, in order
  std::shared_ptr<engine::DebugOptionContainer> container;
};

}  // namespace crag
