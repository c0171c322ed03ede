/*
 * Plays a one-shot burst each time the object is enabled: the stars are hidden and reset, then a
 * routine launches them one after another with tweens. The routine waits inside its loop, so a
 * star's delay counts from the launch of the star before it. Star references are looked up again
 * after each wait, and the tweens carry the star's transform as target so that the next burst can
 * kill them.
 */
#include "game/levels/StarGroupController.h"

#include "engine/math/Quaternion.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace crag {

// Leaves out the routine handle, so a copy does not hold the burst of its source.
StarGroupController::StarGroupController(const StarGroupController& other)
    : engine::Behaviour(other),
      stars(other.stars),
      startPosXY(other.startPosXY),
      minMaxStartOffsetX(other.minMaxStartOffsetX),
      minMaxStartOffsetY(other.minMaxStartOffsetY),
      minmaxSpeed(other.minmaxSpeed),
      minMaxScale(other.minMaxScale),
      minMaxDelay(other.minMaxDelay),
      minMaxDuration(other.minMaxDuration),
      minMaxEndPos(other.minMaxEndPos),
      minMaxRotation(other.minMaxRotation),
      random(other.random) {}

void StarGroupController::OnEnable() {
  // A burst still waiting from an earlier enable would otherwise launch the same stars a second
  // time.
  StopRoutine(routine);
  if (stars.empty()) {
    for (engine::Transform* child : transform()->children()) stars.emplace_back(child->gameObject());
  }
  for (const auto& star : stars) {
    if (engine::GameObject* go = star.get()) {
      go->SetActive(false);
      go->transform()->SetLocalPosition({startPosXY.x, startPosXY.y, 0.f});
    }
  }
  routine = StartRoutine(Burst());
}

// Delays of 0.1 s and 0.3 s launch the first star at 0.1 s and the second at 0.4 s.
engine::Routine StarGroupController::Burst() {
  (void)Draw(minMaxDuration);
  for (const auto& star : stars) {
    engine::GameObject* go = star.get();
    if (!go) continue;
    engine::Transform* t = go->transform();
    engine::DOKill(t);
    t->SetLocalScale(engine::Vector3::zero());
    const engine::Vector3 start{startPosXY.x + Draw(minMaxStartOffsetX), startPosXY.y + Draw(minMaxStartOffsetY), 0.f};
    t->SetLocalPosition(start);
    t->SetLocalRotation(engine::Quaternion::Euler({0.f, 0.f, Draw(minMaxRotation)}));

    const float speed = Draw(minmaxSpeed);
    const float delay = Draw(minMaxDelay);
    const float distance = Draw(minMaxEndPos);
    // The end lies on the ray from the local origin through the start. A start 20 units out and a
    // distance of 120 leave 100 units, which take 1 s at speed 100.
    const engine::Vector3 end = t->localPosition().normalized() * distance;
    // A star without speed arrives at once rather than never.
    const float flight = speed > 0.f ? (end - t->localPosition()).magnitude() / speed : 0.f;

    co_await engine::WaitForSeconds{delay};
    // The star may have gone during the wait.
    go = star.get();
    if (!go) continue;
    t = go->transform();
    go->SetActive(true);
    // The completion callback runs later still, so it holds a reference to check instead of the
    // raw pointer.
    const engine::Ref<engine::GameObject> shown = go;
    engine::Tween punch = engine::DOPunchScale(t, engine::Vector3::one() * 0.1f, 0.2f * flight, 1, 1.f)
                              .SetEase(engine::Ease::Linear)
                              .OnComplete([shown] {
                                if (engine::GameObject* g = shown.get()) g->SetActive(false);
                              });
    // The punch runs beside the last fifth of the flight, so the star is hidden as it arrives.
    engine::Tweens::Sequence()
        .Append(engine::DOLocalMove(t, end * 0.8f, 0.8f * flight).SetEase(engine::Ease::Linear))
        .Append(engine::DOLocalMove(t, end + start, 0.2f * flight).SetEase(engine::Ease::Linear))
        .Join(punch)
        .SetTarget(t);
    engine::DOLocalRotate(t, engine::Vector3::zero(), flight).SetEase(engine::Ease::Linear);
    // Both parts grow at one rate: a target of 0.9 over 1.5 s reaches 0.3 at 0.5 s and 0.9 at 1.5
    // s.
    const engine::Vector3 target = engine::Vector3::one() * Draw(minMaxScale);
    engine::Tweens::Sequence()
        .Append(engine::DOScale(t, target / 3.f, flight / 3.f).SetEase(engine::Ease::Linear))
        .Append(engine::DOScale(t, target, flight * 2.f / 3.f).SetEase(engine::Ease::Linear))
        .SetTarget(t);
  }
}

}  // namespace crag
