#pragma once
// The stand-in advertisement's pictures, drawn from code in the game's look: a bright sky, layered hills and a
// row of bold block towers for a made-up building game. One panel per ad kind, built under a full-screen canvas.

#include "engine/core/Ref.h"

namespace engine {

class Button;
class GameObject;
class Image;
class Text;
class Transform;

struct InterstitialArt {
  Ref<GameObject> root;
  Ref<Button> closeButton;  // hidden until the close delay has passed
};

struct RewardedArt {
  Ref<GameObject> root;
  Ref<Text> countdown;     // the seconds left, big
  Ref<Text> status;        // what closing now means
  Ref<Image> progressFill; // fills as the countdown runs
  Ref<Button> closeButton;
};

class AdArt {
 public:
  static constexpr int kCanvasOrder = 1000;  // above every screen, the loading screen and the debug panel's anchor

  static InterstitialArt BuildInterstitial(Transform* parent);
  static RewardedArt BuildRewarded(Transform* parent);
};

}  // namespace engine
