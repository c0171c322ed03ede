#pragma once
// Lays events on a loop so that it repeats without a seam: every event is rendered on two passes of the loop
// and the second pass is kept, so notes ringing past the end are heard again at the start, where the first
// pass's copies left them. Events must be identical on both passes (same seeds), which the builder ensures by
// playing the very same buffer twice.

#include "tools/soundgen/Dsp.h"

namespace soundgen {

class LoopBuilder {
 public:
  explicit LoopBuilder(double seconds) : length_(Samples(seconds)), buffer_(static_cast<std::size_t>(length_) * 2) {}
  void Add(const Buffer& sound, double atSeconds, float gain = 1.f) {
    const int at = Samples(atSeconds) % length_;
    MixInto(buffer_, sound, at, gain);
    MixInto(buffer_, sound, at + length_, gain);
  }
  [[nodiscard]] Buffer Take() const {
    return Buffer(buffer_.begin() + length_, buffer_.end());
  }

 private:
  int length_;
  Buffer buffer_;
};

}  // namespace soundgen
