#pragma once
// Which named properties clips can drive: component type name + property name -> a getter and a setter.
//
// One registry per process (a documented engine singleton, like the object registry): modules register their
// components' animatable fields once, e.g. the UI module
//   PropertyBindings::Instance().RegisterFloat<CanvasGroup>("CanvasGroup", "alpha", &CanvasGroup::alpha,
//                                                          &CanvasGroup::SetAlpha);
// Transform's localPosition.x/y/z, localEulerAngles.x/y/z and localScale.x/y/z are built in. A colour
// registers as four floats ("color.r" ... "color.a").

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

namespace engine {

struct FloatBinding {
  Component* (*find)(GameObject&) = nullptr;
  std::function<float(Component&)> get;
  std::function<void(Component&, float)> set;
  int eulerAxis = -1;  // Transform rotation axes are written together by the animator
};

struct TextBinding {
  Component* (*find)(GameObject&) = nullptr;
  std::function<void(Component&, const std::string&)> set;
};

class PropertyBindings {
 public:
  [[nodiscard]] static PropertyBindings& Instance();

  template <class T>
  void RegisterFloat(std::string_view type, std::string_view property, std::function<float(const T&)> get,
                     std::function<void(T&, float)> set) {
    FloatBinding b;
    b.find = &Find<T>;
    b.get = [get = std::move(get)](Component& c) { return get(static_cast<const T&>(c)); };
    b.set = [set = std::move(set)](Component& c, float v) { set(static_cast<T&>(c), v); };
    floats_[Key(type, property)] = std::move(b);
  }
  template <class T>
  void RegisterColor(std::string_view type, std::string_view property, std::function<Color(const T&)> get,
                     std::function<void(T&, Color)> set) {
    static constexpr const char* kChannels[] = {".r", ".g", ".b", ".a"};
    for (int i = 0; i < 4; ++i) {
      RegisterFloat<T>(
          type, std::string(property) + kChannels[i], [get, i](const T& c) { return Channel(get(c), i); },
          [get, set, i](T& c, float v) {
            Color color = get(c);
            Channel(color, i) = v;
            set(c, color);
          });
    }
  }
  template <class T>
  void RegisterText(std::string_view type, std::string_view property, std::function<void(T&, const std::string&)> set) {
    TextBinding b;
    b.find = &Find<T>;
    b.set = [set = std::move(set)](Component& c, const std::string& v) { set(static_cast<T&>(c), v); };
    texts_[Key(type, property)] = std::move(b);
  }

  [[nodiscard]] const FloatBinding* FindFloat(std::string_view type, std::string_view property) const;
  [[nodiscard]] const TextBinding* FindText(std::string_view type, std::string_view property) const;

 private:
  PropertyBindings();
  template <class T>
  static Component* Find(GameObject& go) {
    return go.GetComponent<T>();
  }
  static float& Channel(Color& c, int i) { return i == 0 ? c.r : (i == 1 ? c.g : (i == 2 ? c.b : c.a)); }
  static float Channel(const Color& c, int i) { return i == 0 ? c.r : (i == 1 ? c.g : (i == 2 ? c.b : c.a)); }
  [[nodiscard]] static std::string Key(std::string_view type, std::string_view property);

  std::unordered_map<std::string, FloatBinding> floats_;
  std::unordered_map<std::string, TextBinding> texts_;
};

}  // namespace engine
