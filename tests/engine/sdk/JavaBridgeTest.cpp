/*
 * Checks a bridge that answers Java-style class, field and method calls from C++ class definitions
 * held by the world. Calls go through JavaClass for statics and JavaObject for instances, and a
 * call that cannot be answered throws JavaException. Most tests use a helper that reads the
 * advertising id in three dependent steps, so a failure at any step shows as an empty id. Tests
 * can also register classes of their own, whose methods receive their arguments as a span of
 * variant values.
 */
#include "engine/sdk/JavaBridge.h"

#include <gtest/gtest.h>

#include "engine/app/SystemInfo.h"
#include "tests/testkit/EngineTest.h"

namespace {

using engine::JavaBridge;
using engine::JavaClass;
using engine::JavaException;
using engine::JavaObject;

class JavaBridgeTest : public crag::testing::EngineTest {
 protected:
  JavaBridge& bridge() { return world().System<JavaBridge>(); }

  // The game's advertising-id read: the player's activity, the client's static call, then getId.
  static std::string AdvertisingId() {
    // One try covers the whole chain, as each step needs the object from the one before. The
    // caller cannot tell a failure from an id that is empty.
    try {
      JavaObject activity = JavaClass(JavaBridge::kPlayerClass).GetStatic<JavaObject>("currentActivity");
      JavaObject info =
          JavaClass(JavaBridge::kAdvertisingIdClient).CallStatic<JavaObject>("getAdvertisingIdInfo", activity);
      return info.Call<std::string>("getId");
    } catch (const JavaException&) {
      return {};
    }
  }
};

TEST_F(JavaBridgeTest, AdvertisingIdComesThroughTheActivityChain) {
  bridge().SetAdvertisingId("38400000-8cf0-11bd-b23e-10b96e40000d");
  EXPECT_EQ(AdvertisingId(), "38400000-8cf0-11bd-b23e-10b96e40000d");
  JavaObject activity = JavaClass(JavaBridge::kPlayerClass).GetStatic<JavaObject>("currentActivity");
  EXPECT_EQ(activity.Call<JavaObject>("getApplicationContext").ClassName(), "android.content.Context");
  // Reading a static field is logged like a call, and the front entry is the first step of the
  // chain.
  EXPECT_EQ(bridge().CallLog().front(), std::string(JavaBridge::kPlayerClass) + ".currentActivity");
}

TEST_F(JavaBridgeTest, FailuresThrowAsTheJavaSideWould) {
  bridge().SetAdvertisingId("id");
  bridge().testControls().failNext = true;
  // The single failure stops the chain and is then used up, so the next read runs through.
  EXPECT_EQ(AdvertisingId(), "");
  EXPECT_EQ(AdvertisingId(), "id");  // one-shot

  // Four separate causes follow: a null activity, an unknown class, an unknown method, and a field
  // that holds an object but is read as a string.
  EXPECT_THROW(JavaClass(JavaBridge::kAdvertisingIdClient).CallStatic<JavaObject>("getAdvertisingIdInfo", JavaObject()),
               JavaException);
  EXPECT_THROW(JavaObject("com.norvane.missing.NoSuchClass"), JavaException);
  EXPECT_THROW(JavaClass(JavaBridge::kPlayerClass).CallStatic("noSuchMethod"), JavaException);
  EXPECT_THROW(static_cast<void>(JavaClass(JavaBridge::kPlayerClass).GetStatic<std::string>("currentActivity")),
               JavaException);

  bridge().UnregisterClass(JavaBridge::kAdvertisingIdClient);
  // The id is still set and the activity still reachable; the missing client class alone breaks
  // the chain.
  EXPECT_EQ(AdvertisingId(), "");
}

TEST_F(JavaBridgeTest, LaterStandInsRegisterTheirOwnClasses) {
  std::vector<std::string> scheduled;
  JavaBridge::ClassDef scheduler;
  // A null instance is allowed: the object can still be made and called, because the method below
  // keeps its data in the test's own vector.
  scheduler.constructor = [](std::span<const engine::JavaValue>) { return std::shared_ptr<void>(); };
  scheduler.methods["scheduleEventSyncJob"] = [&](const JavaObject&, std::span<const engine::JavaValue> args) {
    // The index counts all arguments, so the context is 0 and is not read. std::get throws if the
    // caller passed another type, so the call has to give an int and a std::string.
    scheduled.push_back(std::to_string(std::get<std::int32_t>(args[1])) + ":" + std::get<std::string>(args[2]));
    return engine::JavaValue();
  };
  bridge().RegisterClass("com.example.Scheduler", scheduler);
  JavaObject job("com.example.Scheduler");
  JavaObject context = JavaClass(JavaBridge::kPlayerClass)
                           .GetStatic<JavaObject>("currentActivity")
                           .Call<JavaObject>("getApplicationContext");
  job.Call("scheduleEventSyncJob", context, 10, std::string("[]"));
  EXPECT_EQ(scheduled, (std::vector<std::string>{"10:[]"}));
}

TEST_F(JavaBridgeTest, BuildFieldsFollowTheDeviceModel) {
  engine::SystemInfoFacts facts;
  facts.deviceModel = "Xiaomi Redmi Note 8";
  engine::SystemInfo::Override(facts);
  EXPECT_EQ(JavaClass(JavaBridge::kBuildClass).GetStatic<std::string>("MODEL"), "Xiaomi Redmi Note 8");
  // The manufacturer comes from the device model as well: here it is the first word, while MODEL
  // keeps the whole text.
  EXPECT_EQ(JavaClass(JavaBridge::kBuildClass).GetStatic<std::string>("MANUFACTURER"), "Xiaomi");
  // The override outlives the world, so it has to be cleared for later tests. The checks above are
  // EXPECT and not ASSERT, so a mismatch still gets here.
  engine::SystemInfo::ClearOverride();
}

}  // namespace
