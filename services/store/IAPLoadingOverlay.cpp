#include "services/store/IAPLoadingOverlay.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Waits.h"
#include "game/flow/GameTime.h"

namespace crag {
namespace {

constexpr float shrunkScale = 0.75f;
constexpr float grownScale = 1.25f;

struct PulseHalf {
  float alphaFrom;
  float alphaTo;
  float scale;
};

// Children are switched on after the overlay's own OnEnable runs: "active" is each object's own flag down the tree.
void CollectActiveImages(engine::GameObject& object, std::vector<engine::Ref<engine::Image>>& out) {
  if (!object.activeSelf()) return;
  if (auto* image = object.GetComponent<engine::Image>()) out.emplace_back(image);
  for (engine::Transform* child : object.transform()->children()) CollectActiveImages(*child->gameObject(), out);
}

}  // namespace

void IAPLoadingOverlay::OnEnable() {
  if (images.empty()) CollectActiveImages(*gameObject(), images);
  for (std::size_t i = 1; i < images.size(); ++i) {
    if (engine::Image* image = images[i].get()) image->SetColor(engine::Color(_color.r, _color.g, _color.b, 1.f));
  }
  StartRoutine(PulseLoop());
}

engine::Routine IAPLoadingOverlay::PulseLoop() {
  while (gameObject()->activeInHierarchy()) {
    const std::size_t n = images.size();
    for (std::size_t i = 1; i < n; ++i) {
      const float delay = _duration / static_cast<float>(n - 1) * static_cast<float>(i - 1);
      StartRoutine(Pulse(images[i], _duration, delay));
    }
    // A zero cycle would spin inside one frame: wait a frame at least.
    if (_duration > 0.f) {
      co_await engine::WaitForSeconds{_duration};
    } else {
      co_await engine::NextFrame{};
    }
  }
}

engine::Routine IAPLoadingOverlay::Pulse(engine::Ref<engine::Image> image, float duration, float delay) {
  co_await engine::WaitForSeconds{delay};
  const float half = duration * 0.5f;
  // Fade out while shrinking, then fade in while growing; each half starts from the scale the image has then.
  for (const PulseHalf part : {PulseHalf{1.f, 0.f, shrunkScale}, PulseHalf{0.f, 1.f, grownScale}}) {
    if (!image) co_return;
    const engine::Vector3 start = image->transform()->localScale();
    const engine::Vector3 end(part.scale, part.scale, part.scale);
    for (float elapsed = 0.f; elapsed < half; elapsed += GameTime::DeltaTime()) {
      engine::Image* pulsing = image.get();
      if (!pulsing) co_return;
      const float t = std::clamp(elapsed / half, 0.f, 1.f);
      const float alpha = part.alphaFrom + (part.alphaTo - part.alphaFrom) * t;
      pulsing->SetColor(engine::Color(_color.r, _color.g, _color.b, alpha));
      pulsing->transform()->SetLocalScale(start + (end - start) * t);
      co_await engine::NextFrame{};
    }
  }
}

}  // namespace crag
