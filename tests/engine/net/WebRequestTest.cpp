/*
 * Tests WebRequest end to end against an HTTP server on the loopback interface. The fixture
 * registers one route per kind of reply, and a test builds a request, sends it and pumps the world
 * until the request reports that it is done. The pumping matters because completions are delivered
 * on the main thread while the world runs, not inside the send call. Tests then read the result,
 * code, body and error from the request, whose copies share one state. Cases that need a request
 * caught in mid-flight use the stalling route and release the server themselves.
 */
#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <optional>
#include <thread>

#include "engine/app/Reachability.h"
#include "engine/core/Behaviour.h"
#include "engine/net/WebRequestSystem.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/engine/net/NetTestSupport.h"
#include "tests/engine/net/RawHttpCapture.h"
#include "tests/testkit/EngineTest.h"

namespace {

using engine::FormField;
using engine::WebRequest;
using engine::WebRequestResult;

class WebRequestTest : public crag::testing::EngineTest {
 protected:
  // Routes are registered before the server starts, so no request can arrive while the table is
  // still being filled.
  void SetUp() override {
    auto& s = server_.server();
    s.Get("/text", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such page", "text/plain");
    });
    s.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("boom", "text/plain");
    });
    // Holds the reply back, which keeps a request in flight for the timeout, abort and
    // world-restart tests. The abort and restart tests let it go with Release() once they have
    // checked the request's state.
    s.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
      server_.Stall();
      res.set_content("late", "text/plain");
    });
    s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(5000, 'x'), "application/octet-stream");
    });
    // Starts as a plain http fetch and then points at a file URL, so the scheme rule has to hold
    // for redirect targets as well as for the first address.
    s.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
      res.status = 302;
      res.set_header("Location", "file:///etc/hostname");
    });
    s.Get("/image.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(Png(), "image/png");
    });
    // Joins the content type and the body with a bar, so one string comparison in the test checks
    // both.
    s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
    });
    // The handler runs on a server thread while the test reads the count from the main thread,
    // hence the atomic.
    s.Get("/count", [this](const httplib::Request&, httplib::Response& res) {
      ++countHits_;
      res.set_content("x", "text/plain");
    });
    server_.Start();
  }

  // A 2x2 PNG: red top-left, green top-right, blue bottom-left, white bottom-right.
  static std::string Png() {
    const std::array<unsigned char, 16> pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    std::string out;
    // The last argument is the row stride: 2 pixels of 4 bytes make 8. The writer hands its output
    // to the callback, which appends, so the PNG is complete however many pieces it comes in.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) { static_cast<std::string*>(context)->append(static_cast<char*>(data), size); },
        &out, 2, 2, 4, pixels.data(), 8);
    return out;
  }

  // Takes the request by value, yet a caller may ignore the returned copy and read its own
  // variable, because copies refer to the same request. If the request does not finish in time the
  // expectation fails but the test goes on, with an unfinished request in hand.
  WebRequest SendAndWait(WebRequest request) {
    request.SendWebRequest();
    EXPECT_TRUE(crag::testing::PumpUntil(world(), [&] { return request.isDone(); }));
    return request;
  }

  std::atomic<int> countHits_{0};  // before the server, which may still be calling a handler as it stops
  crag::testing::LoopbackServer server_;
};

// One row of the status table: the route to fetch and what the request must report for it.
struct Outcome {
  const char* path;
  WebRequestResult result;
  long code;
  const char* body;
};

TEST_F(WebRequestTest, StatusCodesMapToResultKinds) {
  const Outcome cases[] = {
      {"/text", WebRequestResult::Success, 200, "hello"},
      {"/missing", WebRequestResult::ProtocolError, 404, "no such page"},
      {"/broken", WebRequestResult::ProtocolError, 500, "boom"},
  };
  for (const Outcome& c : cases) {
    SCOPED_TRACE(c.path);
    WebRequest request = SendAndWait(WebRequest::Get(server_.Url(c.path)));
    EXPECT_EQ(request.result(), c.result);
    EXPECT_EQ(request.responseCode(), c.code);
    EXPECT_EQ(request.text(), c.body);
    // Protocol errors still carry the server's body, checked above. What sets them apart is the
    // error text, which must be empty on success and must contain the status code, such as 404,
    // otherwise.
    if (c.result == WebRequestResult::Success) {
      EXPECT_TRUE(request.error().empty());
      // The server sends the name as Content-Type, so the lower-case lookup also shows that case
      // is ignored.
      EXPECT_EQ(request.GetResponseHeader("content-type"), "text/plain");
    } else {
      EXPECT_NE(request.error().find(std::to_string(c.code)), std::string::npos) << request.error();
    }
  }
}

