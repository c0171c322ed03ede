#pragma once
// The pieces every sample scene is made of: sky, sun and ground, a camera, flat-shaded solids, and a canvas with a
// title card, a column of buttons bound to the sample's operations and a key hint.

#include <functional>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Button;
class Camera;
class GameObject;
class Mesh;
class Text;
class Transform;
}  // namespace engine

namespace crag::samples {

[[nodiscard]] engine::Color Hex(const char* hex);

// Light, fog and a camera clearing to the sky colour; the camera is the main camera.
engine::Camera* BuildSampleStage(engine::Vector3 cameraPosition, engine::Quaternion cameraRotation);
// A lit, flat-shaded solid.
engine::GameObject* CreateSolid(std::string name, std::shared_ptr<engine::Mesh> mesh, engine::Color color,
                                engine::Transform* parent = nullptr, engine::Vector3 localPosition = {});

struct SampleCanvas {
  engine::Transform* root = nullptr;     // the canvas
  engine::Transform* buttons = nullptr;  // the column on the left
  int buttonCount = 0;
};

// The canvas, the title card top left with the hint beneath it, and the click router for scripted input.
SampleCanvas BuildSampleCanvas(const std::string& title, const std::string& hint);
// A button at the bottom of the column. A failure of the operation is logged and the scene goes on.
engine::Button* AddActionButton(SampleCanvas& canvas, const std::string& name, const std::string& label,
                                engine::Color color, std::function<void()> action);
// A dark card with a bold heading and a text below it, anchored to a corner of the canvas.
engine::Text* AddInfoCard(SampleCanvas& canvas, const std::string& name, const std::string& heading,
                          engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);

}  // namespace crag::samples
