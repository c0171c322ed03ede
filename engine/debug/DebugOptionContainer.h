#pragma once
// A set of debug options as the panel shows it: properties (editable fields) and actions (buttons), in the order
// added. The owner builds it, typically with getters and setters that reach its own fields, and keeps it in a
// shared_ptr; the console only holds it weakly, so a container dies with its owner and leaves the panel.

#include <string>
#include <string_view>
#include <vector>

#include "engine/debug/DebugAction.h"
#include "engine/debug/DebugProperty.h"

namespace engine {

class DebugOptionContainer {
 public:
  explicit DebugOptionContainer(std::string name) : name_(std::move(name)) {}

  [[nodiscard]] const std::string& name() const { return name_; }

  void Add(DebugProperty property) { properties_.push_back(std::move(property)); }
  void AddAction(std::string name, std::function<void()> invoke, std::string category = "Default");

  [[nodiscard]] const std::vector<DebugProperty>& properties() const { return properties_; }
  [[nodiscard]] std::vector<DebugProperty>& properties() { return properties_; }
  [[nodiscard]] const std::vector<DebugAction>& actions() const { return actions_; }

  [[nodiscard]] DebugProperty* FindProperty(std::string_view name);
  [[nodiscard]] const DebugAction* FindAction(std::string_view name) const;
  // False when there is no such action.
  bool Invoke(std::string_view action) const;

 private:
  std::string name_;
  std::vector<DebugProperty> properties_;
  std::vector<DebugAction> actions_;
};

}  // namespace engine
