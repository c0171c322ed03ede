#pragma once
// The speed-test overlay: the vehicle's momentary speed, the seconds since the overlay was shown and, for every
// level segment the run leaves, that part's length, duration and average speed. Each showing appends a session
// record to `config` that follows the run every frame; hiding it writes the records to the persistent data
// folder (SessionsFileName).
//
// The first part is measured from 2 s after the overlay was shown and from 10 m before where the vehicle was;
// the seconds label runs one second behind the recorded duration.
//
// The momentary speed spans the frames since the distance last changed (at most MaxSpeedWindowSeconds), so a
// frame without a physics step does not read 0. Speeds and averages over no time (a paused frame, a part or session of zero length) read 0, never NaN or
// infinity. Missing neighbours (no level manager, hub, theme, vehicle or counters, as in the garage) leave their
// fields at their defaults.

#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "game/flow/FailCause.h"

namespace engine {
class Text;
}

namespace crag {
class DistanceMeter;
class Level;
}  // namespace crag

namespace crag::devtools {

class TestSpeedConfigSO;
struct testSpeedVO;

class TestSpeedText : public engine::Behaviour {
 public:
  static constexpr std::string_view SessionsFileName = "TestSpeedConfigSO.json";
  static constexpr float FirstPartDelaySeconds = 2.f;
  static constexpr float FirstPartLeadMetres = 10.f;
  // The momentary speed is the distance over the frames since it last changed, read at least this often.
  static constexpr float MaxSpeedWindowSeconds = 0.25f;

  TestSpeedText() = default;
  TestSpeedText(const TestSpeedText& other);  // designer fields only

  // ---- designer data ----
  engine::Ref<DistanceMeter> distanceMeter;  // the scene's meter when unset
  engine::Ref<engine::Text> speedMeter;
  engine::Ref<engine::Text> averageSpeedPerPart;
  engine::Ref<engine::Text> partTravelDistance;
  engine::Ref<engine::Text> totalSeconds;
  engine::Ref<engine::Text> partDuration;
  engine::Ref<engine::Text> partID;
  std::shared_ptr<TestSpeedConfigSO> config;

  void HandleNextLevelLoaded(Level* previousLevel, Level* enteredLevel);
  void HandleGameFail(FailCause cause);

  // The session of the current showing; null before the first.
  [[nodiscard]] testSpeedVO* CurrentSession() const;
  // "0.00"-style text of a value that is never NaN or infinite (0 for those).
  [[nodiscard]] static std::string Fixed(float value, int decimals);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  [[nodiscard]] float Distance() const;
  void FillFromRun(testSpeedVO& session) const;

  std::size_t currentSession = 0;  // index into config->sessionDatas, valid while config has it
  bool hasSession = false;
  float sessionStartGameTime = 0.f;
  float partStartTime = 0.f;
  float partStartDistance = 0.f;
  float frameDistance = 0.f;
  float previousFrameDistance = 0.f;  // the distance of the last speed reading
  float speedTime = 0.f;              // seconds since that reading
  engine::Subscription nextLevelListener;
  engine::Subscription gameFailListener;
};

}  // namespace crag::devtools
