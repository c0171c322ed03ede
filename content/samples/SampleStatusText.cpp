/*
 * Polls a text source on the first update and every tenth after it, touching the label only on
 * change.
 */
#include "content/samples/SampleStatusText.h"

#include "engine/ui/Text.h"

namespace crag::samples {

void SampleStatusText::Update() {
  if (frame_++ % kRefreshFrames != 0 || !source) return;
  engine::Text* label = text.get();
  if (!label) return;
  std::string status = source();
  if (status != label->text()) label->SetText(std::move(status));
}

}  // namespace crag::samples
