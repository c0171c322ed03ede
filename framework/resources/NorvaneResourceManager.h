#pragma once
// Reads and adds to resource amounts, which live only in the settings store under "Resource" + name, and
// announces every change. The first manager to wake claims the instance and survives scene changes; a later one
// removes itself.
//
// Totals saturate at the int range instead of wrapping: repeated grants can never turn a fortune negative.
// Below zero is allowed (callers check HasEnoughResource first).

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "framework/resources/ResourceType.h"

namespace crag {

class NorvaneResourceDebugOptions;

class NorvaneResourceManager : public engine::Behaviour {
 public:
  static constexpr std::string_view ResourceKey = "Resource";

  NorvaneResourceManager();
  // A copy has its own event and makes its own debug options when it wakes.
  NorvaneResourceManager(const NorvaneResourceManager& other);
  ~NorvaneResourceManager() override;

  // The claimed manager; null before one has woken.
  [[nodiscard]] static NorvaneResourceManager* Instance() { return instance.get(); }

  [[nodiscard]] int GetResource(ResourceType type) const;
  [[nodiscard]] int GetResource(std::string_view key) const;
  void SaveResource(ResourceType type, int delta);
  void SaveResource(std::string_view key, int delta);
  [[nodiscard]] bool HasEnoughResource(ResourceType type, int amount) const;

  // The settings key of a currency ("ResourceCoin", "ResourceDiamond"); empty for None.
  [[nodiscard]] const std::string& CurrencyKey(ResourceType type) const;

  // Key and new total after every SaveResource.
  engine::Event<const std::string&, int> OnResourceChanged;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline engine::Ref<NorvaneResourceManager> instance;
  std::string resourceKeyCoin;
  std::string resourceKeyDiamond;
  std::unique_ptr<NorvaneResourceDebugOptions> debugOptions;  // only on the claimed manager
};

}  // namespace crag
