/*
 * Keeps the options and the chosen index, mirrors the choice into a caption text and image, and
 * builds the pop-up list afresh on each Show. Show puts a blocker and a list under the root
 * canvas, each with its own sorting order; Hide destroys both, and a live list_ is what counts as
 * being open. Choices made in the list and from code both go through Set, which clamps the index,
 * refreshes the caption and notifies only on a change.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {
// The blocker sits one step below the list, so it catches clicks meant for lower layers while the
// list's items stay reachable.
constexpr int kBlockerOrder = 29999;
constexpr int kListOrder = 30000;

Canvas* OverlayCanvas(GameObject* go, int order) {
  auto* canvas = go->AddComponent<Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(order);
  return canvas;
}
}  // namespace

// list_ and blocker_ are left out on purpose: they belong to the original's open list, and a copy
// holding them would destroy that list in its own Hide. The copy therefore starts closed.
Dropdown::Dropdown(const Dropdown& other)
    : Selectable(other),
      onValueChanged(other.onValueChanged),
      itemHeight(other.itemHeight),
      maxListHeight(other.maxListHeight),
      itemFontSize(other.itemFontSize),
      listColor(other.listColor),
      itemColor(other.itemColor),
      selectedItemColor(other.selectedItemColor),
      itemTextColor(other.itemTextColor),
      options_(other.options_),
      value_(other.value_),
      captionText_(other.captionText_),
      captionImage_(other.captionImage_) {}

void Dropdown::SetOptions(std::vector<OptionData> options) {
  options_ = std::move(options);
  // Fits the old index to the new options: index 4 with three options becomes 2, and listeners
  // hear of it.
  Set(value_, true);
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) options_.push_back({t, nullptr});
  // The index stays as it is, but the first option added to an empty dropdown becomes the shown
  // one.
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  // Goes back to 0 without running onValueChanged.
  value_ = 0;
  RefreshShownValue();
}

Text* Dropdown::captionText() const { return captionText_.get(); }

void Dropdown::SetCaptionText(Text* text) {
  captionText_ = text;
  RefreshShownValue();
}

Image* Dropdown::captionImage() const { return captionImage_.get(); }

void Dropdown::SetCaptionImage(Image* image) {
  captionImage_ = image;
  RefreshShownValue();
}

void Dropdown::Set(int value, bool sendCallback) {
  // The empty case is split off because clamp would get an upper bound of -1, below its lower
  // bound, which is undefined.
  const int clamped = options_.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
  if (clamped == value_) {
    // The caption is refreshed even for the same index, since the option behind it may be a
    // different one now.
    RefreshShownValue();
    return;
  }
  // Stored and shown before the callback, so listeners that read value() or the caption see the
  // new choice.
  value_ = clamped;
  RefreshShownValue();
  if (sendCallback) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
  // With no options, index 0 fails this test, so the caption is emptied and its image switched
  // off.
  const bool valid = value_ >= 0 && value_ < static_cast<int>(options_.size());
  const OptionData* option = valid ? &options_[static_cast<std::size_t>(value_)] : nullptr;
  if (Text* caption = captionText_.get()) caption->SetText(option ? option->text : std::string());
  if (Image* image = captionImage_.get()) {
    image->SetSprite(option ? option->image : nullptr);
    image->SetEnabled(option && option->image);
  }
}

bool Dropdown::IsExpanded() const { return list_.get() != nullptr; }

GameObject* Dropdown::listObject() const { return list_.get(); }

void Dropdown::Show() {
  // Refusing while expanded matters: a second list would overwrite list_ and blocker_, and Hide
  // could no longer reach the first pair.
  if (!IsActive() || !IsInteractable() || IsExpanded()) return;
  RectTransform* self = rectTransform();
  Canvas* root = self->rootCanvas();
  if (root == nullptr) return;
  Transform* rootTransform = root->transform();

  // Behind the list, over everything else: a tap outside the list closes it.
  Image* blocker = UIFactory::CreateImage("Dropdown Blocker", rootTransform, Color::clear());
  blocker->rectTransform()->Stretch();
  OverlayCanvas(blocker->gameObject(), kBlockerOrder);
  auto* blockerButton = blocker->gameObject()->AddComponent<Button>();
  blockerButton->SetTransition(Transition::None);
  blockerButton->onClick.AddListener([this] { Hide(); });
  blocker_ = blocker->gameObject();

  // The list is laid out under the dropdown, then moved to the root canvas keeping its place.
  const float contentHeight = itemHeight * static_cast<float>(options_.size());
  // The extra 8 is the viewport's margin of 4 at top and bottom. With the default sizes, 3 options
  // give 132 + 8 = 140, while 10 options give 440, capped at 240, so 248.
  const float height = std::min(contentHeight, maxListHeight) + 8.f;
  Image* list = UIFactory::CreatePanel("Dropdown List", self->transform(), listColor, {0.f, height}, 10);
  RectTransform* listRect = list->rectTransform();
  // Anchored to the dropdown's bottom edge at full width, with the pivot on the list's top edge,
  // so it hangs 2 units below.
  listRect->SetAnchors({0.f, 0.f}, {1.f, 0.f});
  listRect->SetPivot({0.5f, 1.f});
  listRect->SetSizeDelta({0.f, height});
  listRect->SetAnchoredPosition({0.f, -2.f});
  // No room below: open upwards.
  Vector3 corners[4];
  listRect->GetWorldCorners(corners);
  // The corners are in world space; the root's inverse matrix brings the bottom one into the space
  // of the root's rect, where it can be compared with yMin.
  const Matrix4x4 toRoot = root->rectTransform()->localToWorldMatrix().inverse();
  const Vector3 bottom = toRoot.MultiplyPoint3x4(corners[0]);
  if (bottom.y < root->rectTransform()->rect().yMin()) {
    listRect->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    listRect->SetPivot({0.5f, 0.f});
    listRect->SetAnchoredPosition({0.f, 2.f});
  }
  listRect->SetParent(rootTransform, true);
  OverlayCanvas(list->gameObject(), kListOrder);
  list_ = list->gameObject();

  RectTransform* viewport = UIFactory::CreateRect("Viewport", list->transform());
  viewport->Stretch({4.f, 4.f}, {-4.f, -4.f});
  viewport->gameObject()->AddComponent<RectMask>();
  RectTransform* content = UIFactory::CreateRect("Content", viewport->transform());
  content->SetAnchors({0.f, 1.f}, {1.f, 1.f});
  content->SetPivot({0.5f, 1.f});
  // The content keeps its full height even when the list is capped; the part beyond the viewport
  // is what scrolls.
  content->SetSizeDelta({0.f, contentHeight});
  content->SetAnchoredPosition({0.f, 0.f});
  auto* layout = content->gameObject()->AddComponent<VerticalLayoutGroup>();
  layout->childControlWidth = true;
  layout->childControlHeight = true;
  layout->childForceExpandHeight = false;
  auto* scroll = list->gameObject()->AddComponent<ScrollRect>();
  scroll->SetViewport(viewport);
  scroll->SetContent(content);
  scroll->horizontal = false;
  scroll->movementType = ScrollRect::MovementType::Clamped;

  for (std::size_t i = 0; i < options_.size(); ++i) {
    // Captured by value below, so each button keeps its own option number after the loop moves on.
    const int index = static_cast<int>(i);
    Image* item = UIFactory::CreatePanel("Item " + std::to_string(i), content->transform(),
                                         index == value_ ? selectedItemColor : itemColor, {0.f, itemHeight}, 8);
    auto* element = item->gameObject()->AddComponent<LayoutElement>();
    element->preferredHeight = itemHeight;
    Text* label = UIFactory::CreateText("Item Label", item->transform(), options_[i].text, itemFontSize,
                                        itemTextColor, TextAnchor::MiddleLeft);
    label->rectTransform()->Stretch({14.f, 0.f}, {-10.f, 0.f});
    // Keeps the label from taking the pointer in place of the item that carries the button.
    label->SetRaycastTarget(false);
    auto* button = item->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(item);
    button->onClick.AddListener([this, index] {
      // The value is set first, so its listeners run before the list holding this button is taken
      // down.
      SetValue(index);
      Hide();
    });
  }
}

void Dropdown::Hide() {
  // The list's buttons capture this dropdown; they go with the list.
  World* world = gameObject()->world();
  if (GameObject* list = list_.get(); list && world) world->Destroy(list);
  if (GameObject* blocker = blocker_.get(); blocker && world) world->Destroy(blocker);
  // Cleared here so that IsExpanded() is false at once and a new Show can follow.
  list_ = nullptr;
  blocker_ = nullptr;
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  // A click while the list is open changes nothing, because Show returns early.
  Show();
}

void Dropdown::OnEnable() {
  Selectable::OnEnable();
  RefreshShownValue();
}

void Dropdown::OnDisable() {
  // The list hangs under the root canvas, not under this object, so it has to be closed here or it
  // would stay open after the dropdown is disabled.
  Hide();
  Selectable::OnDisable();
}

}  // namespace engine
