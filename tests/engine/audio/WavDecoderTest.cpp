// WAV files into clips: every sample format the game may meet, resampling to the output rate, and damaged files
// that must fail with one clear line instead of crashing or allocating without bound.

#include <cstring>
#include <fstream>
#include <limits>

#include <gtest/gtest.h>

#include "tests/engine/audio/AudioTest.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low 16 bits, low byte first, as WAV wants, and drops anything above them. Put32
// builds on this: 0x12345678 becomes 78 56 34 12.
void Put16(Bytes& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(Bytes& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
void PutTag(Bytes& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// The tests fill this by position, so the order of the fields matters: {1, 1, 10, 16} is PCM,
// mono, 10 Hz, 16 bits.
struct WavSpec {
  std::uint16_t format = 1;  // 1 PCM, 3 float, 0xFFFE extensible
  int channels = 1;
  int rate = 48000;
  int bits = 16;
  std::uint32_t claimedDataBytes = 0;  // 0: the real size
};

// Builds the fmt chunk apart from the rest because its size, 16 bytes or 40 when extensible, must
// be known before the headers in front of it are written. Nothing checks the spec against the
// data, which is what lets the damaged-file tests describe impossible formats.
Bytes MakeWav(const WavSpec& spec, const Bytes& data) {
  Bytes fmt;
  Put16(fmt, spec.format);
  Put16(fmt, static_cast<std::uint32_t>(spec.channels));
  Put32(fmt, static_cast<std::uint32_t>(spec.rate));
  // Bytes in one frame over all channels: 16-bit stereo gives 2 * 16 / 8 = 4. With zero channels
  // both this and the byte rate come out as 0.
  const std::uint32_t blockAlign = static_cast<std::uint32_t>(spec.channels * spec.bits / 8);
  Put32(fmt, static_cast<std::uint32_t>(spec.rate) * blockAlign);
  Put16(fmt, blockAlign);
  Put16(fmt, static_cast<std::uint32_t>(spec.bits));
  if (spec.format == 0xFFFE) {
    // Size of the extension after this field: 2 bytes of valid bits, 4 of channel mask and 16 of
    // GUID.
    Put16(fmt, 22);
    Put16(fmt, static_cast<std::uint32_t>(spec.bits));
    // Speaker mask: front left and front right for stereo, front centre otherwise.
    Put32(fmt, spec.channels == 2 ? 3u : 4u);
    // KSDATAFORMAT_SUBTYPE_PCM
    const std::uint8_t guid[16] = {1, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
    fmt.insert(fmt.end(), guid, guid + 16);
  }
  Bytes out;
  PutTag(out, "RIFF");
  // Counts everything after this field: the WAVE tag, two 8-byte chunk headers and both bodies.
  // Three 16-bit mono samples give 4 + 8 + 16 + 8 + 6 = 42. It uses the real data size even when
  // the data chunk claims another.
  Put32(out, static_cast<std::uint32_t>(4 + 8 + fmt.size() + 8 + data.size()));
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, static_cast<std::uint32_t>(fmt.size()));
  out.insert(out.end(), fmt.begin(), fmt.end());
  PutTag(out, "data");
  Put32(out, spec.claimedDataBytes != 0 ? spec.claimedDataBytes : static_cast<std::uint32_t>(data.size()));
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

// The cast through 16 bits keeps the two's complement pattern: -32768 becomes 0x8000 and is stored
// as 00 80.
Bytes Samples16(std::initializer_list<int> values) {
  Bytes out;
  for (int v : values) Put16(out, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))));
  return out;
}

// The expected floats are interleaved, so there are frames times channels of them.
struct FormatCase {
  const char* name;
  WavSpec spec;
  Bytes data;
  int channels;
  std::vector<float> expected;
};

class WavDecoderTest : public crag::testing::AudioTest {};

TEST_F(WavDecoderTest, DecodesEverySampleFormatToTheSameFloats) {
  Bytes float32;
  for (float v : {0.25f, -0.75f, std::numeric_limits<float>::quiet_NaN(), 1.5f}) {
    std::uint32_t bits;
    // Copies the bit pattern, since a cast would convert the value to an integer and lose the
    // fraction and the NaN.
    std::memcpy(&bits, &v, 4);
    Put32(float32, bits);
  }
  Bytes int32;
  // Read as signed and divided by 2^31, these are 0.5, -1 and 0.
  for (std::uint32_t v : {0x40000000u, 0x80000000u, 0u}) Put32(int32, v);
  // 8-bit WAV samples are unsigned around 128, so 255 gives 127/128, 0 gives -1 and 192 gives 0.5.
  // The wider formats are signed and divided by their negative limit, so full negative is exactly
  // -1 and full positive falls just short of 1. The 24-bit bytes 00 00 40 are 0x400000, and over
  // 2^23 that is 0.5. The float 1.5 must come through unclamped.
  const FormatCase cases[] = {
      {"8-bit mono", {1, 1, 48000, 8}, {128, 255, 0, 192}, 1, {0.f, 127.f / 128.f, -1.f, 0.5f}},
      {"16-bit mono", {1, 1, 48000, 16}, Samples16({0, 16384, -32768, 32767}), 1, {0.f, 0.5f, -1.f, 32767.f / 32768.f}},
      {"16-bit stereo", {1, 2, 48000, 16}, Samples16({16384, -16384, 0, 8192}), 2, {0.5f, -0.5f, 0.f, 0.25f}},
      {"24-bit mono", {1, 1, 48000, 24}, {0x00, 0x00, 0x40, 0x00, 0x00, 0x80}, 1, {0.5f, -1.f}},
      {"32-bit mono", {1, 1, 48000, 32}, int32, 1, {0.5f, -1.f, 0.f}},
      {"float mono (NaN silenced)", {3, 1, 48000, 32}, float32, 1, {0.25f, -0.75f, 0.f, 1.5f}},
      {"extensible 16-bit stereo", {0xFFFE, 2, 48000, 16}, Samples16({-16384, 16384}), 2, {-0.5f, 0.5f}},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes file = MakeWav(c.spec, c.data);
    auto clip = engine::AudioClip::FromWav(c.name, file);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels(), c.channels);
    ASSERT_EQ(clip->data().size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_FLOAT_EQ(clip->data()[i], c.expected[i]) << i;
  }
  // Replacing a NaN with silence is not an error either.
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

// Half a second is 11025 frames at 22050 Hz and must become 24000 at 48000 Hz. The sine makes 441
// * 0.5 = 220.5 cycles with two zero crossings each, hence 441; the tolerance of 2 leaves room for
// the ends. The peak check catches a resampler that changes the level.
TEST_F(WavDecoderTest, ResamplesToTheOutputRateKeepingPitchAndLength) {
  const std::vector<float> sine = crag::testing::SineSamples(441.f, 0.5, 0.5f, 22050);
  Bytes data;
  for (float s : sine) Put16(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(s * 32767.f)));
  auto clip = engine::AudioClip::FromWav("sine22k", MakeWav({1, 1, 22050, 16}, data));
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->samples(), 24000);
  EXPECT_FLOAT_EQ(clip->length(), 0.5f);
  EXPECT_NEAR(crag::testing::ZeroCrossings(clip->data()), 441, 2);
  EXPECT_NEAR(crag::testing::Peak(clip->data()), 0.5f, 0.01f);
}

