/*
 * Checks the facts read from the running machine against wide bounds, and the order in which set
 * values win. An override hides the graphics device set earlier, which shows again once the
 * override is cleared. Both are static state shared by the whole process, so the second test sets
 * them back before it ends.
 */
#include "engine/app/SystemInfo.h"

#include <gtest/gtest.h>

namespace {

using engine::SystemInfo;

TEST(SystemInfo, ReportsThisMachine) {
  const engine::SystemInfoFacts facts = SystemInfo::ReadSystem();
  EXPECT_GE(facts.processorCount, 1);
  EXPECT_GE(facts.processorFrequency, 0);
  EXPECT_GT(facts.systemMemorySize, 16);  // MB, not bytes or GB
  // The limit is 67,108,864 MB, or 64 TB. A reading in bytes would pass it on a machine with more
  // than 64 MB.
  EXPECT_LT(facts.systemMemorySize, 64 * 1024 * 1024);
  EXPECT_FALSE(facts.deviceModel.empty());
  EXPECT_NE(facts.operatingSystem.find("Linux"), std::string::npos) << facts.operatingSystem;
}

TEST(SystemInfo, OverrideAndGraphicsDeviceReplaceTheFacts) {
  SystemInfo::SetGraphicsDevice("llvmpipe (LLVM 15.0.6, 256 bits)", 2048);
  EXPECT_EQ(SystemInfo::graphicsDeviceName(), "llvmpipe (LLVM 15.0.6, 256 bits)");
  EXPECT_EQ(SystemInfo::graphicsMemorySize(), 2048);

  engine::SystemInfoFacts phone;
  phone.processorCount = 8;
  phone.processorFrequency = 2200;
  phone.systemMemorySize = 3800;
  phone.graphicsMemorySize = 1024;
  phone.deviceModel = "OPPO CPH2015";
  SystemInfo::Override(phone);
  EXPECT_EQ(SystemInfo::processorCount(), 8);
  EXPECT_EQ(SystemInfo::processorFrequency(), 2200);
  EXPECT_EQ(SystemInfo::deviceModel(), "OPPO CPH2015");
  SystemInfo::ClearOverride();
  EXPECT_EQ(SystemInfo::graphicsMemorySize(), 2048);
  SystemInfo::SetGraphicsDevice("Null Device", 0);
}

}  // namespace
