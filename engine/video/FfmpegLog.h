#pragma once
// FFmpeg's own console messages are switched off: every failure the video code meets is reported through the
// engine log, once, in its own words.

namespace engine {

void QuietFfmpegLog();

}  // namespace engine
