#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

#include <httplib.h>

#include "devtools/releasenotes/ReleaseFileToConfluence.h"
#include "engine/net/WebRequestSystem.h"
#include "tests/devtools/releasenotes/ReleaseNotesFixture.h"
#include "tests/testkit/TempDir.h"

namespace crag {
namespace {

// The wiki over https to a server whose certificate nobody vouches for: refused before any byte of the request
// (and its credential) is sent; trusted once the test's own CA is added.
class TlsPeer : public testing::ReleaseNotesTest {
 protected:
  void SetUp() override {
    cert_ = (dir_.path() / "cert.pem").string();
    key_ = (dir_.path() / "key.pem").string();
    const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                                "-addext subjectAltName=IP:127.0.0.1 -keyout " + key_ + " -out " + cert_ +
                                " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    server_ = std::make_unique<httplib::SSLServer>(cert_.c_str(), key_.c_str());
    ASSERT_TRUE(server_->is_valid());
    server_->set_keep_alive_timeout(1);
    server_->Post(R"(/wiki/.*)", [this](const httplib::Request& req, httplib::Response& res) {
      ++requests_;
      authorization_ = req.get_header_value("Authorization");
      res.set_content("{}", "application/json");
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
  }
  void TearDown() override {
    server_->stop();
    thread_.join();
    ReleaseNotesTest::TearDown();
  }
  ReleaseNotesSettings HttpsSettings() const { return Settings("https://127.0.0.1:" + std::to_string(port_)); }

  crag::testing::TempDir dir_;
  std::string cert_;
  std::string key_;
  std::unique_ptr<httplib::SSLServer> server_;
  std::thread thread_;
  int port_ = 0;
  std::atomic<int> requests_{0};
  std::string authorization_;
};

TEST_F(TlsPeer, AnUnknownCertificateIsRefusedAndATrustedOneServed) {
  testing::Outcome refused;
  ReleaseFileToConfluence::PostReleaseNotesComment(HttpsSettings(), "notes", Record(refused));
  ASSERT_TRUE(WaitFor(refused));
  EXPECT_FALSE(refused.success);
  EXPECT_EQ(requests_.load(), 0);

  world().System<engine::WebRequestSystem>().settings().caBundlePath = cert_;
  testing::Outcome trusted;
  ReleaseFileToConfluence::PostReleaseNotesComment(HttpsSettings(), "notes", Record(trusted));
  ASSERT_TRUE(WaitFor(trusted));
  EXPECT_TRUE(trusted.success) << trusted.message;
  EXPECT_EQ(requests_.load(), 1);
  EXPECT_EQ(authorization_, "Basic " + testing::kBasicCredential);
}

}  // namespace
}  // namespace crag