TEST_F(WebRequestTest, RefusedPortIsAConnectionError) {
  const int port = crag::testing::ClosedLoopbackPort();

  WebRequest request = SendAndWait(WebRequest::Get("http://127.0.0.1:" + std::to_string(port) + "/"));
  EXPECT_EQ(request.result(), WebRequestResult::ConnectionError);
  // No HTTP reply ever came, so there is no status to report and the code stays 0.
  EXPECT_EQ(request.responseCode(), 0);
  EXPECT_FALSE(request.error().empty());
}

TEST_F(WebRequestTest, StalledServerEndsAtTheTimeOut) {
  WebRequest request = WebRequest::Get(server_.Url("/stall"));
  request.SetTimeout(0.3f);
  // The returned copy is dropped on purpose: the outcome is visible through request itself.
  SendAndWait(request);
  EXPECT_EQ(request.result(), WebRequestResult::ConnectionError);
  // A timeout shares its result kind with other connection failures; the message is what tells it
  // apart.
  EXPECT_EQ(request.error(), "Request timeout");
}

TEST_F(WebRequestTest, SettingsTimeOutAppliesWhenTheRequestSetsNone) {
  // Set before the request is sent, and the request gets no SetTimeout call, so the system's value
  // is the one in force.
  world().System<engine::WebRequestSystem>().settings().timeoutSeconds = 0.3f;
  WebRequest request = SendAndWait(WebRequest::Get(server_.Url("/stall")));
  EXPECT_EQ(request.error(), "Request timeout");
}

TEST_F(WebRequestTest, OversizedBodyIsCutWithAnError) {
  WebRequest request = WebRequest::Get(server_.Url("/big"));
  request.SetMaxResponseBytes(1000);
  SendAndWait(request);
  EXPECT_EQ(request.result(), WebRequestResult::DataProcessingError);
  // The route sends 5000 bytes; the 1000 within the limit are kept and stay readable even though
  // the request counts as failed.
  EXPECT_EQ(request.text().size(), 1000u);
  EXPECT_NE(request.error().find("1000"), std::string::npos) << request.error();
}

TEST_F(WebRequestTest, HeadersArriveInTheOrderSet) {
  // The raw bytes are needed here because httplib keeps parsed headers in a map, which loses the
  // order they were sent in.
  crag::testing::RawHttpCapture capture;
  WebRequest request = WebRequest::Get(capture.Url("/h"));
  ASSERT_TRUE(request.SetRequestHeader("X-Zulu", "1"));
  ASSERT_TRUE(request.SetRequestHeader("Authorization", "Bearer abc"));
  ASSERT_TRUE(request.SetRequestHeader("X-Alpha", "2"));
  ASSERT_TRUE(request.SetRequestHeader("x-zulu", "3"));  // replaces in place
  SendAndWait(request);
  ASSERT_EQ(request.result(), WebRequestResult::Success);

  const std::string raw = capture.request();
  // Replacing a header may keep the old spelling of its name or take the new one; either is
  // accepted, as header names ignore case.
  const std::size_t zulu = raw.find("x-zulu: 3\r\n") != std::string::npos ? raw.find("x-zulu: 3\r\n") : raw.find("X-Zulu: 3\r\n");
  const std::size_t auth = raw.find("Authorization: Bearer abc\r\n");
  const std::size_t alpha = raw.find("X-Alpha: 2\r\n");
  ASSERT_NE(zulu, std::string::npos) << raw;
  ASSERT_NE(auth, std::string::npos) << raw;
  ASSERT_NE(alpha, std::string::npos) << raw;
  // The replaced header must still come before Authorization. Had it been removed and added again,
  // it would follow X-Alpha.
  EXPECT_LT(zulu, auth);
  EXPECT_LT(auth, alpha);
  EXPECT_EQ(raw.find("X-Zulu: 1"), std::string::npos) << raw;
}

TEST_F(WebRequestTest, HeaderThatWouldSmuggleAnotherLineIsRefused) {
  WebRequest request = WebRequest::Get(server_.Url("/text"));
  // The line break in the value would end the header and begin a second one, and a space is not
  // allowed in a header name. Each refusal returns false, leaves the header list untouched and
  // logs one warning, hence the count of 2 below.
  EXPECT_FALSE(request.SetRequestHeader("X-Note", "a\r\nX-Evil: 1"));
  EXPECT_FALSE(request.SetRequestHeader("Bad Name", "v"));
  EXPECT_TRUE(request.requestHeaders().empty());
  EXPECT_EQ(log().Count(engine::LogLevel::Warning), 2);
}

