#pragma once
// One thread running every web transfer through a libcurl multi handle. Jobs come in by Submit, responses leave
// through the Deliver function (called on the worker thread; the owner posts them to the main thread). Cancelled
// transfers and those still running at destruction are dropped without a response. Destruction joins the thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/net/WebTransfer.h"

namespace engine {

class CurlWorker {
 public:
  using Deliver = std::function<void(std::uint64_t id, WebResponse&& response)>;

  explicit CurlWorker(Deliver deliver);
  ~CurlWorker();
  CurlWorker(const CurlWorker&) = delete;
  CurlWorker& operator=(const CurlWorker&) = delete;

  // Any thread.
  void Submit(WebJob job);
  void Cancel(std::uint64_t id);

  // False when libcurl could not be set up; every job then fails at once, delivered on the submitting thread.
  [[nodiscard]] bool ok() const { return multi_ != nullptr; }

 private:
  struct Transfer;
  void Run();
  void Start(WebJob&& job);
  void Finish(Transfer& transfer, int curlCode);
  void Drop(std::uint64_t id);

  Deliver deliver_;
  void* multi_ = nullptr;  // CURLM*

  std::mutex mutex_;
  std::vector<WebJob> submitted_;
  std::vector<std::uint64_t> cancelled_;
  bool stopping_ = false;

  std::unordered_map<std::uint64_t, std::unique_ptr<Transfer>> transfers_;  // worker thread only
  std::thread thread_;  // last: it starts once everything above exists
};

}  // namespace engine
