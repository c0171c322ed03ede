#pragma once
// Time as game code reads it, for the current world. Scaled time stops at time scale 0; unscaled and real time
// keep running. Inside FixedUpdate, deltaTime() is the fixed step.

#include "engine/event/Event.h"

namespace engine {

struct TimeState {
  double time = 0.0;               // scaled seconds since the world started
  double unscaledTime = 0.0;
  double fixedTime = 0.0;          // scaled time of the latest fixed step
  double realtimeSinceStartup = 0.0;
  float deltaTime = 0.f;
  float unscaledDeltaTime = 0.f;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 0.3333f;
  float timeScale = 1.f;
  int frameCount = 0;
  bool inFixedTimeStep = false;
  Event<float> timeScaleChanged;   // new scale
};

class Time {
 public:
  static constexpr float kDefaultFixedDeltaTime = 0.02f;

  [[nodiscard]] static float time();
  [[nodiscard]] static double timeAsDouble();
  [[nodiscard]] static float deltaTime();
  [[nodiscard]] static float unscaledTime();
  [[nodiscard]] static double unscaledTimeAsDouble();
  [[nodiscard]] static float unscaledDeltaTime();
  [[nodiscard]] static float fixedDeltaTime();
  [[nodiscard]] static float fixedTime();
  [[nodiscard]] static float maximumDeltaTime();
  [[nodiscard]] static float timeScale();
  [[nodiscard]] static int frameCount();
  [[nodiscard]] static float realtimeSinceStartup();
  [[nodiscard]] static bool inFixedTimeStep();

  static void SetTimeScale(float scale);  // clamped to >= 0; raises OnTimeScaleChanged when it changes
  static void SetFixedDeltaTime(float seconds);
  static void SetMaximumDeltaTime(float seconds);
  [[nodiscard]] static Event<float>& OnTimeScaleChanged();

 private:
  static TimeState& State();
};

}  // namespace engine
