/*
 * Encodes RGBA frames one by one and muxes the resulting packets into a file. Create sets up the
 * container, encoder, reusable frame, output file and colour converter, in that order, because
 * each step needs what the ones before it made. AddFrame converts the pixels into the shared frame
 * and passes it to Send, which moves every packet the encoder has ready into the file. Finish
 * drains the encoder through the same Send, then writes the trailer; no frame is accepted after
 * that.
 */
#include "engine/video/VideoFileWriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "engine/log/Log.h"
#include "engine/video/FfmpegLog.h"

namespace engine {

// Owns the FFmpeg objects of one output file. The pointers start null so that the destructor can
// also release a set that was only partly allocated.
struct VideoFileWriter::Codec {
  AVFormatContext* format = nullptr;
  AVCodecContext* encoder = nullptr;
  AVStream* stream = nullptr;
  SwsContext* scaler = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  bool fileOpen = false;

  ~Codec() {
    sws_freeContext(scaler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&encoder);
    if (format) {
      // The I/O context is not freed by avformat_free_context, so it has to be closed first, while
      // `format` still points to it.
      if (fileOpen) avio_closep(&format->pb);
      avformat_free_context(format);
    }
  }
};

std::unique_ptr<VideoFileWriter> VideoFileWriter::Create(const std::string& path, int width, int height,
                                                         int framesPerSecond) {
  if (width <= 0 || height <= 0 || framesPerSecond <= 0) {
    Log::Error("A video needs a positive size and frame rate, not {}x{} at {} fps", width, height, framesPerSecond);
    return nullptr;
  }
  QuietFfmpegLog();
  std::unique_ptr<VideoFileWriter> writer(new VideoFileWriter());
  writer->path_ = path;
  writer->width_ = width;
  writer->height_ = height;
  writer->codec_ = std::make_unique<Codec>();
  Codec& c = *writer->codec_;
  const AVCodec* ffv1 = avcodec_find_encoder(AV_CODEC_ID_FFV1);
  if (!ffv1 || avformat_alloc_output_context2(&c.format, nullptr, "matroska", path.c_str()) < 0) {
    Log::Error("Cannot create the video {}: no lossless encoder or container", path);
    return nullptr;
  }
  c.stream = avformat_new_stream(c.format, nullptr);
  c.encoder = avcodec_alloc_context3(ffv1);
  c.frame = av_frame_alloc();
  c.packet = av_packet_alloc();
  if (!c.stream || !c.encoder || !c.frame || !c.packet) {
    Log::Error("Cannot create the video {}: out of memory", path);
    return nullptr;
  }
  c.encoder->width = width;
  c.encoder->height = height;
  c.encoder->pix_fmt = AV_PIX_FMT_BGR0;  // packed RGB: a byte shuffle from RGBA, so no rounding
  // One tick is one frame, so a frame's time stamp is simply its number: at 25 fps, frame 50
  // stands at 2 seconds.
  c.encoder->time_base = AVRational{1, framesPerSecond};
  c.encoder->framerate = AVRational{framesPerSecond, 1};
  c.encoder->gop_size = 1;
  // Such containers keep the codec's setup data in the file header instead of in the packets. The
  // flag must be set before avcodec_open2, which produces that data.
  if (c.format->oformat->flags & AVFMT_GLOBALHEADER) c.encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  c.frame->format = c.encoder->pix_fmt;
  c.frame->width = width;
  c.frame->height = height;
  if (avcodec_open2(c.encoder, ffv1, nullptr) < 0 || avcodec_parameters_from_context(c.stream->codecpar, c.encoder) < 0 ||
      av_frame_get_buffer(c.frame, 0) < 0) {
    Log::Error("Cannot start encoding the video {}", path);
    return nullptr;
  }
  // Only a wish: avformat_write_header may replace it with a time base that suits the container,
  // which is why Send rescales each packet.
  c.stream->time_base = c.encoder->time_base;
  if (avio_open(&c.format->pb, path.c_str(), AVIO_FLAG_WRITE) < 0) {
    Log::Error("Cannot write the video file {}", path);
    return nullptr;
  }
  c.fileOpen = true;
  if (avformat_write_header(c.format, nullptr) < 0) {
    Log::Error("Cannot write the header of the video {}", path);
    return nullptr;
  }
  // Source and target have the same size, so point sampling only reorders the channels. The fourth
  // byte of BGR0 is unused, so alpha is not stored.
  c.scaler = sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, AV_PIX_FMT_BGR0, SWS_POINT, nullptr,
                            nullptr, nullptr);
  if (!c.scaler) {
    Log::Error("Cannot convert frames for the video {}", path);
    return nullptr;
  }
  return writer;
}

VideoFileWriter::~VideoFileWriter() {
  if (codec_ && !finished_) Finish();
}

// Passes the current frame to the encoder, or null to tell it that no more frames follow, then
// writes out whatever packets are ready.
bool VideoFileWriter::Send(bool flush) {
  Codec& c = *codec_;
  if (avcodec_send_frame(c.encoder, flush ? nullptr : c.frame) < 0) {
    Log::Error("Encoding a frame of the video {} failed", path_);
    return false;
  }
  // One frame may yield no packet yet or several. EAGAIN means the encoder wants another frame
  // first, EOF that a flush has delivered everything; both end the loop normally.
  while (true) {
    const int received = avcodec_receive_packet(c.encoder, c.packet);
    if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return true;
    if (received < 0) {
      Log::Error("Encoding a frame of the video {} failed", path_);
      return false;
    }
    // Converts encoder ticks to stream ticks: with 25 fps and a stream base of 1/1000, frame 3
    // becomes 120.
    av_packet_rescale_ts(c.packet, c.encoder->time_base, c.stream->time_base);
    c.packet->stream_index = c.stream->index;
    const int written = av_interleaved_write_frame(c.format, c.packet);
    av_packet_unref(c.packet);
    if (written < 0) {
      Log::Error("Writing the video {} failed", path_);
      return false;
    }
  }
}

bool VideoFileWriter::AddFrame(std::span<const std::uint8_t> rgba) {
  // Widened before multiplying, so a large size cannot overflow int. A 640x480 frame needs
  // 1,228,800 bytes.
  const std::size_t expected = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
  if (finished_ || rgba.size() != expected) {
    Log::Error("A frame for the video {} must be {} bytes of an open file, got {}", path_, expected, rgba.size());
    return false;
  }
  Codec& c = *codec_;
  // The encoder may still hold a reference to the buffer of an earlier frame. This gives the frame
  // a new buffer in that case, so the conversion below does not overwrite pixels still in use.
  if (av_frame_make_writable(c.frame) < 0) return false;
  const std::uint8_t* planes[4] = {rgba.data(), nullptr, nullptr, nullptr};
  const int strides[4] = {width_ * 4, 0, 0, 0};
  sws_scale(c.scaler, planes, strides, 0, height_, c.frame->data, c.frame->linesize);
  c.frame->pts = written_++;
  return Send(false);
}

bool VideoFileWriter::Finish() {
  if (finished_) return true;
  // Set before the work, so the destructor does not flush and close a second time after an
  // explicit call.
  finished_ = true;
  Codec& c = *codec_;
  const bool flushed = Send(true);
  const bool trailer = av_write_trailer(c.format) >= 0;
  // Has to follow the trailer, which is written through this context. Clearing `fileOpen` then
  // keeps the Codec destructor from closing it again.
  avio_closep(&c.format->pb);
  c.fileOpen = false;
  if (!trailer) Log::Error("Cannot finish the video {}", path_);
  return flushed && trailer;
}

}  // namespace engine
