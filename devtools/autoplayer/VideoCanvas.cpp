/*
 * Builds a small overlay that shows a looping video and keeps its picture bound to the player's
 * current texture. BuildVideoCanvas puts the player and a VideoImage on one root object and links
 * them, and LateUpdate then does the rest each frame. The root is handed back inactive, so the
 * caller decides when it is seen.
 */
#include "devtools/autoplayer/VideoCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/video/VideoPlayer.h"

namespace crag::devtools {
namespace {
constexpr int canvasOrder = 700;
constexpr float width = 256.f;
constexpr float height = 144.f;
}  // namespace

void VideoImage::LateUpdate() {
  engine::VideoPlayer* video = player.get();
  engine::Image* target = image.get();
  if (!video || !target || !video->texture()) return;
  // A new sprite is made only when the player's texture object changes, not once per frame.
  if (!target->sprite() || target->sprite()->texture != video->texture()) {
    target->SetSprite(engine::Sprite::FromTexture(video->texture()));
  }
}

VideoCanvas BuildVideoCanvas(const std::string& video) {
  engine::Canvas* canvas = engine::UIFactory::CreateCanvas("AutoPlayerVideoCanvas", canvasOrder);
  engine::GameObject* root = canvas->gameObject();
  root->SetActive(false);
  engine::DontDestroyOnLoad(root);
  // Twelve units larger than the picture in each direction, 268 x 156.
  engine::Image* frame = engine::UIFactory::CreatePanel("Frame", canvas->transform(), engine::Color(0.f, 0.f, 0.f, 0.55f),
                                                        {width + 12.f, height + 12.f}, 10);
  frame->SetRaycastTarget(false);
  engine::RectTransform* rect = engine::RectTransform::Of(frame->gameObject());
  // Anchors and pivot share the top-right corner, so the offset below puts the frame's own
  // top-right corner 18 units left of and 144 units below the canvas corner.
  rect->SetAnchors({1.f, 1.f}, {1.f, 1.f});
  rect->SetPivot({1.f, 1.f});
  rect->SetAnchoredPosition({-18.f, -144.f});
  engine::Image* picture = engine::UIFactory::CreateImage("Video", frame->transform(), engine::Color::white(),
                                                          {width, height});
  picture->SetRaycastTarget(false);
  auto* player = root->AddComponent<engine::VideoPlayer>();
  player->url = video;
  player->isLooping = true;
  auto* shower = root->AddComponent<VideoImage>();
  shower->player = player;
  shower->image = picture;
  player->Play();
  return {root, player};
}

}  // namespace crag::devtools
