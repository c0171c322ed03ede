/*
 * Sets libavutil's log level, which applies to the whole process.
 */
#include "engine/video/FfmpegLog.h"

extern "C" {
#include <libavutil/log.h>
}

namespace engine {

void QuietFfmpegLog() { av_log_set_level(AV_LOG_QUIET); }

}  // namespace engine
