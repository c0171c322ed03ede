#pragma once
// An HTTP request with its outcome. A handle: copies share one request.
//
//   WebRequest request = WebRequest::Get(url);
//   request.SetRequestHeader("Accept", "application/json");
//   co_await request.SendWebRequest();                 // in a routine; or pass a callback
//   if (request.result() == WebRequestResult::Success) Use(request.text());
//
// Only http and https are fetched (redirects too); TLS peers are always verified. While the device is offline by
// decision (--offline, a test's NotReachable) every request fails at once as a ConnectionError. The time-out covers the whole
// request and the body is capped (WebRequestSettings, or per request); a stalled server ends as a
// ConnectionError "Request timeout", an oversized body as a DataProcessingError with the body cut at the cap.
// The transfer runs on the engine's web worker; the outcome and the callback arrive on the main thread, at the
// dispatcher's point of the frame, never inside SendWebRequest. Abort() ends it at once without calling the
// callback (owners abort in OnDisable/OnDestroy); ending the world aborts what is left.

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/WebForm.h"
#include "engine/net/WebRequestState.h"
#include "engine/routine/Waits.h"

namespace engine {

class Texture2D;

class WebRequest : public AsyncOperation {
 public:
  using Callback = std::function<void(const WebRequest&)>;

  WebRequest() = default;  // a null handle: isValid() false, isDone() true

  [[nodiscard]] static WebRequest Get(std::string url);
  // Decodes the body (PNG, JPG) into texture(); bytes that are not an image are a DataProcessingError.
  [[nodiscard]] static WebRequest GetTexture(std::string url);
  // A raw body sent as is.
  [[nodiscard]] static WebRequest Post(std::string url, std::string body,
                                       std::string_view contentType = "application/octet-stream");
  [[nodiscard]] static WebRequest PostForm(std::string url, std::span<const FormField> fields);
  // Any other method (PUT, DELETE, ...), without a body until SetBody.
  [[nodiscard]] static WebRequest Create(std::string method, std::string url);

  // ---- before sending ----
  // Headers go out in the order first set; setting a name again replaces its value in place (names compare
  // without case). False and one warning for an invalid name or value, or once sent.
  bool SetRequestHeader(std::string_view name, std::string_view value);
  void SetBody(std::string body);
  void SetTimeout(float seconds);
  void SetMaxResponseBytes(std::size_t bytes);

  // Starts the request in the current world. `onComplete` runs once on the main thread unless aborted. Returns an
  // operation to co_await (the same as co_await on this handle).
  AsyncOperation SendWebRequest(Callback onComplete = {});
  void Abort();

  // ---- the outcome (main thread) ----
  [[nodiscard]] bool isValid() const { return state_ != nullptr; }
  [[nodiscard]] WebRequestResult result() const;
  [[nodiscard]] long responseCode() const;
  [[nodiscard]] const std::string& error() const;
  [[nodiscard]] const std::string& text() const;
  [[nodiscard]] std::span<const std::uint8_t> bytes() const;
  [[nodiscard]] const std::shared_ptr<Texture2D>& texture() const;
  [[nodiscard]] const std::vector<WebHeader>& responseHeaders() const;
  // The first response header of that name (without case), or empty.
  [[nodiscard]] std::string GetResponseHeader(std::string_view name) const;

  [[nodiscard]] const std::string& url() const;
  [[nodiscard]] const std::string& method() const;
  [[nodiscard]] const std::vector<WebHeader>& requestHeaders() const;
  // "POST https://host/path [Content-Type: application/json, Authorization: ***]" for log lines: the URL
  // redacted, secret headers masked, no body.
  [[nodiscard]] std::string Describe() const;

  // ---- internal: the web system ----
  explicit WebRequest(std::shared_ptr<WebRequestState> state) : AsyncOperation(std::move(state)) {}
  [[nodiscard]] WebRequestState* Data() const { return static_cast<WebRequestState*>(state_.get()); }
  // Applies the outcome, completes the operation and runs the callback (main thread).
  static void Finish(const std::shared_ptr<WebRequestState>& state, WebResponse&& response);
};

}  // namespace engine
