#pragma once
// The stand-in for the phone's Java VM: a registry of fake Java classes that JavaObject and JavaClass calls reach.
// It comes with the classes the game calls: the player activity (static "currentActivity", whose
// "getApplicationContext" gives a context), the advertising-id client ("getAdvertisingIdInfo"(activity) ->
// info with "getId" and "isLimitAdTrackingEnabled"), android.os.Build (MANUFACTURER, MODEL from SystemInfo) and
// the maker's background job scheduler for analytics events (EventSyncJobScheduler).
// Tests and later stand-ins add or remove classes; failNext makes the next call throw. Every call is recorded as
// "Class.member". Main thread only.
//
// The advertising id starts from $CRAG_ADVERTISING_ID (a developer's local setting; empty when unset).

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/sdk/EventSyncJobScheduler.h"
#include "engine/sdk/JavaObject.h"
#include "engine/sdk/SdkTestControls.h"

namespace engine {

class World;

class JavaBridge final : public WorldSystem {
 public:
  static constexpr std::string_view kPlayerClass = "com.norvane.crag.GameActivity";
  static constexpr std::string_view kAdvertisingIdClient = "com.google.android.gms.ads.identifier.AdvertisingIdClient";
  static constexpr std::string_view kBuildClass = "android.os.Build";

  using Method = std::function<JavaValue(const JavaObject& self, std::span<const JavaValue> args)>;
  using StaticMethod = std::function<JavaValue(std::span<const JavaValue> args)>;
  using Constructor = std::function<std::shared_ptr<void>(std::span<const JavaValue> args)>;

  struct ClassDef {
    Constructor constructor;  // none: `new` throws
    std::map<std::string, Method, std::less<>> methods;
    std::map<std::string, StaticMethod, std::less<>> staticMethods;
    std::map<std::string, std::function<JavaValue()>, std::less<>> staticFields;
  };

  explicit JavaBridge(World& world);
  [[nodiscard]] static JavaBridge& Current();

  void RegisterClass(std::string name, ClassDef definition);
  void UnregisterClass(std::string_view name);
  [[nodiscard]] bool HasClass(std::string_view name) const;

  void SetAdvertisingId(std::string id) { advertisingId_ = std::move(id); }
  [[nodiscard]] const std::string& advertisingId() const { return advertisingId_; }

  [[nodiscard]] SdkTestControls& testControls() { return controls_; }
  [[nodiscard]] EventSyncJobScheduler& eventSyncJobs() { return eventSyncJobs_; }
  [[nodiscard]] const std::vector<std::string>& CallLog() const { return callLog_; }

  // A new object of a registered class, without calling its constructor (for fake methods that return objects).
  [[nodiscard]] JavaValue MakeObject(std::string className, std::shared_ptr<void> native = nullptr) const;

  // ---- internal: JavaObject and JavaClass ----
  JavaValue Invoke(const JavaObject& self, std::string_view method, std::span<const JavaValue> args);
  JavaValue InvokeStatic(std::string_view className, std::string_view method, std::span<const JavaValue> args);
  JavaValue GetStatic(std::string_view className, std::string_view field);
  std::shared_ptr<JavaInstance> Construct(std::string_view className, std::span<const JavaValue> args);
  void Require(std::string_view className) const;

 private:
  [[nodiscard]] const ClassDef& Find(std::string_view className) const;
  void Record(std::string_view className, std::string_view member);
  void RegisterDefaults();

  std::map<std::string, ClassDef, std::less<>> classes_;
  std::string advertisingId_;
  SdkTestControls controls_;
  std::vector<std::string> callLog_;
  EventSyncJobScheduler eventSyncJobs_;
};

}  // namespace engine
