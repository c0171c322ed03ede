#pragma once
// Reads a pedal record out of a screen recording of a run. The video player steps through the recording one
// frame at a time; for each frame the processor captures the picture, cuts a 50 x 50 block below the gas marker
// and one below the brake marker, and counts a pedal as pressed when its block's mean colour differs from the
// reference frame's by more than colorThreshold in red, green or blue. Each processed frame appends one gas and
// one brake state to the record.
//
// The pass: the first delivered frame seeks to startFrameIndex; that frame only leads on; startFrameIndex + 1 is
// the reference (nothing appended); startFrameIndex + 2 halts the pass until StartProcessing, which goes on
// from startFrameIndex + 3 to the last frame ("Finished reading frames"). The record is emptied when the
// component is enabled.
//
// The capture is either the screen (read back at the end of the frame the delivered picture was drawn in, with
// the video shown full screen) or the decoded frame itself, which is what the screen shows without the one-frame presentation lag and works
// without a window. Marker positions are measured in _screenWindowSize units (the capture's size when unset).
//
// Refused, each with one error line and the pass ended: a video too short for the pass, a block that does not
// lie wholly inside the capture, a capture that cannot be taken.

#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"

namespace engine {
class Texture2D;
class VideoPlayer;
}  // namespace engine

namespace crag::devtools {

class AutoPlayerRecordSO;

class AutoPlayerVideoProcessor : public engine::Behaviour {
 public:
  enum class CaptureSource : std::uint8_t { Screen, DecodedFrame };

  AutoPlayerVideoProcessor() = default;
  AutoPlayerVideoProcessor(const AutoPlayerVideoProcessor& other);  // designer fields only

  // ---- designer data ----
  std::shared_ptr<AutoPlayerRecordSO> recordFile;
  int startFrameIndex = 100;
  engine::Ref<engine::VideoPlayer> player;
  engine::Vector2 gasImagePosition;    // the gas marker image's position
  engine::Vector2 brakeImagePosition;  // the brake marker image's position
  engine::Vector2 _screenWindowSize;   // the space of the two positions; zero: the capture's size
  CaptureSource captureSource = CaptureSource::DecodedFrame;
  float colorThreshold = 0.015f;

  // ---- run-time state ----
  std::shared_ptr<engine::Texture2D> renderTexture;  // the latest delivered frame
  std::shared_ptr<engine::Texture2D> texture;        // the latest capture
  std::shared_ptr<engine::Texture2D> gasPatch, brakePatch, startGasPatch, startBrakePatch;
  engine::Vector2 screenSize;
  engine::Color gasReferenceColor{0.f, 0.f, 0.f, 0.f};
  engine::Color brakeReferenceColor{0.f, 0.f, 0.f, 0.f};
  bool isProcessing = false;

  void StartProcessing();
  void OnVideoPrepared(engine::VideoPlayer* source);
  void OnVideoFrameReady(engine::VideoPlayer* source, std::int64_t frameIndex);

  // The reference is taken and the pass waits for StartProcessing.
  [[nodiscard]] bool IsHalted() const { return halted; }
  // The pass is over: the last frame was read, or it was refused (Failed).
  [[nodiscard]] bool IsFinished() const { return finished; }
  [[nodiscard]] bool Failed() const { return failed; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  // Reads the frame's blocks, appends or takes the reference, and asks for the next frame.
  void Process(engine::VideoPlayer& source, std::int64_t frameIndex);
  // The screen shows a delivered frame once it has been drawn: read it then.
  engine::Routine ProcessOnceDrawn(std::int64_t frameIndex);
  bool Capture(engine::VideoPlayer& source);
  // Reads one block into `patch`; false (pass ended) when it does not fit.
  bool ReadBlock(const char* pedal, int x, int y, engine::Texture2D& patch, engine::Color& mean);
  void Fail();

  engine::Subscription preparedListener;
  engine::Subscription frameListener;
  bool halted = false;
  bool finished = false;
  bool failed = false;
};

}  // namespace crag::devtools
