#pragma once
// The remote-configuration start-up step. When it wakes it installs the asset defaults (at once, so they can be
// read from the first frame); Run fetches (always from the network) and activates the remote values.
//
// The step never holds start-up for long: offline it settles on the defaults when first asked; online, a fetch
// that fails settles on the defaults at once and one that does not answer within the start-up time-out (real
// seconds from Run, on the wall clock even in a headless run, whose virtual clock would otherwise outrun any
// server) settles on them then, each with one warning line. An answer that comes after the time-out
// is ignored, so values never change under a running game.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/loading/ISequenceOrder.h"

namespace crag {

class RemoteConfigSO;

class CragRemoteConfigController : public engine::Behaviour, public ISequenceOrder {
 public:
  CragRemoteConfigController() = default;
  CragRemoteConfigController(const CragRemoteConfigController& other);

  // The claimed step, else the first one found in the loaded scenes (then kept); null when there is none.
  [[nodiscard]] static CragRemoteConfigController* Instance();

  void Run() override;
  [[nodiscard]] bool IsFinished() override;

  void Awake() override;

  RemoteConfigSO* remoteConfigSO = nullptr;  // the defaults asset (shared; not owned)
  float startupTimeoutSeconds = 5.f;

 private:
  void OnFetchCompleted(bool completed, const std::string& error);
  void SettleOnDefaults(std::string_view why);

  static inline engine::Ref<CragRemoteConfigController> instance;
  bool fetching = false;  // a fetch or activation of this step's Run is under way
  double runAt = 0.0;
  int runCount = 0;       // an answer belongs to the Run that asked for it
};

}  // namespace crag
