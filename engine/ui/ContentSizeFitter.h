#pragma once
// Sizes its own rect to its content's minimum or preferred size (a text's extent, a layout group's total) along
// either axis, before its children are laid out.

#include <cstdint>

#include "engine/ui/UIBehaviour.h"

namespace engine {

class ContentSizeFitter final : public UIBehaviour {
 public:
  enum class FitMode : std::uint8_t { Unconstrained, MinSize, PreferredSize };

  ContentSizeFitter() = default;
  ContentSizeFitter(const ContentSizeFitter& other) = default;

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  // Applies the fit now (the UI system calls it in every layout pass).
  void Fit();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
