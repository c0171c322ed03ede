// The sounds and mixers the game ships: each must load cleanly, in the format the generator writes, and the
// mixers must offer the groups and names the game's code asks for.

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/asset/AssetDatabase.h"
#include "engine/audio/AudioMixer.h"
#include "tests/engine/audio/AudioTest.h"

namespace {

// Uses the game's real asset folder. SetUp runs after the AudioTest constructor and so replaces
// the temporary root set there; the base destructor still restores the earlier one.
class GameAssetsTest : public crag::testing::AudioTest {
 protected:
  void SetUp() override { engine::AssetDatabase::SetAssetRoot(CRAG_ASSET_DIR); }
};

// Reads the first 44 bytes, the size of a plain PCM WAV header. The buffer starts zeroed, so a
// missing or short file fails the format checks below instead of giving random values.
std::vector<std::uint8_t> Header(const std::filesystem::path& path) {
  std::vector<std::uint8_t> bytes(44);
  std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), 44);
  return bytes;
}

TEST_F(GameAssetsTest, EverySoundIsSmallMono22kHz16BitAndLoads) {
  const std::filesystem::path folder = std::filesystem::path(CRAG_ASSET_DIR) / "sounds";
  std::uintmax_t total = 0;
  int sounds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".wav") continue;
    SCOPED_TRACE(entry.path().filename().string());
    ++sounds;
    total += entry.file_size();
    const std::vector<std::uint8_t> h = Header(entry.path());
    EXPECT_EQ(h[22] | (h[23] << 8), 1) << "mono";
    // Multi-byte fields are little-endian: 22050 is stored as 34 then 86, and 34 + 86 * 256 =
    // 22050.
    EXPECT_EQ(h[24] | (h[25] << 8) | (h[26] << 16), 22050) << "22050 Hz";
    EXPECT_EQ(h[34] | (h[35] << 8), 16) << "16-bit";
    auto clip = engine::AudioClip::Load(entry.path().stem().string());
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->length(), 0.f);
    EXPECT_LE(clip->length(), 12.f) << "short loops and effects only";
  }
  // Without this, a folder with no sounds would pass, since the loop would check nothing.
  EXPECT_GT(sounds, 0);
  // At 44100 bytes per second of 16-bit mono, 3 MiB leaves room for about 71 seconds of sound in
  // total.
  EXPECT_LT(total, 3u * 1024 * 1024);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(GameAssetsTest, TheMixersLoadCleanlyWithTheNamesTheGameUses) {
  // Lists the names each mixer must offer. They are looked up as strings, so renaming one in an
  // asset fails here.
  const struct {
    const char* mixer;
    std::vector<const char*> parameters;
    std::vector<const char*> snapshots;
  } cases[] = {
      {"GameMixer", {"Volume", "MusicVolume", "SFXVolume", "EngineVolume", "UIVolume", "Pitch"},
       {"Normal", "Paused", "InAir", "Muted"}},
      {"MusicMixer", {"Volume"}, {}},
      {"SfxMixer", {"Volume"}, {}},
      {"EngineMixer", {"Volume", "Pitch"}, {"Muted", "Enabled"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mixer);
    engine::AudioMixer* mixer = engine::AudioMixer::Load(c.mixer);
    ASSERT_FALSE(mixer->FindMatchingGroups("Master").empty());
    for (const char* name : c.parameters) {
      float value = 0.f;
      EXPECT_TRUE(mixer->GetFloat(name, value)) << name;
    }
    for (const char* name : c.snapshots) EXPECT_NE(mixer->FindSnapshot(name), nullptr) << name;
    // GameMixer is the end of the chain and is exempt; the other mixers must have an output group
    // to feed.
    if (std::string(c.mixer) != "GameMixer") {
      EXPECT_NE(mixer->outputAudioMixerGroup(), nullptr) << "feeds the game mixer";
    }
  }
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
