/*
 * Wraps Java objects and classes in C++ handles whose calls convert arguments to JavaValue, cross
 * to the bridge through the detail functions and convert the result back. ToJava picks the variant
 * alternative from the argument's C++ type at compile time; FromJava checks at run time that the
 * returned alternative fits the type the caller asked for. JavaClass uses the same two conversions
 * for static members.
 */
#pragma once
// The Java bridge's object and class handles, over the local stand-in VM (JavaBridge). Calls are synchronous and
// throw JavaException where the phone would throw a Java exception (unknown class or method, wrong arguments, a
// failing call), so callers keep the try/catch the phone needs.
//
//   JavaObject activity = JavaClass(JavaBridge::kPlayerClass).GetStatic<JavaObject>("currentActivity");
//   std::string id = JavaClass(JavaBridge::kAdvertisingIdClient)
//                        .CallStatic<JavaObject>("getAdvertisingIdInfo", activity).Call<std::string>("getId");

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class JavaException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Copies of a JavaObject share one instance, so it lives as long as the last handle or JavaValue
// holding it.
struct JavaInstance {
  std::string className;
  std::shared_ptr<void> native;  // what a fake class keeps per object
};

class JavaObject;
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string,
                               std::shared_ptr<JavaInstance>>;

namespace detail {
// Declared here and defined beside JavaBridge, whose header includes this one; including it back
// would make a cycle.
JavaValue InvokeJava(const JavaObject& self, std::string_view method, std::span<const JavaValue> args);
JavaValue InvokeStaticJava(std::string_view className, std::string_view method, std::span<const JavaValue> args);
JavaValue GetStaticJava(std::string_view className, std::string_view field);
std::shared_ptr<JavaInstance> ConstructJava(std::string_view className, std::span<const JavaValue> args);
void RequireJavaClass(std::string_view className);
}  // namespace detail

class JavaObject {
 public:
  JavaObject() = default;  // null
  // `new className(args...)`.
  template <class... Args>
  explicit JavaObject(std::string_view className, Args&&... args) {
    const std::vector<JavaValue> list = {ToJava(std::forward<Args>(args))...};
    instance_ = detail::ConstructJava(className, list);
  }
  explicit JavaObject(std::shared_ptr<JavaInstance> instance) : instance_(std::move(instance)) {}

  // A null handle can be copied and passed as an argument; a Call on it throws from the bridge.
  [[nodiscard]] bool IsNull() const { return instance_ == nullptr; }
  [[nodiscard]] const std::string& ClassName() const;
  [[nodiscard]] const std::shared_ptr<JavaInstance>& instance() const { return instance_; }

  template <class R = void, class... Args>
  R Call(std::string_view method, Args&&... args) const {
    const std::vector<JavaValue> list = {ToJava(std::forward<Args>(args))...};
    // The conversion follows the call, so a wrong R throws only after the method has already run.
    return FromJava<R>(detail::InvokeJava(*this, method, list), method);
  }

  // ---- conversions between C++ values and the bridge's ----
  template <class T>
  [[nodiscard]] static JavaValue ToJava(T&& value) {
    using V = std::decay_t<T>;
    if constexpr (std::is_same_v<V, JavaObject>) {
      // A null handle becomes a null pointer in the instance alternative, not monostate, so a
      // receiver has to test the pointer as well as the type.
      return value.instance_;
    } else if constexpr (std::is_same_v<V, bool>) {
      // Tested before the integer branches because bool is an integral type too and would become
      // an int32.
      return value;
    } else if constexpr (std::is_integral_v<V> && sizeof(V) <= 4) {
      // Smaller integers widen to int32. An unsigned 32-bit value above the signed range wraps:
      // 3000000000 arrives as -1294967296.
      return static_cast<std::int32_t>(value);
    } else if constexpr (std::is_integral_v<V>) {
      return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_floating_point_v<V>) {
      return value;
    } else {
      // Anything else must convert to string_view. The text is copied, so the argument may be a
      // temporary.
      return std::string(std::string_view(value));
    }
  }

  template <class R>
  [[nodiscard]] static R FromJava(JavaValue value, std::string_view what) {
    if constexpr (std::is_void_v<R>) {
      return;
    } else if constexpr (std::is_same_v<R, JavaObject>) {
      // A method that returns nothing reads as a null object here, and as an empty string below.
      if (std::holds_alternative<std::monostate>(value)) return JavaObject();
      if (auto* o = std::get_if<std::shared_ptr<JavaInstance>>(&value)) return JavaObject(std::move(*o));
      throw JavaException(std::string(what) + " did not return an object");
    } else if constexpr (std::is_same_v<R, std::int64_t>) {
      // Only widening is done: an int32 result can be read as int64 and a float as double. The
      // other way round throws, since it could lose part of the value.
      if (auto* i = std::get_if<std::int32_t>(&value)) return *i;
      return Take<R>(value, what);
    } else if constexpr (std::is_same_v<R, double>) {
      if (auto* f = std::get_if<float>(&value)) return *f;
      return Take<R>(value, what);
    } else if constexpr (std::is_same_v<R, std::string>) {
      if (std::holds_alternative<std::monostate>(value)) return std::string();
      return Take<R>(value, what);
    } else {
      return Take<R>(value, what);
    }
  }

 private:
  template <class R>
  static R Take(JavaValue& value, std::string_view what) {
    // Needs exactly the alternative R. Moving out is fine because the value is FromJava's own
    // parameter.
    if (auto* v = std::get_if<R>(&value)) return std::move(*v);
    throw JavaException(std::string(what) + " returned another type");
  }

  std::shared_ptr<JavaInstance> instance_;
};

// Holds only the name, which is looked up again at each use, so a class removed after construction
// makes later calls throw.
class JavaClass {
 public:
  // Throws JavaException when the class is unknown.
  explicit JavaClass(std::string_view className) : name_(className) { detail::RequireJavaClass(name_); }

  [[nodiscard]] const std::string& name() const { return name_; }

  template <class R>
  [[nodiscard]] R GetStatic(std::string_view field) const {
    return JavaObject::FromJava<R>(detail::GetStaticJava(name_, field), field);
  }

  template <class R = void, class... Args>
  R CallStatic(std::string_view method, Args&&... args) const {
    const std::vector<JavaValue> list = {JavaObject::ToJava(std::forward<Args>(args))...};
    return JavaObject::FromJava<R>(detail::InvokeStaticJava(name_, method, list), method);
  }

 private:
  std::string name_;
};

}  // namespace engine
