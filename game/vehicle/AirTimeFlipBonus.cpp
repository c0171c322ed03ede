/*
 * Watches one vehicle each fixed step and turns time in the air and whole flips into coins.
 * FixedUpdate feeds the ground state to TickAirTime and UpdateAirTimeBonus, and the body's
 * rotation to DetectFlips; these call the Award methods when a tier or a flip is complete.
 * Collision callbacks keep a count of ground contacts, so a vehicle resting on its body is not
 * taken for airborne. The Award methods advance the tier or flip count, which picks the next table
 * row, and text and sound are optional extras to the payment.
 */
#include "game/vehicle/AirTimeFlipBonus.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Waits.h"
#include "framework/audio/AudioController.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "game/flow/BonusController.h"
#include "game/flow/CragController.h"
#include "game/flow/GameTime.h"
#include "game/levels/Character.h"
#include "game/vehicle/MultiplierTextAnimator.h"
#include "game/vehicle/carController.h"

namespace crag {

AirTimeFlipBonus::AirTimeFlipBonus(const AirTimeFlipBonus& other)
    : engine::Behaviour(other),
      bonusConfig(other.bonusConfig),
      airtimeSound(other.airtimeSound),
      flipSound(other.flipSound) {}

carController* AirTimeFlipBonus::Car() {
  // Looked up on first use and kept; while none is found, the search is repeated on the next call.
  if (!car) car = GetComponent<carController>();
  return car.get();
}

const Character* AirTimeFlipBonus::Driver() {
  if (!driver) driver = GetComponentInChildren<Character>(true);
  return driver.get();
}

void AirTimeFlipBonus::OnEnable() { StartRoutine(FindMultiplierAnimatorRoutine()); }

// A leftover count would make BodyTouchesGround report contact with nothing touching, and no air
// time would build up.
void AirTimeFlipBonus::OnDisable() { groundContacts = 0; }

namespace {
// Static, solid ground: the terrain and walls, not pickups, sensors or other bodies.
bool IsGround(const engine::Collision& collision) {
  const engine::Collider* other = collision.collider();
  return other && !other->isTrigger() && !other->attachedRigidbody();
}
}  // namespace

void AirTimeFlipBonus::OnCollisionEnter(const engine::Collision& collision) {
  // Enter and exit have to use the same IsGround test, or the count drifts away from the real
  // contacts.
  if (IsGround(collision)) ++groundContacts;
}

void AirTimeFlipBonus::OnCollisionExit(const engine::Collision& collision) {
  // The count may have been zeroed by OnDisable while contacts lasted, so a late exit must not
  // take it below 0.
  if (IsGround(collision) && groundContacts > 0) --groundContacts;
}

engine::Routine AirTimeFlipBonus::FindMultiplierAnimatorRoutine() {
  // The run screen's text may appear later than the vehicle, so the search runs once a frame for
  // up to FindAnimatorTries frames. If it finds nothing, awards still pay, only without text.
  for (int attempt = 0; attempt < FindAnimatorTries; ++attempt) {
    if (MultiplierTextAnimator* found = engine::FindObjectOfType<MultiplierTextAnimator>()) {
      multiplierAnimator = found;
      hasMultiplierAnimator = true;
      co_return;
    }
    co_await engine::NextFrame{};
  }
}

void AirTimeFlipBonus::FixedUpdate() {
  carController* vehicle = Car();
  if (!vehicle) return;
  // A wrecked vehicle lies wheels up or tumbles on: that is neither air time nor a flip, and the result is in.
  if (const CragController* hub = CragController::Instance(); hub && hub->IsRunFailed()) {
    // Passing true for grounded clears the air time and the tier, so nothing gathered before the
    // wreck can still pay.
    TickAirTime(true, false);
    flipState = 0;
    return;
  }
  // Air time waits for the first landing, so the drop at the start earns nothing; flip detection
  // below does not wait.
  if (vehicle->hasLanded) {
    const Character* head = Driver();
    // On the ground is on the ground: a wheel standing on it (a wheelie, a tail stand) or the body resting on it.
    const bool touching = vehicle->grounded || vehicle->GroundedWheelCount() > 0 || BodyTouchesGround();
    // Without a driver only ground contact ends the count.
    TickAirTime(touching, head && head->IsColliding());
    UpdateAirTimeBonus();
  }
  const engine::Rigidbody* body = vehicle->rb.get();
  DetectFlips(body ? body->rotation() : transform()->rotation(), vehicle->grounded);
}

void AirTimeFlipBonus::TickAirTime(bool grounded, bool driverColliding) {
  if (grounded || driverColliding) {
    airTime = 0.f;
    airTimeTier = 0;
    return;
  }
  airTime += GameTime::DeltaTime();
}

void AirTimeFlipBonus::UpdateAirTimeBonus() {
  // Keeps a row with a threshold of 0 from paying while the vehicle is on the ground.
  if (airTime <= 0.f) return;
  const BonusDataSO* table = bonusConfig.get();
  if (!table) return;
  if (airTimeTier >= static_cast<int>(table->airTimeData.size())) return;  // no tier beyond the last row
  // One tier at most per step, in row order: with thresholds 1 and 2, reaching 1 s pays row 0 and
  // moves the tier to 1, and the next steps compare with 2. A row whose time is infinity is never
  // reached, and neither are the rows after it.
  if (airTime >= table->airTimeData[static_cast<std::size_t>(airTimeTier)].airTime) AwardAirTimeTier();
}

void AirTimeFlipBonus::AwardAirTimeTier() {
  Play(airtimeSound.get());
  // UpdateAirTimeBonus has already checked the table and the index, and this method relies on
  // that.
  const AirBonusVO& row = bonusConfig->airTimeData[static_cast<std::size_t>(airTimeTier)];
  const float seconds = row.airTime;
  // Raised before the text is shown, so the first tier is displayed as 1.
  airTimeTier += 1;
  const int coins = row.Coin();
  if (hasMultiplierAnimator) {
    if (MultiplierTextAnimator* text = multiplierAnimator.get()) text->PlayAirTimeMultiplierAnimation(airTimeTier, seconds);
  }
  if (BonusController* counters = BonusController::Instance()) {
    counters->IncrementCoin(coins);
    counters->IncrementAirTime(coins);
  }
  Pay(coins);
}

void AirTimeFlipBonus::DetectFlips(engine::Quaternion rotation, bool grounded) {
  // For a pure roll about x this is |sin(angle / 2)|: 60 degrees gives 0.5 and about 128 degrees
  // gives 0.9. The absolute value makes q and -q, the same rotation, read alike.
  const float a = std::abs(rotation.x);
  const float p = rotation.eulerAngles().x;
  if (a < UprightTilt) {
    flipState = 1;
  } else if (a > SideTilt && a < UpsideDownTilt && flipState == 1) {
    // A back flip traced: at -70 degrees the tilt is 0.57 and p is above 180, giving state 2; at
    // -190 the tilt is 0.996 and p is below 180, giving state 4; at -310 the tilt has fallen to
    // 0.42 with p at 50, and the flip is paid. A front flip goes through 3 and 5 on the opposite
    // sides.
    if (p > 180.f) flipState = 2;
    else if (p < 180.f) flipState = 3;
  } else if (a > UpsideDownTilt && flipState == 2 && p < 180.f) {
    flipState = 4;
  } else if (a > UpsideDownTilt && flipState == 3 && p > 180.f) {
    flipState = 5;
  } else if (a < SideTilt && a < previousTilt) {
    if (flipState == 4 && p < 180.f) AwardBackFlip();
    else if (flipState == 5) AwardFrontFlip();
  }
  previousTilt = a;
  pitchAngle = p;
  // Runs after the detection, so a flip completed on the landing step still counts in the jump
  // that ends here.
  if (grounded) {
    totalFrontFlips += jumpFrontFlips;
    jumpFrontFlips = 0;
    frontFlipCount = 0;
    backFlipCount = 0;
  }
}

void AirTimeFlipBonus::AwardBackFlip() {
  // Cleared even when no row is found, so the same flip is not handled again on the next step;
  // only passing upright sets the state to 1 for another one.
  flipState = 0;
  const BonusDataSO* table = bonusConfig.get();
  // The count is one behind the flip being paid, hence the + 1. A null row means the config is
  // missing or its table is empty.
  const FlipBonusVO* row = table ? BonusDataSO::FlipRow(table->backFlipData, backFlipCount + 1) : nullptr;
  if (!row) {
    // The flag is shared with the front flips, so one vehicle logs a single warning for both
    // tables.
    if (!warnedEmptyTable) engine::Log::Warning("No back-flip bonus table on '{}'; the flip pays nothing", gameObject()->name());
    warnedEmptyTable = true;
    return;
  }
  backFlipCount += 1;
  Play(flipSound.get());
  if (hasMultiplierAnimator) {
    if (MultiplierTextAnimator* text = multiplierAnimator.get()) text->PlayBackFlipMultiplierAnimation(backFlipCount);
  }
  if (BonusController* counters = BonusController::Instance()) {
    counters->IncrementCoin(row->Coin());
    counters->IncrementBackFlips(row->Coin());
  }
  Pay(row->Coin());
}

void AirTimeFlipBonus::AwardFrontFlip() {
  flipState = 0;
  const BonusDataSO* table = bonusConfig.get();
  const FlipBonusVO* row = table ? BonusDataSO::FlipRow(table->frontFlipData, frontFlipCount + 1) : nullptr;
  if (!row) {
    if (!warnedEmptyTable) engine::Log::Warning("No front-flip bonus table on '{}'; the flip pays nothing", gameObject()->name());
    warnedEmptyTable = true;
    return;
  }
  frontFlipCount += 1;
  // Kept apart from frontFlipCount so that DetectFlips can add the jump's flips to totalFrontFlips
  // on landing.
  jumpFrontFlips += 1;
  Play(flipSound.get());
  if (hasMultiplierAnimator) {
    if (MultiplierTextAnimator* text = multiplierAnimator.get()) text->PlayFrontFlipMultiplierAnimation(frontFlipCount);
  }
  if (BonusController* counters = BonusController::Instance()) {
    counters->IncrementCoin(row->Coin());
    counters->IncrementFrontFlips(row->Coin());
  }
  Pay(row->Coin());
}

void AirTimeFlipBonus::Pay(int coins) {
  if (NorvaneResourceManager* resources = NorvaneResourceManager::Instance()) {
    resources->SaveResource(ResourceType::Coin, coins);
  } else {
    engine::Log::Error("A bonus of {} coins found no resource manager; the balance did not get it", coins);
  }
}

void AirTimeFlipBonus::Play(SoundPlayerSO* sound) {
  if (!sound) return;
  if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(sound);
}

}  // namespace crag
