#pragma once
// The best-distance marker of the in-run distance display. It keeps the best distance of the selected stage and
// vehicle, shows a marker on the ruler when the best lies within the ruler's reach ahead, plays its new-record
// animation once the run passes the best, and stores the best when the run fails, ends or pauses.
//
// The stored best is the distance driven, in whole metres, at most 99999 (the display's range): a longer run
// keeps 99999 rather than wiping the record, and nothing below or equal to 0 is ever written over a record.
// Each stage build starts the marker afresh, so a run after a return to the garage can announce a new record too.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"

namespace engine {
class Animator;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace crag {

class DistanceMeter;

class HighScore : public engine::Behaviour {
 public:
  static constexpr float MaxStoredBest = 1000000.f;  // a stored value above this is damaged and reads as 0
  static constexpr int MaxBest = 99999;
  static constexpr float MarkerY = -30.f;

  // ---- designer data ----
  engine::Ref<engine::Text> highScoreText;
  engine::Ref<engine::GameObject> highScoreGroup;
  engine::Ref<engine::GameObject> crownIcon;
  engine::Ref<engine::GameObject> highScoreIcon;
  engine::Ref<DistanceMeter> distanceMeter;

  [[nodiscard]] float Best() const { return best; }
  [[nodiscard]] bool IsNewHighScoreShown() const { return isNewHighScoreShown; }
  [[nodiscard]] bool HasNoBest() const { return hasNoBest; }

  void RefreshBest();
  void SaveBest();
  void HandleGameRestart();
  void SetCrownAndText(bool flag);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  [[nodiscard]] float Current() const;
  void LoadBest();
  void TrackBest();
  void ShowCurrentDistance();
  void ShowNewHighScore();
  void UpdateBestIcon();
  void ResetBestMarker();

  float best = 0.f;
  float rulerLength = 400.f;
  engine::Ref<engine::Animator> animator;
  bool isNewHighScoreShown = false;
  bool hasNoBest = true;
  engine::Ref<engine::RectTransform> markerRect;
  engine::Ref<engine::RectTransform> markerParentRect;

  engine::Subscription tutorialEndListener;  // from wake, for the marker's life
  engine::SubscriptionSet listeners;          // while enabled
};

}  // namespace crag
