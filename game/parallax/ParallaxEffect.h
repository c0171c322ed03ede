#pragma once
// A layered backdrop that rides along with its target (the vehicle) on z and, partly, on y, while each deeper
// layer lags further behind: layer i of n moves by -0.9 i/n of the target's displacement since the last reset, so
// the front layer (0) is fixed to the backdrop and the last one nearly stands still. Lagging layers repeat every
// layer length along z, so they never run out.
//
// The backdrop's scale follows the camera's field of view (Fov / 18 of the scale it was built with) and is
// recomputed, not compounded, on every enable and every camera option change. While the tutorial runs, and ever
// after it, the vertical share is cut to a fifth so the lesson's jumps do not throw the scenery about.
//
// The backdrop is shown some time into a run (ParallaxManager), after the hub's game start, so it re-anchors
// whenever it is enabled as well as on the hub's start, restart and end.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Subscription.h"
#include "engine/math/Vector3.h"
#include "framework/camera/CameraConfigSO.h"
#include "game/parallax/Layer.h"

namespace crag {

class ParallaxEffect : public engine::Behaviour {
 public:
  static constexpr float FovReference = 18.f;
  static constexpr float LayerLag = -0.9f;
  static constexpr float TutorialVerticalShare = 0.2f;

  // Designer data.
  engine::Ref<engine::Transform> zTarget;
  engine::Ref<CameraConfigSO> configSo;
  float _yOffset = 0.f;
  std::vector<Layer> Layers;
  bool updateParallax = true;
  float yMultiplier = 0.6f;

  void ResetParallax();
  // The camera stats changed (or the backdrop was enabled): rescale from the built scale.
  void OnPropertyChanged();

  [[nodiscard]] engine::Vector3 Origin() const { return _origin; }
  [[nodiscard]] engine::Vector3 Offset() const { return _offset; }
  [[nodiscard]] bool TutorialEnded() const { return _tutorialEnded; }
  [[nodiscard]] float DefaultYMultiplier() const { return _defaultYMultiplier; }

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  [[nodiscard]] engine::Vector3 Anchor() const;
  void OnTutorialStart() { yMultiplier = 1.f; }
  void OnTutorialEnd();

  engine::Vector3 _origin;
  engine::Vector3 _offset;
  float _fixedX = 0.f;
  float _defaultYMultiplier = 0.6f;
  bool _tutorialEnded = false;
  engine::Vector3 builtScale{1.f, 1.f, 1.f};
  bool warnedShortLayer = false;
  engine::SubscriptionSet listeners;
};

}  // namespace crag
