#pragma once
// One vehicle model as the showroom knows it. Made once by its model and kept by it, so a model that is switched
// off and on again registers the same record.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class GameObject;
class Material;
}  // namespace engine

namespace crag {

struct GarageCarVO {
  engine::Ref<engine::GameObject> spotObject;  // shown only while the model is selected
  engine::Ref<engine::Animator> animator;
  engine::Vector3 position;                    // the model's place in the row
  int index = 0;                               // its vehicle index (its card's place in the carousel)
  engine::Ref<engine::Material> material;      // the model's own copy of its garage material
};

}  // namespace crag
