#include "engine/app/Url.h"

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "tests/testkit/EngineTest.h"

namespace {

TEST(Url, ParsesTheParts) {
  const auto url = engine::Url::Parse("HTTPS://user:pw@Example.COM:8443/a/b?x=1#frag");
  ASSERT_TRUE(url);
  EXPECT_EQ(url->scheme, "https");
  EXPECT_EQ(url->userInfo, "user:pw");
  EXPECT_EQ(url->host, "example.com");
  EXPECT_EQ(url->port, "8443");
  EXPECT_EQ(url->path, "/a/b?x=1#frag");
  const auto v6 = engine::Url::Parse("http://[::1]:80/");
  ASSERT_TRUE(v6);
  EXPECT_EQ(v6->host, "[::1]");
  EXPECT_EQ(v6->port, "80");
}

TEST(Url, RejectsWhatIsNotAUrl) {
  const char* bad[] = {"", "example.com", "://x", "http://", "http://host:port/", "http://a b/", "http://x/\n",
                       "1http://x/", "http://[::1/"};
  for (const char* text : bad) EXPECT_FALSE(engine::Url::Parse(text)) << text;
}

TEST(Url, RedactionHidesCredentialsAndSecretQueryValues) {
  struct Case {
    const char* url;
    const char* redacted;
  };
  const Case cases[] = {
      {"https://api.example.com/v1/items?page=2", "https://api.example.com/v1/items?page=2"},
      {"https://bob:hunter2@host/x", "https://***@host/x"},
      {"https://host/x?access_token=abc&page=2&api_key=k&Signature=s",
       "https://host/x?access_token=***&page=2&api_key=***&Signature=***"},
      {"http://host:81/?q=1#token=abc", "http://host:81/?q=1#***"},
      {"nonsense", "<invalid url>"},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::RedactUrl(c.url), c.redacted) << c.url;
}

class OpenUrlTest : public crag::testing::EngineTest {
 protected:
  void SetUp() override {
    previous_ = engine::Application::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    engine::Application::SetUrlOpener(std::move(previous_));
    engine::Application::SetHeadless(false);
    EngineTest::TearDown();
  }
  std::vector<std::string> opened;
  engine::Application::UrlOpener previous_;
};

TEST_F(OpenUrlTest, OnlyHttpAndHttpsLinksReachTheBrowser) {
  struct Case {
    const char* url;
    bool opens;
  };
  const Case cases[] = {
      {"https://play.example.com/store?id=com.x", true},
      {"http://example.com", true},
      {"HTTPS://EXAMPLE.COM/", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"intent://scan/#Intent;scheme=zxing;end", false},
      {"market://details?id=x", false},
      {"https://example.com/ --new-window", false},
      {"", false},
  };
  for (const Case& c : cases) {
    opened.clear();
    log().Clear();
    EXPECT_EQ(engine::Application::OpenURL(c.url), c.opens) << c.url;
    EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.url;
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), c.opens ? 0 : 1) << c.url;
  }
}

TEST_F(OpenUrlTest, HeadlessRunsStartNoBrowser) {
  engine::Application::SetUrlOpener({});  // the system opener
  engine::Application::SetHeadless(true);
  EXPECT_FALSE(engine::Application::OpenURL("https://example.com/"));
  EXPECT_EQ(log().Count(engine::LogLevel::Info, "headless"), 1);
}

}  // namespace
