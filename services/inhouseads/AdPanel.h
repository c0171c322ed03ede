#pragma once
// The cross-promotion pop-up: a title, a picture, and a confirm and a close button.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace crag {

class AdPanel : public engine::Behaviour {
 public:
  void SetPanel(const std::string& titleText, std::shared_ptr<engine::Sprite> sprite);
  void OnConfirmButtonClicked() { OnConfirm.Invoke(); }
  void OnCloseButtonClicked() { OnClose.Invoke(); }

  engine::Ref<engine::Text> title;
  engine::Ref<engine::Image> image;
  engine::Event<> OnConfirm;
  engine::Event<> OnClose;
};

}  // namespace crag
