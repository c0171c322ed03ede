#pragma once
// The review stand-in's sheet: a light card at the bottom of the window asking for a rating, five star buttons
// and "Not now". A star or "Not now" closes it, and so does the time-out (real time: the game may be paused).
// It tells the review service once, then removes itself.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Button;
class GameObject;
class ReviewService;

class ReviewSheet final : public Behaviour {
 public:
  static constexpr int kStars = 5;
  static constexpr int kCanvasOrder = 1001;  // above the ad panels' canvas

  void Begin(ReviewService& service, float seconds);
  // What a star button (1 .. kStars) or "Not now" (0) does.
  void Close(int stars);

  [[nodiscard]] Button* StarButton(int stars) const;
  [[nodiscard]] Button* NotNowButton() const;

  void Update() override;

 private:
  ReviewService* service_ = nullptr;
  Ref<Button> stars_[kStars];
  Ref<Button> notNow_;
  float secondsLeft_ = 0.f;
  bool closed_ = false;
};

}  // namespace engine
