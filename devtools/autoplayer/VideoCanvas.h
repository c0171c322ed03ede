#pragma once
// The source video beside the replay: a small picture on the right, under the run's counters, showing a looping
// video player, on a canvas of its own that the auto-player shows and hides.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class VideoPlayer;
}  // namespace engine

namespace crag::devtools {

// Keeps an image showing the player's current frame.
class VideoImage : public engine::Behaviour {
 public:
  engine::Ref<engine::VideoPlayer> player;
  engine::Ref<engine::Image> image;

  void LateUpdate() override;
};

struct VideoCanvas {
  engine::GameObject* canvas = nullptr;
  engine::VideoPlayer* player = nullptr;
};

// Builds the canvas (root object, survives scene changes) with its player playing `video` in a loop.
VideoCanvas BuildVideoCanvas(const std::string& video);

}  // namespace crag::devtools
