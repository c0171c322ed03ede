/*
 * Puts a title and a picture on the panel, skipping an unassigned widget.
 */
#include "services/inhouseads/AdPanel.h"

namespace crag {

void AdPanel::SetPanel(const std::string& titleText, std::shared_ptr<engine::Sprite> sprite) {
  if (title) title->SetText(titleText);
  if (image) image->SetSprite(std::move(sprite));
}

}  // namespace crag
