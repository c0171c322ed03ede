#pragma once
// Opens a web address (the privacy-policy page) in the system browser when its element is tapped. Only http and
// https addresses are opened (Application::OpenURL refuses the rest with a warning).

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace crag {

class LinkOpener : public engine::Behaviour, public engine::IPointerClickHandler {
 public:
  void OnPointerClick(engine::PointerEventData& eventData) override;

  std::string url;
};

}  // namespace crag
