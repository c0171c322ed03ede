#pragma once
// A per-screen set-up step on a screen's object: initialised before the screen is first shown (and again after
// a hide with reset), reset by HideAndReset.

namespace crag {

class INorvaneConfiguration {
 public:
  virtual ~INorvaneConfiguration() = default;
  // True when the screen may be shown.
  [[nodiscard]] virtual bool Initialize() = 0;
  virtual void ResetConfiguration() = 0;
};

}  // namespace crag
