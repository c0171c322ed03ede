#pragma once
// Switches the three top-level screens of the game scene (garage, in-game, fail) in step with the hub's run
// events, and remembers the vehicle the player selected ("vehicle_index").
//
// The garage is the first screen: it is loaded when this controller wakes. A run start swaps the garage for the
// in-game screen; a fail brings the fail screen at once for an empty tank (the vehicle has already waited) and
// 2.5 s of real time later otherwise; a run end loads the garage at once and takes the in-game screen away 0.2 s
// of real time later. The fail screen's own code closes it; a fail screen still waiting for its delay when the
// run is restarted or ended is cancelled, so it never appears in the next run; likewise a run started within
// the 0.2 s keeps its in-game screen.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/event/Subscription.h"
#include "game/flow/FailCause.h"

namespace crag {

class NorvaneScreen;

class CragScreenController : public engine::Behaviour {
 public:
  static constexpr float FailScreenDelaySeconds = 2.5f;
  static constexpr float InGameUnloadDelaySeconds = 0.2f;

  // The stored controller, else the live one found in the loaded scenes (then kept); null when there is none.
  [[nodiscard]] static CragScreenController* Instance();

  // Designer data: the screen templates.
  engine::Ref<NorvaneScreen> garageScreen;
  engine::Ref<NorvaneScreen> inGameScreen;
  engine::Ref<NorvaneScreen> failScreen;

  engine::Event<int> OnPlayerSelected;  // vehicle index, raised by the garage's vehicle carousel
  int currentPlayer = 0;
  float currentPlayerSelectionPos = 0.f;

  void Initialize();
  void StartGame();
  void EndGame();
  void FailGame(FailCause cause);
  void OnPlayerSelectedHandler(int index);
  void UnloadScreenWithDelay(NorvaneScreen* screen, float delay);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine UnloadScreenWithDelayRoutine(engine::Ref<NorvaneScreen> screen, float delay);
  void CancelWaitingFailScreen();

  static inline engine::Ref<CragScreenController> instance;
  engine::SubscriptionSet listeners;
  engine::RoutineHandle pendingInGameUnload;
};

}  // namespace crag
