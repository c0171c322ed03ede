/*
 * Looks up fake Java classes by name and runs the C++ functions registered for their members.
 * JavaObject and JavaClass arrive through the detail functions, which go to the current world's
 * bridge. Invoke, InvokeStatic, GetStatic and Construct share one order: find the class, record
 * the call, find the member, run it. The constructor registers the default classes and then the
 * event job scheduler's class; their functions capture the bridge or the scheduler by pointer.
 */
#include "engine/sdk/JavaBridge.h"

#include <cstdlib>

#include "engine/app/SystemInfo.h"
#include "engine/core/World.h"

namespace engine {

namespace detail {

// These functions are the link from the templates in JavaObject.h, which know nothing of
// JavaBridge. The bridge is looked up on each call, so a handle works against whichever world is
// current then.
JavaValue InvokeJava(const JavaObject& self, std::string_view method, std::span<const JavaValue> args) {
  return JavaBridge::Current().Invoke(self, method, args);
}
JavaValue InvokeStaticJava(std::string_view className, std::string_view method, std::span<const JavaValue> args) {
  return JavaBridge::Current().InvokeStatic(className, method, args);
}
JavaValue GetStaticJava(std::string_view className, std::string_view field) {
  return JavaBridge::Current().GetStatic(className, field);
}
std::shared_ptr<JavaInstance> ConstructJava(std::string_view className, std::span<const JavaValue> args) {
  return JavaBridge::Current().Construct(className, args);
}
void RequireJavaClass(std::string_view className) { JavaBridge::Current().Require(className); }

}  // namespace detail

const std::string& JavaObject::ClassName() const {
  // The result is a reference, so a null object needs a string that outlives the call.
  static const std::string none;
  return instance_ ? instance_->className : none;
}

JavaBridge::JavaBridge(World& world) : eventSyncJobs_(world) {
  // getenv gives null for an unset variable, which must not be assigned to a std::string.
  if (const char* id = std::getenv("CRAG_ADVERTISING_ID")) advertisingId_ = id;
  RegisterDefaults();
  eventSyncJobs_.Install(*this);
}

JavaBridge& JavaBridge::Current() { return World::Current().System<JavaBridge>(); }

void JavaBridge::RegisterDefaults() {
  const std::string activityClass = "android.app.Activity";
  const std::string contextClass = "android.content.Context";
  const std::string infoClass = std::string(kAdvertisingIdClient) + "$Info";

  ClassDef context;
  RegisterClass(contextClass, context);

  ClassDef activity;
  activity.methods["getApplicationContext"] = [this, contextClass](const JavaObject&, std::span<const JavaValue>) {
    return MakeObject(contextClass);
  };
  RegisterClass(activityClass, activity);

  ClassDef player;
  // The slot is shared because std::function and ClassDef are copied: every copy then sees the
  // same activity. It is made on the first read, and later reads return that same instance.
  auto currentActivity = std::make_shared<JavaValue>();
  player.staticFields["currentActivity"] = [this, currentActivity, activityClass] {
    if (std::holds_alternative<std::monostate>(*currentActivity)) *currentActivity = MakeObject(activityClass);
    return *currentActivity;
  };
  RegisterClass(std::string(kPlayerClass), player);

  ClassDef info;
  // Reads advertisingId_ when called, so SetAdvertisingId also changes the answer of info objects
  // made earlier.
  info.methods["getId"] = [this](const JavaObject&, std::span<const JavaValue>) { return JavaValue(advertisingId_); };
  info.methods["isLimitAdTrackingEnabled"] = [](const JavaObject&, std::span<const JavaValue>) {
    return JavaValue(false);
  };
  RegisterClass(infoClass, info);

  ClassDef client;
  client.staticMethods["getAdvertisingIdInfo"] = [this, infoClass](std::span<const JavaValue> args) {
    // Only a single, non-null object is required; its class is not compared with the activity's.
    const auto* activityArg = args.size() == 1 ? std::get_if<std::shared_ptr<JavaInstance>>(&args[0]) : nullptr;
    if (!activityArg || !*activityArg) throw JavaException("getAdvertisingIdInfo needs the current activity");
    return MakeObject(infoClass);
  };
  RegisterClass(std::string(kAdvertisingIdClient), client);

  ClassDef build;
  build.staticFields["MODEL"] = [] { return JavaValue(SystemInfo::deviceModel()); };
  build.staticFields["MANUFACTURER"] = [] {
    const std::string& model = SystemInfo::deviceModel();
    // The maker is the model's first word: "Acme Phone 5" gives "Acme". Without a space, find
    // returns npos and substr keeps the whole model.
    return JavaValue(model.substr(0, model.find(' ')));
  };
  RegisterClass(std::string(kBuildClass), build);
}

// Registering a name again replaces the whole definition, members included; nothing is merged. A
// fake method must not replace or remove its own class while it runs, as that destroys the
// function being executed.
void JavaBridge::RegisterClass(std::string name, ClassDef definition) {
  classes_.insert_or_assign(std::move(name), std::move(definition));
}

void JavaBridge::UnregisterClass(std::string_view name) {
  // Erased through the iterator because std::map takes a string_view key for erase only from C++23
  // on. Objects of the class stay alive, but calls on them then throw ClassNotFoundException.
  if (auto it = classes_.find(name); it != classes_.end()) classes_.erase(it);
}

bool JavaBridge::HasClass(std::string_view name) const { return classes_.find(name) != classes_.end(); }

JavaValue JavaBridge::MakeObject(std::string className, std::shared_ptr<void> native) const {
  // The name is not checked here; an unregistered class shows up at the first call on the object.
  return std::make_shared<JavaInstance>(JavaInstance{std::move(className), std::move(native)});
}

const JavaBridge::ClassDef& JavaBridge::Find(std::string_view className) const {
  auto it = classes_.find(className);
  if (it == classes_.end()) throw JavaException("java.lang.ClassNotFoundException: " + std::string(className));
  return it->second;
}

// Neither logs nor takes failNext, so creating a JavaClass leaves both for the real call that
// follows.
void JavaBridge::Require(std::string_view className) const { static_cast<void>(Find(className)); }

void JavaBridge::Record(std::string_view className, std::string_view member) {
  // Logged before the forced failure, so a call that failNext makes throw still appears in the
  // log.
  callLog_.push_back(std::string(className) + "." + std::string(member));
  if (controls_.TakeFailNext()) throw JavaException(controls_.failureMessage);
}

JavaValue JavaBridge::Invoke(const JavaObject& self, std::string_view method, std::span<const JavaValue> args) {
  if (self.IsNull()) throw JavaException("java.lang.NullPointerException: " + std::string(method));
  // An unknown class throws before Record, so it is not logged and leaves failNext set. An unknown
  // method is found out after Record, so it is logged and uses failNext up.
  const ClassDef& def = Find(self.ClassName());
  Record(self.ClassName(), method);
  auto it = def.methods.find(method);
  if (it == def.methods.end()) {
    throw JavaException("java.lang.NoSuchMethodError: " + self.ClassName() + "." + std::string(method));
  }
  return it->second(self, args);
}

JavaValue JavaBridge::InvokeStatic(std::string_view className, std::string_view method,
                                   std::span<const JavaValue> args) {
  const ClassDef& def = Find(className);
  Record(className, method);
  auto it = def.staticMethods.find(method);
  if (it == def.staticMethods.end()) {
    throw JavaException("java.lang.NoSuchMethodError: " + std::string(className) + "." + std::string(method));
  }
  return it->second(args);
}

JavaValue JavaBridge::GetStatic(std::string_view className, std::string_view field) {
  const ClassDef& def = Find(className);
  Record(className, field);
  auto it = def.staticFields.find(field);
  if (it == def.staticFields.end()) {
    throw JavaException("java.lang.NoSuchFieldError: " + std::string(className) + "." + std::string(field));
  }
  return it->second();
}

std::shared_ptr<JavaInstance> JavaBridge::Construct(std::string_view className, std::span<const JavaValue> args) {
  const ClassDef& def = Find(className);
  Record(className, "<init>");
  if (!def.constructor) throw JavaException("java.lang.InstantiationException: " + std::string(className));
  // The constructor's result becomes the object's native pointer and may be null, as it is for the
  // event job scheduler.
  return std::make_shared<JavaInstance>(JavaInstance{std::string(className), def.constructor(args)});
}

}  // namespace engine