TEST_F(WebRequestTest, DescriptionForLogsHidesSecrets) {
  WebRequest request = WebRequest::Post("https://bob:pw@api.example.com/v1?token=abc&page=1", "secret body",
                                        "application/json");
  request.SetRequestHeader("Authorization", "Bearer abc");
  request.SetRequestHeader("X-Api-Key", "k");
  request.SetRequestHeader("Accept", "*/*");
  // The request is never sent; only its description matters. The user info and the token value are
  // masked while page=1 stays readable, Content-Type comes first because Post sets it on creation,
  // and the body is left out altogether.
  EXPECT_EQ(request.Describe(),
            "POST https://***@api.example.com/v1?token=***&page=1 [Content-Type: application/json, Authorization: ***, "
            "X-Api-Key: ***, Accept: */*]");
}

TEST_F(WebRequestTest, PostBodiesArriveExactly) {
  const FormField fields[] = {{"name", "a b&c"}, {"emoji", "\xC3\xA9="}};
  WebRequest form = SendAndWait(WebRequest::PostForm(server_.Url("/echo"), fields));
  // In form encoding a space becomes + and reserved or non-ASCII bytes become %XX, so the & and =
  // inside values cannot be taken for separators. The two bytes C3 A9 are escaped one by one.
  EXPECT_EQ(form.text(), "application/x-www-form-urlencoded|name=a+b%26c&emoji=%C3%A9%3D");

  // The explicit length keeps the embedded zero byte: 7 bytes of JSON, the zero and 4 bytes of
  // tail make 12. Without it the string would end at the zero.
  const std::string raw("{\"k\":1}\0tail", 12);
  WebRequest body = SendAndWait(WebRequest::Post(server_.Url("/echo"), raw, "application/json"));
  EXPECT_EQ(body.text(), "application/json|" + raw);
}

TEST_F(WebRequestTest, CompletionRunsOnTheMainThreadAtTheDispatchPoint) {
  const std::thread::id mainThread = std::this_thread::get_id();
  std::optional<std::thread::id> calledOn;
  int calls = 0;
  // True only until SendWebRequest returns. The callback copies it, so a callback run from within
  // the send call would be caught.
  bool insideSend = true;
  bool calledInsideSend = false;
  WebRequest request = WebRequest::Get(server_.Url("/text"));
  request.SendWebRequest([&](const WebRequest& done) {
    ++calls;
    calledOn = std::this_thread::get_id();
    calledInsideSend = insideSend;
    EXPECT_TRUE(done.isDone());
    EXPECT_EQ(done.text(), "hello");
  });
  insideSend = false;
  ASSERT_TRUE(crag::testing::PumpUntil(world(), [&] { return calls > 0; }));
  // The condition is never met, so this pumps until its time runs out and gives a wrongly repeated
  // callback the chance to show up in calls.
  crag::testing::PumpUntil(world(), [] { return false; }, 0.05);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(calledOn, mainThread);
  EXPECT_FALSE(calledInsideSend);
}

// Fetches its url in a routine started from Start, so url has to be set before the object first
// becomes active.
class Fetcher : public engine::Behaviour {
 public:
  std::string url;
  std::string received;
  bool finished = false;
  void Start() override { StartRoutine(Fetch()); }
  engine::Routine Fetch() {
    WebRequest request = WebRequest::Get(url);
    co_await request.SendWebRequest();
    // The request is a local of the routine and goes away with it, so the text is copied to a
    // member that the test can read afterwards.
    received = request.text();
    finished = true;
  }
};

TEST_F(WebRequestTest, RoutineAwaitsARequest) {
  auto* go = world().CreateGameObject("fetcher");
  // Inactive while the component is added, so that Start does not run before url has been filled
  // in.
  go->SetActive(false);
  auto* fetcher = go->AddComponent<Fetcher>();
  fetcher->url = server_.Url("/text");
  go->SetActive(true);
  ASSERT_TRUE(crag::testing::PumpUntil(world(), [&] { return fetcher->finished; }));
  EXPECT_EQ(fetcher->received, "hello");
}