TEST_F(WavDecoderTest, DamagedFilesFailWithOneErrorLine) {
  Bytes riffOnly;
  PutTag(riffOnly, "RIFF");
  // Claims 1000 bytes to follow although only the 4-byte WAVE tag does.
  Put32(riffOnly, 1000);
  PutTag(riffOnly, "WAVE");
  // With no samples the file ends in the data chunk's tag and size, so cutting 8 bytes removes
  // exactly that chunk. The "no samples" case below keeps it, but empty.
  Bytes noData = MakeWav({}, {});
  noData.resize(noData.size() - 8);  // drop the data chunk header
  const struct {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"empty", {}},
      {"not a WAV", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}},
      {"header only", riffOnly},
      {"no channels", MakeWav({1, 0, 48000, 16}, Samples16({1, 2}))},
      {"rate of 10 Hz", MakeWav({1, 1, 10, 16}, Samples16({1, 2}))},
      {"rate of 0 Hz", MakeWav({1, 1, 0, 16}, Samples16({1, 2}))},
      {"MP3 inside", MakeWav({0x55, 1, 48000, 16}, Samples16({1, 2}))},
      {"no data chunk", noData},
      {"no samples", MakeWav({}, {})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Counts start afresh for each case; otherwise the errors of earlier cases would add up.
    log().Clear();
    EXPECT_EQ(engine::AudioClip::FromWav(c.name, c.bytes), nullptr);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 1);
    // Together with the total of 1 above, this proves that the single line is the one carrying the
    // name.
    EXPECT_EQ(log().Count(engine::LogLevel::Error, c.name), 1) << "the line names the sound";
  }
}

// The header promises nearly 2 GiB while 6 bytes follow, so the length must be cut to what is
// there: three 16-bit mono samples.
TEST_F(WavDecoderTest, ADataChunkLongerThanTheFileKeepsTheSamplesPresent) {
  WavSpec spec;
  spec.claimedDataBytes = 0x7FFFFFF0;
  auto clip = engine::AudioClip::FromWav("truncated", MakeWav(spec, Samples16({16384, 16384, 16384})));
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->samples(), 3);
}

TEST_F(WavDecoderTest, LoadByNameIsCachedChecksTheNameAndRemembersFailures) {
  const std::vector<float> sine = crag::testing::SineSamples(500.f, 0.1, 0.5f, 48000);
  Bytes data;
  for (float s : sine) Put16(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(s * 32767.f)));
  const Bytes file = MakeWav({}, data);
  // The stream is a temporary, so the file is flushed and closed when this statement ends, before
  // Load reads it. Binary mode keeps sample bytes that look like line ends from being translated.
  std::ofstream(assetDir() / "sounds" / "beep.wav", std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));

  auto beep = engine::AudioClip::Load("beep");
  ASSERT_NE(beep, nullptr);
  EXPECT_EQ(beep->name(), "beep");
  EXPECT_EQ(engine::AudioClip::Load("beep"), beep) << "one clip per name";

  EXPECT_EQ(engine::AudioClip::Load("../beep"), nullptr);
  EXPECT_EQ(engine::AudioClip::Load("missing"), nullptr);
  EXPECT_EQ(engine::AudioClip::Load("missing"), nullptr);
  // Three loads failed but only two lines appear: the second request for "missing" is answered
  // from the remembered failure without logging again.
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 2) << "one line for the bad name, one for the missing file";
}

}  // namespace
