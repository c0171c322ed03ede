#pragma once
// Where the showroom stands for a continuous carousel position p (0 at the first vehicle): the two models around
// p, how far p lies between them, and the model that counts as selected (the nearest, a half going to the even
// neighbour, so 1.5 and 2.5 both select 2). Everything is clamped to the row; a position that is not a number
// stands on the first model.

namespace crag {

struct ShowroomSelection {
  int lower = 0;
  int upper = 0;
  int selected = 0;
  float between = 0.f;  // 0 at `lower`, 1 at `upper`

  // `count` models in the row; none behaves as one.
  [[nodiscard]] static ShowroomSelection At(float position, int count);
};

}  // namespace crag
