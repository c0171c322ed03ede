#pragma once
// Puts the test options on the debug panel while enabled and makes the speed-test panel follow the option: the
// panel is shown or hidden on every write of IsSpeedPanelOpen (also of an unchanged value), and left as the
// scene has it until the first write. The option set lives as long as the component, so disabling and enabling
// it again keeps the option's value.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"

namespace engine {
class GameObject;
}

namespace crag::devtools {

class CragTestGameOptions;

class CragInGameTestController : public engine::Behaviour {
 public:
  CragInGameTestController();
  CragInGameTestController(const CragInGameTestController& other);  // designer fields only
  ~CragInGameTestController() override;

  engine::Ref<engine::GameObject> testSpeedPanel;

  [[nodiscard]] CragTestGameOptions* TestOptions() const { return testOptions.get(); }
  void ApplySpeedPanelOption();

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::unique_ptr<CragTestGameOptions> testOptions;
  engine::Subscription optionListener;
};

}  // namespace crag::devtools
