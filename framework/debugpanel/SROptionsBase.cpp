/*
 * Turns a set's own description into what the panel shows and into a snapshot that Reset can write
 * back. Describe asks the concrete set for a fresh list each time: BuildContainer wraps that list
 * in closures for the panel, InvokeAction searches it, and CaptureDefaults keeps its properties
 * with their current values. Register hands the set over first and takes the snapshot second;
 * RestoreDefaults works from the stored list.
 */
#include "framework/debugpanel/SROptionsBase.h"

#include "engine/debug/DebugOptionContainer.h"
#include "framework/debugpanel/SRDebuggerManager.h"

namespace crag {

SROptionsBase::SROptionsBase() = default;
SROptionsBase::SROptionsBase(const SROptionsBase&) {}
SROptionsBase::~SROptionsBase() = default;

SROptionsBase::Description SROptionsBase::Describe() const {
  Description description;
  DescribeOptions(description);
  return description;
}

bool SROptionsBase::InvokeAction(std::string_view actionName) {
  const Description description = Describe();
  for (const Action& action : description.actions_) {
    if (action.name != actionName) continue;
    action.invoke(*this);
    return true;
  }
  return false;
}

void SROptionsBase::Register() {
  SRDebuggerManager* manager = SRDebuggerManager::Instance();
  if (!manager) return;
  manager->AddSROptions(*this);
  // Taken even when AddSROptions returned early because the console is off. Registering again
  // replaces the snapshot, so Reset then goes back to the newer values.
  CaptureDefaults();
}

void SROptionsBase::Unregister() {
  if (SRDebuggerManager* manager = SRDebuggerManager::Instance()) manager->RemoveSROptions(*this);
}

void SROptionsBase::Reset() { RestoreDefaults(); }

void SROptionsBase::OnPropertyChanged(std::string_view propertyName) {
  if (PropertyChanged.ListenerCount() > 0) PropertyChanged.Invoke(this, propertyName);
  if (PropertyChanging.ListenerCount() > 0) PropertyChanging.Invoke(this, propertyName);
}

void SROptionsBase::CaptureDefaults() {
  _properties = Describe().properties_;
  propertyValues.clear();
  for (const Property& property : _properties) {
    if (property.CanRead() && property.CanWrite()) propertyValues.push_back(property.get(*this));
  }
}

// Uses the same filter as CaptureDefaults, since the values carry no names and match by position
// alone. With A and C read-write and B read-only, the values are [a, c]: A takes index 0, B is
// skipped, C takes index 1. Before the first snapshot both lists are empty and nothing is written.
void SROptionsBase::RestoreDefaults() {
  std::size_t next = 0;
  for (const Property& property : _properties) {
    if (!property.CanRead() || !property.CanWrite()) continue;
    if (next >= propertyValues.size()) break;
    property.set(*this, propertyValues[next++]);
  }
}

const std::shared_ptr<engine::DebugOptionContainer>& SROptionsBase::BuildContainer() {
  Description description = Describe();
  auto built = std::make_shared<engine::DebugOptionContainer>(DisplayName());
  for (Property& property : description.properties_) {
    if (!property.CanRead()) continue;  // the panel shows values it can read
    // The closures hold a plain pointer to this set, so they must not be called after the set is
    // gone. The getter and setter are copied because the description is local.
    auto get = [this, read = property.get] { return read(*this); };
    std::function<void(const Value&)> set;
    if (property.CanWrite()) set = [this, write = property.set](const Value& v) { write(*this, v); };
    engine::DebugProperty shown = [&] {
      // std::get throws on a type mismatch; the cases fit because AddProperty derives the type
      // from the same stored type its getter returns.
      switch (property.type) {
        case engine::DebugValueType::Bool:
          return engine::DebugProperty::Bool(
              property.name, [get] { return std::get<bool>(get()); },
              set ? std::function<void(bool)>([set](bool v) { set(Value(v)); }) : nullptr);
        case engine::DebugValueType::Int:
          return engine::DebugProperty::Int(
              property.name, [get] { return std::get<int>(get()); },
              set ? std::function<void(int)>([set](int v) { set(Value(v)); }) : nullptr);
        case engine::DebugValueType::Float:
          return engine::DebugProperty::Float(
              property.name, [get] { return std::get<float>(get()); },
              set ? std::function<void(float)>([set](float v) { set(Value(v)); }) : nullptr);
        case engine::DebugValueType::String:
          break;
      }
      return engine::DebugProperty::String(
          property.name, [get] { return std::get<std::string>(get()); },
          set ? std::function<void(std::string)>([set](std::string v) { set(Value(std::move(v))); }) : nullptr);
    }();
    if (!property.category.empty()) shown.InCategory(property.category);
    if (property.min < property.max) shown.WithRange(property.min, property.max);
    built->Add(std::move(shown));
  }
  for (Action& action : description.actions_) {
    built->AddAction(action.name, [this, invoke = action.invoke] { invoke(*this); },
                     action.category.empty() ? "Default" : action.category);
  }
  container = std::move(built);
  return container;
}

}  // namespace crag
