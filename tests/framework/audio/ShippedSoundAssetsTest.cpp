// The game's own sound data: every playlist in assets/config loads cleanly, routes to a mixer with a "Master"
// group and a "Volume" level, and is heard when played.

#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/asset/AssetDatabase.h"
#include "tests/framework/audio/AudioControllerFixture.h"

namespace crag::testing {
namespace {

std::vector<std::string> ShippedPlayers() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(engine::AssetDatabase::AssetRoot() / "config")) {
    const std::string stem = entry.path().stem().string();
    if (stem.starts_with("sfx_") || stem.starts_with("music_") || stem.starts_with("ambience_")) names.push_back(stem);
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(AudioControllerTest, EveryShippedPlaylistLoadsAndIsHeard) {
  const std::vector<std::string> names = ShippedPlayers();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    SoundPlayerSO* player = engine::AssetDatabase::LoadConfig<SoundPlayerSO>(name);
    ASSERT_FALSE(player->_sounds.empty());
    EXPECT_GT(player->weightedSum, 0);
    for (const SoundDataSO* sound : player->_sounds) {
      EXPECT_TRUE(sound->_hasMultipleParts ? (sound->_introAudioClip || sound->_loopingAudioClip ||
                                              sound->_endingAudioClip)
                                           : static_cast<bool>(sound->_audioClip))
          << sound->name() << " has no clip";
    }
    engine::AudioMixer* playerMixer = player->audioMixer();
    ASSERT_NE(playerMixer, nullptr);
    EXPECT_FALSE(playerMixer->FindMatchingGroups("Master").empty());
    float level = 0.f;
    EXPECT_TRUE(playerMixer->GetFloat("Volume", level));

    if (name.starts_with("music_")) {
      controller->PlayMusic(player, 0.f);
    } else {
      controller->PlaySfx(player);
    }
    EXPECT_GT(ListenRms(), 0.01f);  // the play starts at once; the shortest click lasts about 25 ms
    controller->StopMusicImmediate();
    player->Stop();
    Frames(2);
  }
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0);
}

}  // namespace
}  // namespace crag::testing
