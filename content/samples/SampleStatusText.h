#pragma once
// A status line of a sample scene: a few times a second it asks its source for the text and shows it when it
// changed.

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace crag::samples {

class SampleStatusText final : public engine::Behaviour {
 public:
  static constexpr int kRefreshFrames = 10;

  engine::Ref<engine::Text> text;
  std::function<std::string()> source;

  void Update() override;

 private:
  int frame_ = 0;
};

}  // namespace crag::samples
