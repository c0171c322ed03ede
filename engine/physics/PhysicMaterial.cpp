/*
 * Supplies one shared fallback material, created on first use.
 */
#include "engine/physics/PhysicMaterial.h"

namespace engine {

const PhysicMaterial& PhysicMaterial::Default() {
  static const PhysicMaterial material("Default");
  return material;
}

}  // namespace engine
