/*
 * Reads a video file's frames by index and converts them to RGBA. Open picks the video stream,
 * starts its decoder, scans the packets once to build a sorted table of timestamps and rewinds.
 * That table links frame indices to file times: Seek goes from index to time, and IndexOf turns a
 * decoded frame's time back into an index. ReadFrame seeks when needed, then calls DecodeNext
 * until it reaches the wanted frame. All calls share one decoder and one file position, so their
 * order matters.
 */
#include "engine/video/FfmpegVideoSource.h"

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include "engine/log/Log.h"
#include "engine/video/FfmpegLog.h"

namespace engine {

// Owns the FFmpeg objects. The free functions accept null, so the destructor also cleans up when
// Open returns halfway through.
struct FfmpegVideoSource::Codec {
  AVFormatContext* format = nullptr;
  AVCodecContext* decoder = nullptr;
  SwsContext* scaler = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  int stream = -1;
  bool drained = false;  // the end of the file has been sent to the decoder

  ~Codec() {
    sws_freeContext(scaler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    avformat_close_input(&format);
  }
};

namespace {

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

// Falls back to the decode time when a packet has no presentation time.
std::int64_t PacketTime(const AVPacket& packet) { return packet.pts != AV_NOPTS_VALUE ? packet.pts : packet.dts; }

}  // namespace

// Defined here because Codec is a complete type only in this source.
FfmpegVideoSource::~FfmpegVideoSource() = default;

std::unique_ptr<FfmpegVideoSource> FfmpegVideoSource::Open(const std::string& path) {
  QuietFfmpegLog();
  std::unique_ptr<FfmpegVideoSource> source(new FfmpegVideoSource());
  source->path_ = path;
  source->codec_ = std::make_unique<Codec>();
  Codec& c = *source->codec_;
  int result = avformat_open_input(&c.format, path.c_str(), nullptr, nullptr);
  if (result < 0) {
    Log::Error("Cannot open the video {}: {}", path, AvError(result));
    return nullptr;
  }
  result = avformat_find_stream_info(c.format, nullptr);
  const AVCodec* decoderType = nullptr;
  if (result >= 0) result = av_find_best_stream(c.format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoderType, 0);
  if (result < 0 || !decoderType) {
    Log::Error("The video {} has no video stream that can be decoded: {}", path, AvError(result));
    return nullptr;
  }
  c.stream = result;
  AVStream* stream = c.format->streams[c.stream];
  c.decoder = avcodec_alloc_context3(decoderType);
  c.packet = av_packet_alloc();
  c.frame = av_frame_alloc();
  if (!c.decoder || !c.packet || !c.frame || avcodec_parameters_to_context(c.decoder, stream->codecpar) < 0 ||
      (result = avcodec_open2(c.decoder, decoderType, nullptr)) < 0) {
    Log::Error("Cannot start decoding the video {}: {}", path, AvError(result));
    return nullptr;
  }
  source->width_ = c.decoder->width;
  source->height_ = c.decoder->height;
  const AVRational rate = av_guess_frame_rate(c.format, stream, nullptr);
  // Falls back to 25 frames per second when no usable rate is found.
  source->frameRate_ = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 25.0;

  // One pass over the packets: every video packet carries one frame.
  while (av_read_frame(c.format, c.packet) >= 0) {
    if (c.packet->stream_index == c.stream) source->timestamps_.push_back(PacketTime(*c.packet));
    av_packet_unref(c.packet);
  }
  // Packets arrive in decoding order, which can differ from display order: times 0, 120, 40, 80
  // become 0, 40, 80, 120, so an index counts frames as shown.
  std::sort(source->timestamps_.begin(), source->timestamps_.end());
  if (source->width_ <= 0 || source->height_ <= 0 || source->timestamps_.empty()) {
    Log::Error("The video {} holds no frames", path);
    return nullptr;
  }
  c.scaler = sws_getContext(source->width_, source->height_, c.decoder->pix_fmt, source->width_, source->height_,
                            AV_PIX_FMT_RGBA, SWS_POINT, nullptr, nullptr, nullptr);
  if (!c.scaler) {
    Log::Error("Cannot convert the frames of the video {} to RGBA", path);
    return nullptr;
  }
  // The scan left the file at its end. Rewinding here also makes Open fail for a file that cannot
  // seek.
  if (!source->Seek(0)) return nullptr;
  return source;
}

// Finds the first entry not before the timestamp, or the last one when it is past the end. With 0,
// 40, 80: 40 gives 1, 50 gives 2 and 100 gives 2.
std::int64_t FfmpegVideoSource::IndexOf(std::int64_t timestamp) const {
  const auto at = std::lower_bound(timestamps_.begin(), timestamps_.end(), timestamp);
  if (at == timestamps_.end()) return static_cast<std::int64_t>(timestamps_.size()) - 1;
  return at - timestamps_.begin();
}

bool FfmpegVideoSource::Seek(std::int64_t index) {
  Codec& c = *codec_;
  const int result = av_seek_frame(c.format, c.stream, timestamps_[static_cast<std::size_t>(index)],
                                   AVSEEK_FLAG_BACKWARD);
  if (result < 0) {
    Log::Error("Cannot seek the video {} to frame {}: {}", path_, index, AvError(result));
    return false;
  }
  // Drops frames buffered from the old position and lets a drained decoder take packets again.
  // Clearing lastDecoded_ stops ReadFrame from assuming it can simply carry on.
  avcodec_flush_buffers(c.decoder);
  c.drained = false;
  lastDecoded_ = -1;
  return true;
}

// Asks the decoder for a frame first and feeds it a packet only when it answers EAGAIN, since one
// packet does not always yield one frame. Returns false at the end of the stream or on a decoding
// error.
bool FfmpegVideoSource::DecodeNext(std::int64_t& decodedIndex) {
  Codec& c = *codec_;
  while (true) {
    const int received = avcodec_receive_frame(c.decoder, c.frame);
    if (received == 0) {
      const std::int64_t stamp = c.frame->best_effort_timestamp != AV_NOPTS_VALUE ? c.frame->best_effort_timestamp
                                                                                  : c.frame->pts;
      decodedIndex = IndexOf(stamp);
      return true;
    }
    if (received == AVERROR_EOF) return false;
    if (received != AVERROR(EAGAIN)) {
      Log::Error("Decoding the video {} failed: {}", path_, AvError(received));
      return false;
    }
    if (c.drained) return false;
    const int read = av_read_frame(c.format, c.packet);
    if (read < 0) {
      c.drained = true;
      // A null packet starts draining, so the frames the decoder still holds come out before it
      // reports EOF.
      avcodec_send_packet(c.decoder, nullptr);
      continue;
    }
    if (c.packet->stream_index == c.stream) {
      const int sent = avcodec_send_packet(c.decoder, c.packet);
      if (sent < 0 && sent != AVERROR(EAGAIN)) Log::Warning("A packet of the video {} was refused: {}", path_, AvError(sent));
    }
    av_packet_unref(c.packet);
  }
}

bool FfmpegVideoSource::ReadFrame(std::int64_t index, std::vector<std::uint8_t>& rgba) {
  if (index < 0 || index >= frameCount()) return false;
  // Reading the next frame in turn needs no seek. Any other index goes back to a keyframe: with
  // keyframes at 0 and 12, asking for 15 decodes 12, 13 and 14 and discards them, and asking for
  // 16 afterwards just carries on.
  if (lastDecoded_ < 0 || index != lastDecoded_ + 1) {
    if (!Seek(index)) return false;
  }
  std::int64_t decoded = -1;
  do {
    if (!DecodeNext(decoded)) {
      Log::Error("Frame {} of the video {} could not be decoded", index, path_);
      lastDecoded_ = -1;
      return false;
    }
  } while (decoded < index);
  lastDecoded_ = decoded;
  // Reached only after a successful decode, so a failed read leaves the caller's buffer as it was.
  // Rows are packed at 4 bytes per pixel: 1920 by 1080 takes 8,294,400 bytes.
  rgba.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
  Codec& c = *codec_;
  std::uint8_t* planes[4] = {rgba.data(), nullptr, nullptr, nullptr};
  int strides[4] = {width_ * 4, 0, 0, 0};
  sws_scale(c.scaler, c.frame->data, c.frame->linesize, 0, height_, planes, strides);
  return true;
}

}  // namespace engine
