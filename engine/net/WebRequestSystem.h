#pragma once
// The world's web client: settings, the requests in flight and the worker thread that runs them (started by the
// first request). Completions come back through the MainThreadDispatcher. Destroying the system (with its world)
// aborts what is in flight without calling back and joins the worker: no thread outlives the world, no callback
// reaches a dead one.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/WorldSystem.h"
#include "engine/net/DispatchQueue.h"
#include "engine/net/WebRequestSettings.h"
#include "engine/net/WebTransfer.h"

namespace engine {

class CurlWorker;
class World;
class WebRequestState;

class WebRequestSystem final : public WorldSystem {
 public:
  explicit WebRequestSystem(World& world);
  ~WebRequestSystem() override;
  WebRequestSystem(const WebRequestSystem&) = delete;
  WebRequestSystem& operator=(const WebRequestSystem&) = delete;

  [[nodiscard]] static WebRequestSystem& Current();

  [[nodiscard]] WebRequestSettings& settings() { return settings_; }
  [[nodiscard]] const WebRequestSettings& settings() const { return settings_; }

  [[nodiscard]] std::size_t InFlightCount() const { return inFlight_.size(); }
  [[nodiscard]] bool WorkerRunning() const { return worker_ != nullptr; }

  // ---- internal: WebRequest ----
  void Send(const std::shared_ptr<WebRequestState>& state);
  void Abort(WebRequestState& state);

 private:
  void Deliver(std::uint64_t id, WebResponse&& response);
  [[nodiscard]] CurlWorker& Worker();

  WebRequestSettings settings_;
  std::shared_ptr<DispatchQueue> completions_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // posted completions check it before touching us
  std::unordered_map<std::uint64_t, std::shared_ptr<WebRequestState>> inFlight_;
  std::uint64_t nextId_ = 0;
  std::unique_ptr<CurlWorker> worker_;
};

}  // namespace engine
