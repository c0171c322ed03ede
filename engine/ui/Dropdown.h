#pragma once
// A closed box showing the chosen option; a click opens a list of every option below it (above it when there is
// no room below), over everything else, with a transparent blocker behind that closes the list when the
// pointer lands outside it. Choosing an option sets value (onValueChanged runs, also when value is set from
// code, unless set without notify) and closes the list. Long lists scroll.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class GameObject;
class Image;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    std::shared_ptr<Sprite> image;
  };

  Dropdown() = default;
  Dropdown(const Dropdown& other);

  UIEvent<int> onValueChanged;

  // The list's look.
  float itemHeight = 44.f;
  float maxListHeight = 240.f;
  int itemFontSize = 22;
  Color listColor{1.f, 1.f, 1.f, 1.f};
  Color itemColor{1.f, 1.f, 1.f, 1.f};
  Color selectedItemColor{0.85f, 0.93f, 0.85f, 1.f};
  Color itemTextColor{0.196f, 0.196f, 0.196f, 1.f};

  [[nodiscard]] const std::vector<OptionData>& options() const { return options_; }
  void SetOptions(std::vector<OptionData> options);
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  [[nodiscard]] int value() const { return value_; }
  void SetValue(int value) { Set(value, true); }
  void SetValueWithoutNotify(int value) { Set(value, false); }
  [[nodiscard]] Text* captionText() const;
  void SetCaptionText(Text* text);
  [[nodiscard]] Image* captionImage() const;
  void SetCaptionImage(Image* image);
  void RefreshShownValue();

  void Show();
  void Hide();
  [[nodiscard]] bool IsExpanded() const;
  // The open list's option buttons, in order (empty while closed).
  [[nodiscard]] GameObject* listObject() const;

  void OnPointerClick(PointerEventData& eventData) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(int value, bool sendCallback);

  std::vector<OptionData> options_;
  int value_ = 0;
  Ref<Text> captionText_;
  Ref<Image> captionImage_;
  Ref<GameObject> list_;
  Ref<GameObject> blocker_;
};

}  // namespace engine
