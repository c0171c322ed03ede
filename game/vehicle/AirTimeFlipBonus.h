#pragma once
// Air-time and flip bonuses of one vehicle, on the vehicle root after its carController, so each fixed step it
// sees the step's grounded state.
//
// Air time: after the first landing, seconds in the air (game time) pass the rising thresholds of the bonus
// table one tier per step; being on the ground, or the driver touching it, ends the jump's count. Flips: a small
// state machine over the body's roll about x (|q.x| of its rotation and its Euler x angle) sees a whole back or
// front flip as upright, tilted past 60 degrees to one side, upside down past 128 degrees on the other side, and
// back under 60 degrees on the way to upright; the k-th flip of a jump pays row k of its table.
//
// Every award plays its sound, pops its text on the run screen (when there is one), and pays its coins once into
// the run counters and the same amount into the coin balance. Beyond the plain design:
//  - air-time tiers used to be credited to a settings key nobody reads, and the balance was fed a per-frame
//    difference of tier coins that skipped repeated amounts, so the balance and the run's coin count disagreed;
//  - a vehicle touching the ground with any wheel or with its body (standing on its tail after a jump, lying on
//    its roof) is not in the air: only the grounded state (most wheels down) and the driver used to end a jump;
//  - past the last air-time row the jump earns no more tiers, and flips past a flip table's end pay its last row
//    (the table used to be read out of range).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/routine/Routine.h"
#include "framework/sound/SoundPlayerSO.h"
#include "game/vehicle/BonusDataSO.h"

namespace crag {

class carController;
class Character;
class MultiplierTextAnimator;

class AirTimeFlipBonus : public engine::Behaviour {
 public:
  static constexpr int FindAnimatorTries = 10;
  static constexpr float UprightTilt = 0.1f;
  static constexpr float SideTilt = 0.5f;
  static constexpr float UpsideDownTilt = 0.9f;

  AirTimeFlipBonus() = default;
  // Designer fields only: the copy finds its own vehicle, driver and text.
  AirTimeFlipBonus(const AirTimeFlipBonus& other);

  // ---- designer data ----
  engine::Ref<BonusDataSO> bonusConfig;
  engine::Ref<SoundPlayerSO> airtimeSound;
  engine::Ref<SoundPlayerSO> flipSound;

  // ---- state ----
  float airTime = 0.f;
  int airTimeTier = 0;
  int backFlipCount = 0;
  int frontFlipCount = 0;
  int jumpFrontFlips = 0;
  int totalFrontFlips = 0;
  int flipState = 0;  // 0 after a flip, 1 upright, 2/3 tilted, 4/5 upside down
  float previousTilt = 0.f;
  float pitchAngle = 0.f;
  engine::Ref<MultiplierTextAnimator> multiplierAnimator;
  bool hasMultiplierAnimator = false;

  // One step of each part, as the fixed step runs them (public so the rules can be driven directly).
  void TickAirTime(bool grounded, bool driverColliding);
  void UpdateAirTimeBonus();
  void DetectFlips(engine::Quaternion rotation, bool grounded);

  // Solid parts of the body (any collider on it but a trigger) touching static ground.
  [[nodiscard]] bool BodyTouchesGround() const { return groundContacts > 0; }

  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;

 private:
  engine::Routine FindMultiplierAnimatorRoutine();
  void AwardAirTimeTier();
  void AwardBackFlip();
  void AwardFrontFlip();
  static void Pay(int coins);
  static void Play(SoundPlayerSO* sound);
  [[nodiscard]] carController* Car();
  [[nodiscard]] const Character* Driver();

  engine::Ref<carController> car;
  engine::Ref<Character> driver;
  bool warnedEmptyTable = false;
  int groundContacts = 0;
};

}  // namespace crag
