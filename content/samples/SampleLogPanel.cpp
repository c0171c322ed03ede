/*
 * Captures log lines while enabled and moves them each frame into a short rolling list shown on a
 * text.
 */
#include "content/samples/SampleLogPanel.h"

#include "engine/ui/Text.h"

namespace crag::samples {

void SampleLogPanel::OnEnable() {
  capture_ = std::make_unique<engine::LogCapture>();
  capture_->SetEcho(true);
}

void SampleLogPanel::LateUpdate() {
  if (!capture_ || (quiet && !quiet())) return;  // asked first: until then a worker may be adding lines
  if (capture_->Lines().empty()) return;
  for (const engine::LogLine& line : capture_->Lines()) {
    if (line.text.starts_with(kScriptEcho)) continue;
    shown_.push_back(line.level == engine::LogLevel::Info ? line.text : "<color=#FFB74D>" + line.text + "</color>");
    // The tenth line pushes out the first.
    if (shown_.size() > kShownLines) shown_.pop_front();
  }
  // Cleared even when the text is gone, so that lines aren't taken twice and the capture doesn't
  // grow.
  capture_->Clear();
  engine::Text* label = text.get();
  if (!label) return;
  std::string joined;
  for (const std::string& line : shown_) joined += (joined.empty() ? "" : "\n") + line;
  label->SetText(joined);
}

}  // namespace crag::samples
