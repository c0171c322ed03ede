#include "engine/app/Reachability.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/app/Application.h"
#include "tests/testkit/EngineTest.h"

namespace {

using engine::NetworkReachability;
using engine::Reachability;

class ReachabilityTest : public crag::testing::EngineTest {
 protected:
  void TearDown() override {
    Reachability::ForceOffline(false);
    Reachability::SetOverride(std::nullopt);
    EngineTest::TearDown();
  }

  // One interface folder as the kernel lays it out.
  void AddInterface(const std::string& name, const std::string& operState, bool carrier, bool wireless = false,
                    const std::string& devType = "", const std::string& type = "1") {
    const std::filesystem::path dir = dataDir() / "net" / name;
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "operstate") << operState << "\n";
    std::ofstream(dir / "carrier") << (carrier ? "1" : "0") << "\n";
    std::ofstream(dir / "type") << type << "\n";
    std::ofstream(dir / "uevent") << "INTERFACE=" << name << "\n" << (devType.empty() ? "" : "DEVTYPE=" + devType + "\n");
    if (wireless) std::filesystem::create_directories(dir / "wireless");
  }
};

TEST(ReachabilityClassify, LinksThatAreUpDecide) {
  using I = Reachability::Interface;
  struct Case {
    const char* what;
    std::vector<I> interfaces;
    NetworkReachability expected;
  };
  const Case cases[] = {
      {"nothing", {}, NetworkReachability::NotReachable},
      {"loopback only", {I{"lo", "unknown", true, true}}, NetworkReachability::NotReachable},
      {"ethernet down", {I{"eth0", "down", false}}, NetworkReachability::NotReachable},
      {"ethernet up", {I{"eth0", "up", true}}, NetworkReachability::ViaLocalAreaNetwork},
      {"wifi up", {I{"wlan0", "up", true, false, true}}, NetworkReachability::ViaLocalAreaNetwork},
      {"tunnel with carrier", {I{"tun0", "unknown", true}}, NetworkReachability::ViaLocalAreaNetwork},
      {"tunnel without carrier", {I{"tun0", "unknown", false}}, NetworkReachability::NotReachable},
      {"modem only", {I{"wwan0", "up", true, false, false, true}}, NetworkReachability::ViaCarrierDataNetwork},
      {"modem and wifi", {I{"wwan0", "up", true, false, false, true}, I{"wlan0", "up", true, false, true}},
       NetworkReachability::ViaLocalAreaNetwork},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Reachability::Classify(c.interfaces), c.expected) << c.what;
  }
}

TEST_F(ReachabilityTest, ProbeReadsTheKernelsInterfaceFolders) {
  AddInterface("lo", "unknown", true, false, "", "772");
  AddInterface("wwan0", "up", true, false, "wwan");
  EXPECT_EQ(Reachability::ProbeSystem(dataDir() / "net"), NetworkReachability::ViaCarrierDataNetwork);
  AddInterface("wlp2s0", "up", true, true);
  EXPECT_EQ(Reachability::ProbeSystem(dataDir() / "net"), NetworkReachability::ViaLocalAreaNetwork);
  EXPECT_EQ(Reachability::ProbeSystem(dataDir() / "no-such-folder"), NetworkReachability::NotReachable);
}

TEST_F(ReachabilityTest, OfflineFlagWinsOverTestOverrideAndSystem) {
  Reachability::SetOverride(NetworkReachability::ViaCarrierDataNetwork);
  EXPECT_EQ(engine::Application::internetReachability(), NetworkReachability::ViaCarrierDataNetwork);
  Reachability::ForceOffline(true);
  EXPECT_EQ(engine::Application::internetReachability(), NetworkReachability::NotReachable);
  Reachability::ForceOffline(false);
  Reachability::SetOverride(NetworkReachability::ViaLocalAreaNetwork);
  EXPECT_EQ(engine::Application::internetReachability(), NetworkReachability::ViaLocalAreaNetwork);
}

}  // namespace
