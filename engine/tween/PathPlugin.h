#pragma once
// Punches and shakes: the value leaves its start along a path of offsets and comes back to it. The path is
// built once when the tween is made; the tween's eased position runs along it, each leg a smooth swing.
//
// Punch(offset, vibrato, elasticity): `vibrato` swings (at least 1) whose size falls linearly to zero; the
// first goes out by the full offset and every return swing overshoots the start by `elasticity` times the
// current size (0: it only comes back to rest, 1: as far back as out).
// Shake(strength, vibrato, randomness, fadeOut): `vibrato` swings (at least 2) in directions that turn by
// 180 +- `randomness` degrees from one swing to the next, each axis sized by its strength, shrinking to zero
// when fadeOut is set.

#include <functional>
#include <vector>

#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenPlugin.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class PathPlugin final : public TweenPlugin {
 public:
  using Getter = std::function<Vector3()>;
  using Setter = std::function<void(Vector3)>;

  // offsets: from the start value, beginning and ending with zero.
  PathPlugin(Getter getter, Setter setter, std::vector<Vector3> offsets);

  void Capture() override;
  void Apply(float eased, int cycle) override;

  [[nodiscard]] static std::vector<Vector3> PunchPath(Vector3 punch, int vibrato, float elasticity);
  [[nodiscard]] static std::vector<Vector3> ShakePath(Vector3 strength, int vibrato, float randomness, bool fadeOut,
                                                      ShakeRandomnessMode mode, bool planar, Random& random);

 private:
  Getter getter_;
  Setter setter_;
  std::vector<Vector3> offsets_;
  Vector3 start_{};
};

}  // namespace engine
