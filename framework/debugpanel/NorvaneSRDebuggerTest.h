#pragma once
// A sample driver: makes a sample option set when it starts (without registering it) and can take it off the
// panel again.

#include <memory>

#include "engine/core/Behaviour.h"
#include "framework/debugpanel/SampleSROption.h"

namespace crag {

class NorvaneSRDebuggerTest : public engine::Behaviour {
 public:
  NorvaneSRDebuggerTest() = default;
  NorvaneSRDebuggerTest(const NorvaneSRDebuggerTest& other) : engine::Behaviour(other) {}

  void Start() override { option = std::make_unique<SampleSROption>(); }
  void DestroyOption() {
    if (option) option->Unregister();
  }
  [[nodiscard]] SampleSROption* Option() const { return option.get(); }

 private:
  std::unique_ptr<SampleSROption> option;
};

}  // namespace crag
