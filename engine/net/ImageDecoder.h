#pragma once
// Decodes downloaded PNG/JPG bytes on the web worker, so a texture download costs the main thread only the copy.

#include <string>
#include <string_view>

#include "engine/net/WebTransfer.h"

namespace engine {

// Refuses images over kMaxImageSide on a side before decoding them (a small file can claim a huge canvas).
inline constexpr int kMaxImageSide = 8192;

// False with `error` set when the bytes are not an image stb can read.
[[nodiscard]] bool DecodeImage(std::string_view bytes, DecodedImage& out, std::string& error);

}  // namespace engine
