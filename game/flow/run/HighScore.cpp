/*
 * Follows the best distance through a run and drives the marker, crown and text from it.
 * RefreshBest loads the stored value once a level is loaded or the tutorial ends; FixedUpdate then
 * raises it as the vehicle passes it, Update slides the marker, and SaveBest writes it back. Two
 * flags gate the display: isNewHighScoreShown limits the announcement to one until it is reset,
 * and hasNoBest, decided at refresh, suppresses both marker and announcement on a stage without a
 * record.
 */
#include "game/flow/run/HighScore.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/StatType.h"
#include "game/flow/CragController.h"
#include "game/flow/MetresText.h"
#include "game/flow/PlayerStats.h"
#include "game/levels/meter/DistanceMeter.h"
#include "game/levels/LevelManager.h"

namespace crag {

void HighScore::Awake() {
  animator = GetComponent<engine::Animator>();
  // Without a meter the ruler length keeps its default of 400, so the divisions and comparisons
  // below still have a usable value.
  if (const DistanceMeter* meter = distanceMeter.get()) rulerLength = meter->DistanceMeterInGameDistance;
  if (engine::GameObject* icon = highScoreIcon.get()) {
    markerRect = engine::RectTransform::Of(icon);
    if (engine::Transform* parent = icon->transform()->parent()) {
      markerParentRect = engine::RectTransform::Of(parent->gameObject());
    }
  }
  if (CragController* hub = CragController::Instance()) {
    tutorialEndListener = hub->onTutorialEnd.Subscribe([this] { RefreshBest(); }, Key());
  }
}

void HighScore::OnEnable() {
  if (LevelManager* levels = LevelManager::Instance()) {
    listeners += levels->levelLoaded.Subscribe([this] { RefreshBest(); }, Key());
  }
  if (CragController* hub = CragController::Instance()) {
    listeners += hub->OnGameRestart.Subscribe([this] { HandleGameRestart(); }, Key());
    listeners += hub->OnGameFail.Subscribe([this](FailCause) { SaveBest(); }, Key());
    listeners += hub->OnGameEnd.Subscribe([this] { SaveBest(); }, Key());
    listeners += hub->OnGamePause.Subscribe([this] { SaveBest(); }, Key());
  }
  if (engine::Animator* clips = animator.get()) {
    // Both clips finish by hiding the crown and text. The names must match the events placed in
    // the clips, or the crown and text stay visible.
    listeners += clips->AddEventHandler("OnHighScoreHideAnimationEnd", [this](const auto&) { SetCrownAndText(false); });
    listeners +=
        clips->AddEventHandler("OnHighScoreAchievedAnimationEnd", [this](const auto&) { SetCrownAndText(false); });
  }
}

void HighScore::OnDisable() { listeners.Clear(); }

float HighScore::Current() const {
  const DistanceMeter* meter = distanceMeter.get();
  // Between runs the meter still holds the last run's distance; a new stage starts from 0.
  return meter && meter->IsMeasuring() ? meter->CurrentDistance() : 0.f;
}

void HighScore::RefreshBest() {
  if (PlayerStats* stats = PlayerStats::Instance()) stats->BuildKeys(static_cast<int>(StatType::ThemeHighScore));
  isNewHighScoreShown = false;
  LoadBest();
  hasNoBest = best <= 0.f;  // before the first show, so a stage without a record never announces one
  ShowCurrentDistance();
  if (engine::Text* text = highScoreText.get()) text->SetText(MetresText::Of(static_cast<int>(best)));
  if (engine::Animator* clips = animator.get()) clips->SetEnabled(best > 0.f);
  const float current = Current();
  // The crown and text show only while the best is at least a whole ruler ahead. With a ruler of
  // 400 and a run at 0, a best of 1000 shows them, while a best of 300 is left to the marker.
  SetCrownAndText(best - current >= rulerLength && best > 0.f);
  UpdateBestIcon();
}

void HighScore::LoadBest() {
  const PlayerStats* stats = PlayerStats::Instance();
  const float stored = stats ? stats->GetThemeStat(0.f) : 0.f;
  // Written as an upper-bound test that must succeed, so a NaN, which fails every such comparison,
  // also reads as 0.
  best = stored <= MaxStoredBest ? stored : 0.f;
}

void HighScore::Update() {
  if (isNewHighScoreShown) return;
  UpdateBestIcon();
  engine::RectTransform* marker = markerRect.get();
  const engine::RectTransform* parent = markerParentRect.get();
  // Scales the remaining distance to the parent's width: 800 wide, a ruler of 400, a best of 1000
  // and a run at 900 give an offset of 200. It shrinks to 0 as the run reaches the best.
  if (marker && parent) marker->SetAnchoredPosition({parent->width() * (best - Current()) / rulerLength, MarkerY});
}

void HighScore::UpdateBestIcon() {
  if (hasNoBest) return;
  engine::GameObject* marker = highScoreIcon.get();
  if (!marker) return;
  const bool near = best - Current() < rulerLength;
  // Going on only when the state changes makes the code below run once per crossing, so "Hide" is
  // not triggered again on every frame.
  if (marker->activeSelf() == near) return;
  marker->SetActive(near);
  engine::GameObject* crown = crownIcon.get();
  const bool crownShown = crown && crown->activeSelf();
  if (near && crownShown) {
    if (engine::Animator* clips = animator.get()) clips->SetTrigger("Hide");
  } else if (!near && !crownShown && crown) {
    crown->SetActive(true);
  }
}

void HighScore::FixedUpdate() {
  // The best is raised before the display is checked. At 1001.3 m over a best of 1000 it becomes
  // 1001, and the unrounded distance still passes the test in ShowCurrentDistance.
  TrackBest();
  ShowCurrentDistance();
}

void HighScore::TrackBest() {
  const int current = static_cast<int>(Current());
  if (current > static_cast<int>(best)) best = static_cast<float>(std::min(current, MaxBest));
}

void HighScore::ShowCurrentDistance() {
  const float current = Current();
  // Equalling the best is enough to announce it. Beyond MaxBest the best stops rising, but the
  // distance stays above it and the text goes on following the run.
  if (current < best) return;
  if (engine::Text* text = highScoreText.get()) text->SetText(MetresText::Of(static_cast<int>(current)));
  ShowNewHighScore();
}

void HighScore::ShowNewHighScore() {
  if (isNewHighScoreShown || hasNoBest) return;
  if (engine::GameObject* marker = highScoreIcon.get()) marker->SetActive(false);
  // Clears an "Idle" request that ResetBestMarker may have left pending, so it cannot compete with
  // the trigger set below.
  if (engine::Animator* clips = animator.get()) clips->ResetTrigger("Idle");
  SetCrownAndText(true);
  if (engine::Animator* clips = animator.get()) clips->SetTrigger("NewHighScore");
  isNewHighScoreShown = true;
}

void HighScore::SaveBest() {
  if (best <= 0.f) return;
  if (PlayerStats* stats = PlayerStats::Instance()) stats->SaveThemeStat(best);
}

void HighScore::HandleGameRestart() {
  SaveBest();
  ResetBestMarker();
}

// Undoes what a record display leaves behind: the group returns to position 0, 0 and unit scale,
// and clearing the flag lets Update move the marker again.
void HighScore::ResetBestMarker() {
  SaveBest();
  if (engine::GameObject* group = highScoreGroup.get()) {
    if (engine::RectTransform* rect = engine::RectTransform::Of(group)) rect->SetAnchoredPosition({0.f, 0.f});
    group->transform()->SetLocalScale({1.f, 1.f, 1.f});
  }
  if (engine::Animator* clips = animator.get()) clips->SetTrigger("Idle");
  isNewHighScoreShown = false;
}

void HighScore::SetCrownAndText(bool flag) {
  if (engine::GameObject* crown = crownIcon.get()) crown->SetActive(flag);
  if (engine::Text* text = highScoreText.get()) text->SetEnabled(flag);
}

}  // namespace crag
