#pragma once
// The remote-configuration service of the analytics SDK, as a local stand-in: defaults set by the game, values
// fetched as one flat JSON object ({"key": "value", ...}; numbers, bools, arrays and objects become their JSON
// text) from the URL in its settings, and activated on request. With no URL (the default) a fetch fails and the
// defaults stand. Every task finishes on the main thread; test controls can fail, delay or hang the next calls.
//
// Unlike the phone SDK, SetDefaultsAsync installs the defaults at once, so a read right after it already sees
// them; only its task finishes later.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/net/WebRequest.h"
#include "engine/sdk/ConfigValue.h"
#include "engine/sdk/SdkCallbacks.h"
#include "engine/sdk/SdkTask.h"

namespace engine {

class World;

enum class LastFetchStatus : std::uint8_t { Success, Failure, Pending };  // Pending: never fetched, or fetching
enum class FetchFailureReason : std::uint8_t { None, Invalid, Throttled, Error };

struct ConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
  std::string lastFetchError;
  double fetchTime = -1.0;  // real seconds (world clock) of the last successful fetch; -1: never
};

struct RemoteConfigSettings {
  std::string fetchUrl;               // empty: no remote source
  float fetchTimeoutSeconds = 5.f;
  std::size_t maxBodyBytes = 1024u * 1024u;
};

class RemoteConfigService final : public WorldSystem {
 public:
  static constexpr double kDefaultCacheAgeSeconds = 12.0 * 3600.0;

  explicit RemoteConfigService(World& world);
  ~RemoteConfigService() override;
  RemoteConfigService(const RemoteConfigService&) = delete;
  RemoteConfigService& operator=(const RemoteConfigService&) = delete;

  [[nodiscard]] static RemoteConfigService& DefaultInstance();

  SdkVoidTask SetDefaultsAsync(std::map<std::string, std::string> defaults);
  // Goes to the network unless the last successful fetch is younger than cacheAgeSeconds (0: always). A fetch
  // asked for while one runs shares its outcome.
  SdkVoidTask FetchAsync(double cacheAgeSeconds = kDefaultCacheAgeSeconds);
  // The fetched values become the active ones; the result is true when there was a fetch to activate.
  SdkTask<bool> ActivateAsync();

  [[nodiscard]] ConfigValue GetValue(std::string_view key) const;
  // Every key with a default or an active value, sorted.
  [[nodiscard]] std::vector<std::string> Keys() const;
  [[nodiscard]] const ConfigInfo& Info() const { return info_; }

  [[nodiscard]] RemoteConfigSettings& settings() { return settings_; }
  [[nodiscard]] SdkTestControls& testControls() { return callbacks_.controls(); }

 private:
  using Values = std::map<std::string, std::string, std::less<>>;
  struct FetchOutcome {
    bool ok = false;
    bool fromNetwork = true;
    FetchFailureReason reason = FetchFailureReason::None;
    std::string error;
    Values values;
  };

  void StartNetworkFetch();
  [[nodiscard]] FetchOutcome ReadResponse(const WebRequest& request) const;
  void FinishFetch(FetchOutcome outcome);

  World& world_;
  SdkCallbacks callbacks_;
  RemoteConfigSettings settings_;
  Values defaults_;
  Values active_;
  std::optional<Values> fetched_;
  ConfigInfo info_;
  WebRequest request_;
  std::vector<SdkVoidTask> waiting_;  // fetch tasks sharing the running fetch
};

}  // namespace engine
