#include <gtest/gtest.h>

#include <sys/stat.h>

#include <sstream>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/log/Log.h"
#include "tests/devtools/releasenotes/ReleaseNotesFixture.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/testkit/TempDir.h"
#include "tools/releasenotes/ReleaseNotesTool.h"

namespace crag {
namespace {

namespace fs = std::filesystem;

// The tool from its command line against loopback services, with every output scanned for the secrets.
class ReleaseNotesTool : public ::testing::Test {
 protected:
  void SetUp() override {
    server_.server().Get(R"(/2.0/repositories/team/repo/commits)", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"values": [{"message": "Level tool"}, {"message": "Timer demo"}]})", "application/json");
    });
    server_.server().Post(R"(/wiki/.*)", [](const httplib::Request&, httplib::Response& res) {
      res.status = 401;
      res.set_content(R"({"message": "Unauthorized"})", "application/json");
    });
    server_.Start();
  }
  void TearDown() override {
    for (const engine::LogLine& line : log_.Lines()) testing::ExpectNoSecret(line.text, "a log line");
  }

  fs::path Config() {
    const std::string base = "http://127.0.0.1:" + std::to_string(server_.port());
    engine::Json config = {{"bitbucketApiHost", base},       {"bitbucketUserName", "team"},
                           {"bitbucketRepoSlug", "repo"},      {"bitbucketAccessToken", testing::kBitbucketToken},
                           {"wikiSiteAddress", base},          {"pageId", "7"},
                           {"basicCredential", testing::kBasicCredential},
                           {"localFolder", dir_.path().string()}, {"requestTimeoutSeconds", 2}};
    const fs::path file = dir_.path() / "releasenotes.json";
    EXPECT_TRUE(engine::WriteFileAtomic(file, config.dump()));
    ::chmod(file.c_str(), 0600);
    return file;
  }
  int Run(std::vector<std::string> args) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = releasenotes::Run(args, out, err);
    out_ = out.str();
    testing::ExpectNoSecret(out_, "the tool's output");
    testing::ExpectNoSecret(err.str(), "the tool's errors");
    return code;
  }

  testing::LoopbackServer server_;
  crag::testing::TempDir dir_;
  engine::LogCapture log_;
  std::string out_;
};

TEST_F(ReleaseNotesTool, GenerateAndPublish) {
  const std::string config = Config().string();
  ASSERT_EQ(Run({"--config", config, "generate"}), 0);
  EXPECT_EQ(out_, "## Release Notes\n\n- Level tool\n- Timer demo\n");

  ASSERT_EQ(Run({"--config", config, "publish", "local"}), 0);
  const std::string written = engine::ReadFile(dir_.path() / "ReleaseNotes.md").value_or("");
  EXPECT_EQ(written, "## Release Notes\n\n- Level tool\n- Timer demo\n");
  testing::ExpectNoSecret(written, "the written notes");

  EXPECT_EQ(Run({"--config", config, "publish", "wiki"}), 1);
  EXPECT_EQ(log_.Count(engine::LogLevel::Error, "401"), 1);
}

TEST_F(ReleaseNotesTool, CommandLine) {
  EXPECT_EQ(Run({"--help"}), 0);
  for (const char* word : {"generate", "publish", "CRAG_RELEASENOTES_", "chmod 600", "loopback"}) {
    EXPECT_NE(out_.find(word), std::string::npos) << word;
  }
  EXPECT_EQ(Run({}), 2);
  EXPECT_EQ(Run({"publish", "ftp"}), 2);
}

}  // namespace
}  // namespace crag
