#include "engine/net/WebRequest.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/app/Reachability.h"
#include "engine/app/Url.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/net/MainThreadDispatcher.h"
#include "engine/net/WebRequestSystem.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

const std::string& EmptyText() {
  static const std::string empty;
  return empty;
}

const std::vector<WebHeader>& EmptyHeaders() {
  static const std::vector<WebHeader> empty;
  return empty;
}

WebRequest Make(std::string method, std::string url) {
  auto state = std::make_shared<WebRequestState>();
  state->method = std::move(method);
  state->url = std::move(url);
  return WebRequest(std::move(state));
}

// Fails a request that never reached the worker, still on the dispatcher's beat so that the callback never runs
// inside SendWebRequest.
void FailSoon(const std::shared_ptr<WebRequestState>& state, std::string error) {
  WebResponse response;
  response.result = WebRequestResult::ConnectionError;
  response.error = std::move(error);
  World* world = World::TryCurrent();
  if (!world) {
    WebRequest::Finish(state, std::move(response));
    return;
  }
  world->System<MainThreadDispatcher>().Post(
      [state, response = std::move(response)]() mutable { WebRequest::Finish(state, std::move(response)); });
}

std::shared_ptr<Texture2D> MakeTexture(DecodedImage& image) {
  auto texture = std::make_shared<Texture2D>(image.width, image.height, TextureFormat::RGBA32);
  std::memcpy(texture->data(), image.rgba.data(), image.rgba.size());
  texture->Apply();
  image.rgba.clear();
  image.rgba.shrink_to_fit();
  return texture;
}

}  // namespace

WebRequest WebRequest::Get(std::string url) { return Make("GET", std::move(url)); }

WebRequest WebRequest::GetTexture(std::string url) {
  WebRequest request = Make("GET", std::move(url));
  request.Data()->decodeImage = true;
  return request;
}

WebRequest WebRequest::Post(std::string url, std::string body, std::string_view contentType) {
  WebRequest request = Make("POST", std::move(url));
  request.SetBody(std::move(body));
  request.SetRequestHeader("Content-Type", contentType);
  return request;
}

WebRequest WebRequest::PostForm(std::string url, std::span<const FormField> fields) {
  return Post(std::move(url), EncodeForm(fields), "application/x-www-form-urlencoded");
}

WebRequest WebRequest::Create(std::string method, std::string url) {
  std::transform(method.begin(), method.end(), method.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return Make(std::move(method), std::move(url));
}

bool WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
  WebRequestState* s = Data();
  if (!s) return false;
  if (s->sent) {
    Log::Warning("WebRequest: header {} set after the request was sent; ignored", name);
    return false;
  }
  if (!IsValidHeaderName(name) || !IsValidHeaderValue(value)) {
    Log::Warning("WebRequest: refused header {}: invalid {}", IsValidHeaderName(name) ? std::string(name) : "name",
                 IsValidHeaderName(name) ? "value" : "characters");
    return false;
  }
  for (WebHeader& header : s->headers) {
    if (SameName(header.name, name)) {
      header.value = std::string(value);
      return true;
    }
  }
  s->headers.push_back({std::string(name), std::string(value)});
  return true;
}

void WebRequest::SetBody(std::string body) {
  WebRequestState* s = Data();
  if (!s || s->sent) return;
  s->body = std::move(body);
  s->hasBody = true;
}

void WebRequest::SetTimeout(float seconds) {
  if (WebRequestState* s = Data(); s && !s->sent) s->timeoutSeconds = std::max(0.f, seconds);
}

void WebRequest::SetMaxResponseBytes(std::size_t bytes) {
  if (WebRequestState* s = Data(); s && !s->sent) s->maxResponseBytes = bytes;
}

AsyncOperation WebRequest::SendWebRequest(Callback onComplete) {
  if (!state_) return AsyncOperation();
  auto state = std::static_pointer_cast<WebRequestState>(state_);
  if (state->sent) {
    Log::Warning("WebRequest: {} {} was already sent", state->method, RedactUrl(state->url));
    return AsyncOperation(state_);
  }
  state->sent = true;
  state->onComplete = std::move(onComplete);
  const std::optional<Url> url = Url::Parse(state->url);
  if (!url || !url->IsHttp()) {
    FailSoon(state, url ? "Unsupported URL scheme: " + url->scheme : "Malformed URL");
  } else if (Reachability::IsSimulatedOffline()) {
    FailSoon(state, "The device is offline");
  } else if (World* world = World::TryCurrent()) {
    world->System<WebRequestSystem>().Send(state);
  } else {
    FailSoon(state, "No engine world is running");
  }
  return AsyncOperation(state_);
}

void WebRequest::Abort() {
  WebRequestState* s = Data();
  if (!s || s->isDone()) return;
  s->onComplete = nullptr;
  if (s->system && !s->systemAlive.expired()) {
    s->system->Abort(*s);
  }
  if (!s->isDone()) {
    // Not handed to a worker (or that world is gone): end it here.
    WebResponse response;
    response.result = WebRequestResult::ConnectionError;
    response.error = "Request aborted";
    Finish(std::static_pointer_cast<WebRequestState>(state_), std::move(response));
  }
}

void WebRequest::Finish(const std::shared_ptr<WebRequestState>& state, WebResponse&& response) {
  if (state->isDone()) return;
  state->response = std::move(response);
  if (state->decodeImage && state->response.result == WebRequestResult::Success && state->response.image.width > 0) {
    state->texture = MakeTexture(state->response.image);
  }
  state->Complete();
  Callback callback = std::move(state->onComplete);
  state->onComplete = nullptr;
  if (callback) callback(WebRequest(state));
}

WebRequestResult WebRequest::result() const { return state_ ? Data()->response.result : WebRequestResult::InProgress; }

long WebRequest::responseCode() const { return state_ ? Data()->response.responseCode : 0; }

const std::string& WebRequest::error() const { return state_ ? Data()->response.error : EmptyText(); }

const std::string& WebRequest::text() const { return state_ ? Data()->response.body : EmptyText(); }

std::span<const std::uint8_t> WebRequest::bytes() const {
  const std::string& body = text();
  return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
}

const std::shared_ptr<Texture2D>& WebRequest::texture() const {
  static const std::shared_ptr<Texture2D> none;
  return state_ ? Data()->texture : none;
}

const std::vector<WebHeader>& WebRequest::responseHeaders() const {
  return state_ ? Data()->response.headers : EmptyHeaders();
}

std::string WebRequest::GetResponseHeader(std::string_view name) const {
  for (const WebHeader& header : responseHeaders()) {
    if (SameName(header.name, name)) return header.value;
  }
  return {};
}

const std::string& WebRequest::url() const { return state_ ? Data()->url : EmptyText(); }

const std::string& WebRequest::method() const { return state_ ? Data()->method : EmptyText(); }

const std::vector<WebHeader>& WebRequest::requestHeaders() const { return state_ ? Data()->headers : EmptyHeaders(); }

std::string WebRequest::Describe() const {
  if (!state_) return "<no request>";
  std::string text = method() + " " + RedactUrl(url());
  const std::vector<WebHeader>& headers = requestHeaders();
  for (std::size_t i = 0; i < headers.size(); ++i) {
    text += i == 0 ? " [" : ", ";
    text += headers[i].name + ": " + (IsSecretHeader(headers[i].name) ? "***" : headers[i].value);
  }
  if (!headers.empty()) text += "]";
  return text;
}

}  // namespace engine
