/*
 * Turns a built request into a WebJob for the worker thread and brings the response back to the
 * main thread. Send files the state in inFlight_ under a fresh id and submits the job; the
 * worker's callback posts to the completion queue, and the posted closure calls Deliver. Deliver
 * and Abort both take the entry out of inFlight_ before finishing it, so whichever comes first
 * ends the request and the other finds nothing.
 */
#include "engine/net/WebRequestSystem.h"

#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/net/CurlWorker.h"
#include "engine/net/MainThreadDispatcher.h"
#include "engine/net/WebRequest.h"

namespace engine {
namespace {

// The negated test also turns NaN into 0. A tiny positive time would round to 0 and so lift the
// limit, hence the floor of 1: 0.0002 s gives 1, 15 s gives 15000.
long Milliseconds(float seconds) {
  if (!(seconds > 0.f)) return 0;  // curl: no limit
  return std::max(1L, std::lround(static_cast<double>(seconds) * 1000.0));
}

WebResponse Aborted() {
  WebResponse r;
  r.result = WebRequestResult::ConnectionError;
  r.error = "Request aborted";
  return r;
}

}  // namespace

// The dispatcher is made first so that it is destroyed after this system: completions posted by the worker
// before it stops always find an open queue.
WebRequestSystem::WebRequestSystem(World& world) : completions_(world.System<MainThreadDispatcher>().Queue()) {}

WebRequestSystem::~WebRequestSystem() {
  worker_.reset();  // joins; nothing more is delivered
  alive_.reset();
  // Finish works through a local map, so a call back into this system can't disturb the iteration.
  auto inFlight = std::move(inFlight_);
  for (auto& [id, state] : inFlight) {
    state->onComplete = nullptr;
    WebRequest::Finish(state, Aborted());
  }
}

WebRequestSystem& WebRequestSystem::Current() { return World::Current().System<WebRequestSystem>(); }

CurlWorker& WebRequestSystem::Worker() {
  if (!worker_) {
    std::weak_ptr<int> alive = alive_;
    std::weak_ptr<DispatchQueue> queue = completions_;
    worker_ = std::make_unique<CurlWorker>([this, alive, queue](std::uint64_t id, WebResponse&& response) {
      std::shared_ptr<DispatchQueue> q = queue.lock();
      if (!q) return;
      // `alive` is tested when the closure runs, not when it is posted, because the system may be
      // destroyed in between.
      q->Post([this, alive, id, response = std::move(response)]() mutable {
        if (alive.lock()) Deliver(id, std::move(response));
      });
    });
  }
  return *worker_;
}

void WebRequestSystem::Send(const std::shared_ptr<WebRequestState>& state) {
  state->sent = true;
  state->id = ++nextId_;
  state->system = this;
  state->systemAlive = alive_;

  WebJob job;
  job.id = state->id;
  job.method = state->method;
  job.url = state->url;
  job.headers = state->headers;
  job.body = state->body;
  job.hasBody = state->hasBody;
  job.timeoutMs = Milliseconds(state->timeoutSeconds > 0.f ? state->timeoutSeconds : settings_.timeoutSeconds);
  job.connectTimeoutMs = Milliseconds(settings_.connectTimeoutSeconds);
  // A connect limit of 0 means none, so it is cut too. With a 3 s time-out and the default 10 s to
  // connect, both become 3000.
  if (job.timeoutMs > 0 && (job.connectTimeoutMs == 0 || job.connectTimeoutMs > job.timeoutMs)) {
    job.connectTimeoutMs = job.timeoutMs;
  }
  job.maxBytes = state->maxResponseBytes > 0 ? state->maxResponseBytes : settings_.maxResponseBytes;
  job.maxRedirects = std::max(0, settings_.maxRedirects);
  job.userAgent = settings_.userAgent.empty() ? "Crag/" + Application::version() : settings_.userAgent;
  job.caBundlePath = settings_.caBundlePath;
  job.decodeImage = state->decodeImage;

  inFlight_.emplace(state->id, state);
  Worker().Submit(std::move(job));
}

void WebRequestSystem::Abort(WebRequestState& state) {
  auto it = inFlight_.find(state.id);
  if (it == inFlight_.end()) return;
  // Keeps the state alive past the erase, which might otherwise drop the last owner of `state`.
  std::shared_ptr<WebRequestState> held = std::move(it->second);
  inFlight_.erase(it);
  if (worker_) worker_->Cancel(held->id);
  held->onComplete = nullptr;
  WebRequest::Finish(held, Aborted());
}

void WebRequestSystem::Deliver(std::uint64_t id, WebResponse&& response) {
  auto it = inFlight_.find(id);
  if (it == inFlight_.end()) return;  // aborted meanwhile
  std::shared_ptr<WebRequestState> state = std::move(it->second);
  inFlight_.erase(it);
  WebRequest::Finish(state, std::move(response));
}

}  // namespace engine
