#pragma once
// Shows the last lines the engine log received on a text of the sample scene, so a developer in a window sees
// what the sample writes. The lines still reach the console.
//
// Workers of the skill sample write to the log while they run; the panel reads its capture only in frames where
// `quiet` says no worker can be writing (every parallel group of the scene idle), and otherwise waits.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/log/Log.h"

namespace engine {
class Text;
}

namespace crag::samples {

class SampleLogPanel final : public engine::Behaviour {
 public:
  static constexpr std::size_t kShownLines = 9;
  // What scripted input writes about its own clicks: not the sample's output, so not shown.
  static constexpr std::string_view kScriptEcho = "Scripted click";

  engine::Ref<engine::Text> text;
  std::function<bool()> quiet;  // empty: always safe to read

  SampleLogPanel() = default;
  SampleLogPanel(const SampleLogPanel& other) : engine::Behaviour(other), text(other.text), quiet(other.quiet) {}

  void OnEnable() override;
  void OnDisable() override { capture_.reset(); }
  void LateUpdate() override;

 private:
  std::unique_ptr<engine::LogCapture> capture_;
  std::deque<std::string> shown_;
};

}  // namespace crag::samples
