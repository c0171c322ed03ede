#include "engine/net/CurlWorker.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "engine/net/ImageDecoder.h"

namespace engine {
namespace {

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

std::string TrimLine(std::string_view text) {
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return std::string(text);
}

}  // namespace

struct CurlWorker::Transfer {
  WebJob job;
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  WebResponse response;
  std::string statusLine;
  bool overflow = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (headerList) curl_slist_free_all(headerList);
  }

  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& t = *static_cast<Transfer*>(self);
    const std::size_t bytes = size * count;
    const std::size_t room = t.job.maxBytes - std::min(t.job.maxBytes, t.response.body.size());
    if (bytes > room) {
      t.response.body.append(data, room);
      t.overflow = true;
      return 0;  // curl stops with CURLE_WRITE_ERROR
    }
    t.response.body.append(data, bytes);
    return bytes;
  }

  static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto& t = *static_cast<Transfer*>(self);
    const std::size_t bytes = size * count;
    std::string_view line(data, bytes);
    if (line.rfind("HTTP/", 0) == 0) {
      // A new response in a redirect chain: only the last one's headers count.
      t.response.headers.clear();
      t.statusLine = TrimLine(line);
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
      t.response.headers.push_back({TrimLine(line.substr(0, colon)), TrimLine(line.substr(colon + 1))});
    }
    return bytes;
  }
};

CurlWorker::CurlWorker(Deliver deliver) : deliver_(std::move(deliver)) {
  static std::once_flag globalInit;
  static CURLcode globalResult = CURLE_OK;
  std::call_once(globalInit, [] { globalResult = curl_global_init(CURL_GLOBAL_DEFAULT); });
  if (globalResult == CURLE_OK) multi_ = curl_multi_init();
  if (multi_) thread_ = std::thread([this] { Run(); });
}

CurlWorker::~CurlWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  if (!multi_) return;
  curl_multi_wakeup(Multi(multi_));
  thread_.join();
  curl_multi_cleanup(Multi(multi_));
}

void CurlWorker::Submit(WebJob job) {
  if (!multi_) {
    WebResponse failed;
    failed.result = WebRequestResult::ConnectionError;
    failed.error = "Cannot set up the HTTP client";
    deliver_(job.id, std::move(failed));
    return;
  }
  {
    std::lock_guard lock(mutex_);
    submitted_.push_back(std::move(job));
  }
  curl_multi_wakeup(Multi(multi_));
}

void CurlWorker::Cancel(std::uint64_t id) {
  if (!multi_) return;
  {
    std::lock_guard lock(mutex_);
    cancelled_.push_back(id);
  }
  if (multi_) curl_multi_wakeup(Multi(multi_));
}

void CurlWorker::Run() {
  std::vector<WebJob> jobs;
  std::vector<std::uint64_t> cancels;
  while (true) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) break;
      jobs.swap(submitted_);
      cancels.swap(cancelled_);
    }
    for (WebJob& job : jobs) Start(std::move(job));
    jobs.clear();
    // A cancel may name a job started in this same pass, so cancels go after starts.
    for (std::uint64_t id : cancels) Drop(id);
    cancels.clear();

    int running = 0;
    curl_multi_perform(Multi(multi_), &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&transfer));
      const CURLcode code = message->data.result;
      if (transfer) Finish(*transfer, code);
    }
    curl_multi_poll(Multi(multi_), nullptr, 0, 1000, nullptr);
  }
  for (auto& [id, transfer] : transfers_) curl_multi_remove_handle(Multi(multi_), transfer->easy);
  transfers_.clear();
}

void CurlWorker::Start(WebJob&& job) {
  auto transfer = std::make_unique<Transfer>();
  transfer->job = std::move(job);
  Transfer& t = *transfer;
  const std::uint64_t id = t.job.id;
  t.easy = curl_easy_init();
  if (!t.easy) {
    WebResponse failed;
    failed.result = WebRequestResult::ConnectionError;
    failed.error = "Cannot set up the HTTP client";
    deliver_(id, std::move(failed));
    return;
  }
  CURL* e = t.easy;
  curl_easy_setopt(e, CURLOPT_URL, t.job.url.c_str());
  curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, t.job.maxRedirects > 0 ? 1L : 0L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, t.job.maxRedirects);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, t.job.timeoutMs);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, t.job.connectTimeoutMs);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!t.job.caBundlePath.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, t.job.caBundlePath.c_str());
  curl_easy_setopt(e, CURLOPT_USERAGENT, t.job.userAgent.c_str());
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);

  for (const WebHeader& header : t.job.headers) {
    const std::string line = header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
    t.headerList = curl_slist_append(t.headerList, line.c_str());
  }
  // curl would otherwise hold large bodies back for a "100 Continue" that some servers never send.
  t.headerList = curl_slist_append(t.headerList, "Expect:");
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);

  if (t.job.method == "GET") {
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
  } else if (t.job.method == "POST") {
    curl_easy_setopt(e, CURLOPT_POST, 1L);
  } else if (t.job.method == "HEAD") {
    curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
  } else {
    curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, t.job.method.c_str());
  }
  if (t.job.hasBody || t.job.method == "POST") {
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.job.body.size()));
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.job.body.data());
  }

  if (curl_multi_add_handle(Multi(multi_), e) != CURLM_OK) {
    WebResponse failed;
    failed.result = WebRequestResult::ConnectionError;
    failed.error = "Cannot start the request";
    deliver_(id, std::move(failed));
    return;
  }
  transfers_[id] = std::move(transfer);
}

void CurlWorker::Finish(Transfer& t, int curlCode) {
  const auto code = static_cast<CURLcode>(curlCode);
  WebResponse& r = t.response;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.responseCode);
  if (t.overflow) {
    r.result = WebRequestResult::DataProcessingError;
    r.error = "Response larger than " + std::to_string(t.job.maxBytes) + " bytes";
  } else if (code == CURLE_OK) {
    if (r.responseCode >= 400) {
      r.result = WebRequestResult::ProtocolError;
      r.error = t.statusLine.empty() ? "HTTP " + std::to_string(r.responseCode) : t.statusLine;
    } else if (t.job.decodeImage && !DecodeImage(r.body, r.image, r.error)) {
      r.result = WebRequestResult::DataProcessingError;
    } else {
      r.result = WebRequestResult::Success;
    }
  } else if (code == CURLE_OPERATION_TIMEDOUT) {
    r.result = WebRequestResult::ConnectionError;
    r.error = "Request timeout";
  } else {
    r.result = WebRequestResult::ConnectionError;
    r.error = curl_easy_strerror(code);
    if (t.errorBuffer[0] != '\0') r.error += std::string(": ") + t.errorBuffer;
  }
  const std::uint64_t id = t.job.id;
  WebResponse response = std::move(r);
  Drop(id);
  deliver_(id, std::move(response));
}

void CurlWorker::Drop(std::uint64_t id) {
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  curl_multi_remove_handle(Multi(multi_), it->second->easy);
  transfers_.erase(it);
}

}  // namespace engine
