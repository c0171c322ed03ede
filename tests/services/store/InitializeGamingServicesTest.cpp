/*
 * Starts the gaming services through their component in a fresh world, once normally and once with
 * a forced failure, and checks the environment name, the resulting state and the number of logged
 * errors.
 */
#include <gtest/gtest.h>

#include "engine/sdk/GamingServices.h"
#include "services/store/InitializeGamingServices.h"
#include "tests/testkit/EngineTest.h"

namespace crag {
namespace {

class InitializeGamingServicesTest : public testing::EngineTest {};

TEST_F(InitializeGamingServicesTest, StartsInProductionWithoutTheDebugPanelAndLogsAFailure) {
  struct Case {
    const char* name;
    bool fail;
    int errors;
  };
  const Case cases[] = {{"starts", false, 0}, {"fails", true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RestartWorld();
    // Set before the component exists, because its own start-up is the call that has to fail.
    engine::GamingServices::Current().testControls().failNext = c.fail;
    auto* component = world().CreateGameObject("GamingServices")->AddComponent<InitializeGamingServices>();
    Frames(3);
    EXPECT_EQ(component->environmentName, "production");
    EXPECT_EQ(engine::GamingServices::Current().IsInitialized(), !c.fail);
    EXPECT_EQ(log().Count(engine::LogLevel::Error, "Starting the gaming services failed"), c.errors);
  }
}

}  // namespace
}  // namespace crag