TEST_F(WebRequestTest, OnlyHttpAndHttpsAreFetched) {
  const char* urls[] = {"file:///etc/hostname", "ftp://127.0.0.1/x", "not a url", "gopher://127.0.0.1/"};
  for (const char* url : urls) {
    SCOPED_TRACE(url);
    WebRequest request = SendAndWait(WebRequest::Get(url));
    EXPECT_EQ(request.result(), WebRequestResult::ConnectionError);
    EXPECT_TRUE(request.text().empty());
  }
  // The first address is allowed here, so the failure has to come from refusing to follow the
  // redirect to a file.
  WebRequest redirected = SendAndWait(WebRequest::Get(server_.Url("/to-file")));
  EXPECT_EQ(redirected.result(), WebRequestResult::ConnectionError) << redirected.error();
  EXPECT_TRUE(redirected.text().empty());
}

TEST_F(WebRequestTest, AbortEndsAtOnceWithoutTheCallback) {
  bool called = false;
  WebRequest request = WebRequest::Get(server_.Url("/stall"));
  request.SendWebRequest([&](const WebRequest&) { called = true; });
  Frames(2);
  request.Abort();
  // Checked without pumping in between: Abort itself finishes the request.
  EXPECT_TRUE(request.isDone());
  EXPECT_EQ(request.result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(request.error(), "Request aborted");
  // Lets the late reply go out, then pumps on, so a callback wrongly fired by that reply would be
  // noticed.
  server_.Release();
  crag::testing::PumpUntil(world(), [] { return false; }, 0.2);
  EXPECT_FALSE(called);
  EXPECT_EQ(world().System<engine::WebRequestSystem>().InFlightCount(), 0u);
}

TEST_F(WebRequestTest, EndingTheWorldDropsCallbacksAndStopsTheWorker) {
  bool called = false;
  WebRequest request = WebRequest::Get(server_.Url("/stall"));
  request.SendWebRequest([&](const WebRequest&) { called = true; });
  Frames(2);
  // Makes sure there is a running worker to stop; otherwise the restart would prove nothing.
  ASSERT_TRUE(world().System<engine::WebRequestSystem>().WorkerRunning());
  RestartWorld();  // joins the worker while the server still holds the request
  // The handle outlives the world that sent it and must still report how the request ended.
  EXPECT_TRUE(request.isDone());
  EXPECT_EQ(request.error(), "Request aborted");
  server_.Release();
  Frames(5);
  EXPECT_FALSE(called);
}

TEST_F(WebRequestTest, TextureDownloadDecodesTheImage) {
  WebRequest request = SendAndWait(WebRequest::GetTexture(server_.Url("/image.png")));
  ASSERT_EQ(request.result(), WebRequestResult::Success) << request.error();
  ASSERT_NE(request.texture(), nullptr);
  EXPECT_EQ(request.texture()->width(), 2);
  EXPECT_EQ(request.texture()->height(), 2);
  // Row 0 is the bottom row: blue then white; the top row is red then green.
  const std::vector<engine::Color32> pixels = request.texture()->GetPixels32();
  // With rows counted from the bottom and a width of 2, index 0 is bottom left (blue) and index 2
  // is top left (red). White also has full blue and full red, so a zero channel is checked too, to
  // tell them apart.
  EXPECT_EQ(pixels[0].b, 255);
  EXPECT_EQ(pixels[0].r, 0);
  EXPECT_EQ(pixels[2].r, 255);
  EXPECT_EQ(pixels[2].g, 0);

  WebRequest notImage = SendAndWait(WebRequest::GetTexture(server_.Url("/text")));
  // The download itself works, but "hello" is not an image, so the failure is one of processing
  // and there is no texture.
  EXPECT_EQ(notImage.result(), WebRequestResult::DataProcessingError);
  EXPECT_EQ(notImage.texture(), nullptr);
}

TEST_F(WebRequestTest, OfflineDeviceSendsNothing) {
  engine::Reachability::ForceOffline(true);
  WebRequest request = SendAndWait(WebRequest::Get(server_.Url("/count")));
  // The switch is static and would outlast this test. It is also turned back before the last
  // fetch, which shows that the route does count as reachable once online.
  engine::Reachability::ForceOffline(false);
  EXPECT_EQ(request.result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(request.error(), "The device is offline");
  EXPECT_EQ(countHits_.load(), 0);
  EXPECT_EQ(SendAndWait(WebRequest::Get(server_.Url("/count"))).result(), WebRequestResult::Success);
}

}  // namespace
