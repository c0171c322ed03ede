#pragma once
// Writes frames to a lossless video file (FFV1 in Matroska, every frame a key frame), so what is read back is
// exactly what was written: recordings of runs and generated test videos.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

class VideoFileWriter {
 public:
  // Null with one error line when the file cannot be created.
  [[nodiscard]] static std::unique_ptr<VideoFileWriter> Create(const std::string& path, int width, int height,
                                                               int framesPerSecond);
  ~VideoFileWriter();
  VideoFileWriter(const VideoFileWriter&) = delete;
  VideoFileWriter& operator=(const VideoFileWriter&) = delete;

  // One frame of width * height RGBA8 pixels, row 0 at the top. False with one error line on failure.
  bool AddFrame(std::span<const std::uint8_t> rgba);
  // Flushes the encoder and closes the file; also done by the destructor. False with one error line on failure.
  bool Finish();

  struct Codec;

 private:
  VideoFileWriter() = default;
  bool Send(bool flush);

  std::string path_;
  std::unique_ptr<Codec> codec_;
  int width_ = 0;
  int height_ = 0;
  std::int64_t written_ = 0;
  bool finished_ = false;
};

}  // namespace engine
