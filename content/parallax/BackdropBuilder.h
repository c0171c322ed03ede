#pragma once
// Turns a stage's backdrop drawing into scene objects: the backdrop root with its ParallaxEffect, and per layer a
// root with five tiles (at 0, +1, -1, +2 and -2 lengths; the second tells the effect the layer's length), so a layer
// lagging anywhere within one length either way still fills a view up to 1.5 lengths to each side.
//
// The effect scales the backdrop by Fov / 18, so the drawing, made in world units, is built divided by that
// factor and comes out at its drawn size.

namespace engine {
class GameObject;
class Transform;
}

namespace crag {

class CameraConfigSO;
struct BackdropStageSpec;

struct BackdropPlacement {
  float rootX = -22.f;  // the backdrop's own depth
  float yOffset = 0.f;  // above the followed object
};

// The backdrop, inactive (the parallax manager shows it during a run).
engine::GameObject* BuildBackdrop(const BackdropStageSpec& spec, engine::Transform* parent, CameraConfigSO* camera,
                                  engine::Transform* zTarget, const BackdropPlacement& placement);

}  // namespace crag
