/*
 * Advances a private noise clock and reads six channels from it, three for position and three for
 * rotation.
 */
#include "engine/camerarig/NoisePerlin.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace engine {

namespace {

// Signed noise in [-1, 1] for one channel; each channel reads its own row of the noise plane.
float Channel(float time, float frequency, float row) {
  return Mathf::PerlinNoise(time * frequency, row) * 2.0f - 1.0f;
}

// The row offsets differ per axis, and the callers' bases of 11 and 53 keep position and rotation
// on separate rows too.
Vector3 Offsets(float time, Vector3 amplitude, Vector3 frequency, float row) {
  return {amplitude.x * Channel(time, frequency.x, row + 0.37f), amplitude.y * Channel(time, frequency.y, row + 3.71f),
          amplitude.z * Channel(time, frequency.z, row + 7.13f)};
}

}  // namespace

void NoisePerlin::MutateCameraState(RigCameraState& state, const VirtualCamera& /*camera*/,
                                    const CameraUpdateContext& context, bool /*previousValid*/) {
  // Time advances before the amplitude test, so a camera at amplitude 0 still moves on through the
  // noise.
  if (context.deltaTime > 0.0f) time_ += context.deltaTime * frequencyGain;
  if (amplitudeGain == 0.0f) return;
  const Vector3 position =
      Offsets(time_, profile.positionAmplitude, profile.positionFrequency, seed + 11.0f) * amplitudeGain;
  const Vector3 rotation =
      Offsets(time_, profile.rotationAmplitude, profile.rotationFrequency, seed + 53.0f) * amplitudeGain;
  // The offset is in camera axes; the steady rotation turns it into world axes.
  state.positionCorrection += state.rotation * position;
  state.orientationCorrection = state.orientationCorrection * Quaternion::Euler(rotation);
}

}  // namespace engine
