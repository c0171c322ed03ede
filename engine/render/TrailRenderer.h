#pragma once
// A ribbon left behind a moving object (skid and dirt marks): while emitting, a point is added whenever the
// object has moved minVertexDistance from the last one; points older than `time` seconds (scaled game time)
// fade out and are dropped. The points live in a ring of maxPoints slots made once, so a long trail allocates
// nothing per frame; when it is full the oldest point goes.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"

namespace engine {

class TrailRenderer final : public Behaviour {
 public:
  struct Point {
    Vector3 position;
    float birthTime = 0.f;
  };

  TrailRenderer() = default;
  TrailRenderer(const TrailRenderer& other);  // settings only; the copy starts empty

  float time = 5.f;
  float minVertexDistance = 0.1f;
  float startWidth = 0.2f;   // at the object
  float endWidth = 0.2f;     // at the oldest point
  Color startColor = Color::white();
  Color endColor{1.f, 1.f, 1.f, 0.f};
  bool emitting = true;
  int maxPoints = 256;
  std::shared_ptr<Material> material;   // null: the engine's particle material

  void Clear();
  [[nodiscard]] int positionCount() const { return count_; }
  // Oldest first.
  [[nodiscard]] const Point& GetPoint(int index) const;
  [[nodiscard]] float now() const { return now_; }
  // Drops old points and adds the object's position when it moved far enough (RenderSystem, once a frame).
  void Sample(float gameTime);

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<Point> ring_;
  int head_ = 0;    // index of the oldest point
  int count_ = 0;
  float now_ = 0.f;
};

}  // namespace engine
