/*
 * Slides the layers against the target's displacement since the last reset while the backdrop
 * itself rides on the target. Awake stores the built scale and fixed x, so it has to run before
 * OnEnable, which rescales and re-anchors from them. LateUpdate works out positions afresh from
 * _origin instead of adding steps, so no error builds up between frames. The subscriptions last
 * only while enabled.
 */
#include "game/parallax/ParallaxEffect.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/flow/CragController.h"

namespace crag {

void ParallaxEffect::Awake() {
  _fixedX = transform()->position().x;
  _defaultYMultiplier = yMultiplier;
  builtScale = transform()->localScale();
  for (const Layer& layer : Layers) {
    if (layer.transform && !layer.CanWrap() && !warnedShortLayer) {
      warnedShortLayer = true;
      engine::Log::Warning("Parallax backdrop '{}' has a layer without a positive length ('{}'); it will not repeat",
                           gameObject()->name(), layer.transform->gameObject()->name());
    }
  }
}

void ParallaxEffect::OnEnable() {
  if (CameraConfigSO* config = configSo.get()) {
    listeners += config->data.PropertyChanged.Subscribe([this](SROptionsBase*, std::string_view) { OnPropertyChanged(); },
                                                        Key());
  }
  // Applied by hand because option changes made while disabled were not heard.
  OnPropertyChanged();
  if (CragController* hub = CragController::Instance()) {
    listeners += hub->OnGameRestart.Subscribe([this] { ResetParallax(); }, Key());
    listeners += hub->OnGameStart.Subscribe([this] { ResetParallax(); }, Key());
    listeners += hub->OnGameEnd.Subscribe([this] { ResetParallax(); }, Key());
    listeners += hub->onTutorialEnd.Subscribe([this] { OnTutorialEnd(); }, Key());
    listeners += hub->onTutorialStart.Subscribe([this] { OnTutorialStart(); }, Key());
  }
  ResetParallax();
}

void ParallaxEffect::Start() {
  if (zTarget) _origin = Anchor();
}

void ParallaxEffect::OnDisable() { listeners.Clear(); }

engine::Vector3 ParallaxEffect::Anchor() const {
  const engine::Vector3 target = zTarget->position();
  return {_fixedX, target.y + _yOffset, target.z};
}

void ParallaxEffect::ResetParallax() {
  if (!zTarget) return;
  _origin = Anchor();
  _offset = engine::Vector3::zero();
}

void ParallaxEffect::OnPropertyChanged() {
  const CameraConfigSO* config = configSo.get();
  if (!config) return;
  // An Fov of 27 gives 27 / 18 = 1.5 times the built scale.
  transform()->SetLocalScale(builtScale * (config->data.Fov() / FovReference));
}

void ParallaxEffect::OnTutorialEnd() {
  _tutorialEnded = true;
  yMultiplier = _defaultYMultiplier;
}

void ParallaxEffect::LateUpdate() {
  if (!updateParallax || !zTarget) return;
  const engine::Vector3 anchor = Anchor();
  _offset = anchor - _origin;
  _offset.y *= yMultiplier;
  const CragController* hub = CragController::Instance();
  // With a multiplier of 0.6, a 10 unit climb counts as 10 x 0.6 x 0.2 = 1.2 once the tutorial has
  // ended.
  if ((hub && hub->TutorialBool()) || _tutorialEnded) _offset.y *= TutorialVerticalShare;
  transform()->SetPosition(anchor);

  const int count = static_cast<int>(Layers.size());
  // Layer 0 would get a factor of 0, so it is skipped and keeps its placed local position.
  for (int i = 1; i < count; ++i) {
    const Layer& layer = Layers[static_cast<std::size_t>(i)];
    engine::Transform* root = layer.transform.get();
    // An empty entry still counts towards the total, so the other layers keep their share.
    if (!root) continue;
    engine::Vector3 local = _offset * (static_cast<float>(i) / static_cast<float>(count) * LayerLag);
    // With 4 layers and 100 units driven, layer 3 is at 100 x 3/4 x -0.9 = -67.5; a length of 50
    // wraps that to -17.5.
    local.z = Layer::Wrap(local.z, layer.length);
    root->SetLocalPosition(local);
  }
}

}  // namespace crag
