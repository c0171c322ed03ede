// Mixer assets: the group tree and its paths, exposed parameters, mixers feeding other mixers, and authoring
// mistakes that must load as far as they can with a clear line each.

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "tests/engine/audio/AudioTest.h"

namespace {

using crag::testing::Peak;

// Reduces groups to their paths so that a failed comparison prints readable names instead of
// pointers; the order is kept and is part of what the tests check.
std::vector<std::string> Paths(const std::vector<engine::AudioMixerGroup*>& groups) {
  std::vector<std::string> out;
  for (const auto* g : groups) out.push_back(g->path());
  return out;
}

class AudioMixerAssetTest : public crag::testing::AudioTest {
 protected:
  void SetUp() override {
    // This tree is written anew for each test. UI and Engine sit below SFX, so changing SFX
    // reaches both, while Music is a separate branch. Normal sets no values, so it stands for the
    // authored levels.
    WriteMixer("Game", R"({
      "groups": [ { "name": "Master" }, { "name": "Music", "parent": "Master" }, { "name": "SFX", "parent": "Master" },
                  { "name": "Engine", "parent": "SFX", "volume": -3 }, { "name": "UI", "parent": "SFX" } ],
      "exposed": [ { "name": "Volume", "group": "Master", "property": "volume" },
                   { "name": "MusicVolume", "group": "Music", "property": "volume" },
                   { "name": "Pitch", "group": "Engine", "property": "Pitch" } ],
      "snapshots": [ { "name": "Normal" }, { "name": "Paused", "groups": { "SFX": { "volume": -80 } } } ]
    })");
  }
};

TEST_F(AudioMixerAssetTest, FindMatchingGroupsWalksTheTreeByPath) {
  engine::AudioMixer* mixer = engine::AudioMixer::Load("Game");
  ASSERT_NE(mixer, nullptr);
  // A query matches whole path segments, at any depth, and brings in everything below the match,
  // parents before children. That is why "SFX" finds three groups and "FX" finds none, although it
  // is the tail of a name.
  const struct {
    const char* subPath;
    std::vector<std::string> paths;
  } cases[] = {
      {"Master", {"Master", "Master/Music", "Master/SFX", "Master/SFX/Engine", "Master/SFX/UI"}},
      {"SFX", {"Master/SFX", "Master/SFX/Engine", "Master/SFX/UI"}},
      {"Master/SFX/UI", {"Master/SFX/UI"}},
      {"SFX/Engine", {"Master/SFX/Engine"}},
      {"FX", {}},
      {"Nope", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.subPath);
    EXPECT_EQ(Paths(mixer->FindMatchingGroups(c.subPath)), c.paths);
  }
  EXPECT_EQ(mixer->FindMatchingGroups("Master").front()->audioMixer(), mixer);
  EXPECT_EQ(engine::AudioMixer::Load("Game"), mixer) << "one mixer per name and world";
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(AudioMixerAssetTest, ExposedParametersReadBackClampedAndUnknownNamesAreRefused) {
  engine::AudioMixer* mixer = engine::AudioMixer::Load("Game");
  // The odd starting value shows that GetFloat really writes its result.
  float value = 123.f;
  ASSERT_TRUE(mixer->GetFloat("Volume", value));
  EXPECT_FLOAT_EQ(value, 0.f);
  ASSERT_TRUE(mixer->GetFloat("Pitch", value));
  EXPECT_FLOAT_EQ(value, 1.f);

  // Volume is limited to -80 to 20 dB and pitch to 0.01 to 10. Out-of-range values are clamped and
  // still return true. The order matters: the last Volume case leaves 20, which the NaN check
  // below expects to find unchanged.
  const struct {
    const char* name;
    float set;
    float readBack;
  } cases[] = {{"Volume", -27.f, -27.f}, {"Volume", -200.f, -80.f}, {"Volume", 40.f, 20.f},
               {"Pitch", 1.7f, 1.7f},    {"Pitch", 0.f, 0.01f},     {"Pitch", 50.f, 10.f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " = " << c.set);
    ASSERT_TRUE(mixer->SetFloat(c.name, c.set));
    ASSERT_TRUE(mixer->GetFloat(c.name, value));
    EXPECT_FLOAT_EQ(value, c.readBack);
  }
  EXPECT_FALSE(mixer->SetFloat("Volume", std::nanf("")));
  ASSERT_TRUE(mixer->GetFloat("Volume", value));
  EXPECT_FLOAT_EQ(value, 20.f) << "a NaN leaves the level alone";
  EXPECT_FALSE(mixer->SetFloat("volume", 0.f)) << "names are exact";
  EXPECT_FALSE(mixer->GetFloat("Missing", value));
  EXPECT_FALSE(mixer->ClearFloat("Missing"));
}

TEST_F(AudioMixerAssetTest, AMixerFeedingAnotherIsScaledByTheWholeChain) {
  // The sound passes through three levels: Master of this mixer, then Music and Master of "Game".
  WriteMixer("Music", R"({ "output": { "mixer": "Game", "group": "Music" },
                           "groups": [ { "name": "Master" } ],
                           "exposed": [ { "name": "Volume", "group": "Master", "property": "volume" } ] })");
  engine::AudioMixer* music = engine::AudioMixer::Load("Music");
  engine::AudioMixer* game = engine::AudioMixer::Load("Game");
  ASSERT_EQ(music->outputAudioMixerGroup(), game->FindMatchingGroups("Music").front());

  engine::AudioSource* source = MakeSource(Sine(500.f, 1.0), true);
  source->SetOutputAudioMixerGroup(music->FindMatchingGroups("Master").front());
  source->Play();
  // -6.0206 dB is a factor of 0.5, so three of them in a row give 0.5 * 0.5 * 0.5 = 0.125.
  music->SetFloat("Volume", -6.0206f);
  game->SetFloat("MusicVolume", -6.0206f);
  game->SetFloat("Volume", -6.0206f);
  EXPECT_NEAR(Peak(Render(960).Left()), 0.125f, 1e-3f);

  game->FindSnapshot("Paused")->TransitionTo(0.f);
  EXPECT_NEAR(Peak(Render(960).Left(256)), 0.125f, 1e-3f) << "the pause snapshot silences SFX, not music";
  source->SetOutputAudioMixerGroup(game->FindMatchingGroups("SFX/UI").front());
  // The result is exactly 0, so -80 dB counts as silence; as a plain factor it would still let
  // through 0.0001 of the signal.
  EXPECT_EQ(Peak(Render(960).Left(256)), 0.f);
}

TEST_F(AudioMixerAssetTest, AuthoringMistakesLoadAsFarAsTheyCanWithALineEach) {
  // The paths show what survives each mistake. Without usable groups a lone Master remains, a
  // group with an unknown parent goes under the root, and of two groups with the same name the
  // first stays and takes the children. BadValues has five separate faults: the text volume, group
  // Z, property "reverb", snapshot group Q and start snapshot T.
  const struct {
    const char* name;
    const char* json;
    int errors;
    std::vector<std::string> paths;
  } cases[] = {
      {"NotJson", "{ groups: nope", 2, {"Master"}},
      {"NotAnObject", "[1, 2]", 1, {"Master"}},
      {"NoGroups", R"({ "exposed": [] })", 1, {"Master"}},
      {"Orphan", R"({ "groups": [ { "name": "Root" }, { "name": "Lost", "parent": "Nowhere" } ] })", 1,
       {"Root", "Root/Lost"}},
      {"Twice",
       R"({ "groups": [ { "name": "A" }, { "name": "A", "parent": "A" }, { "name": "B", "parent": "A" } ] })", 1,
       {"A", "A/B"}},
      {"BadValues", R"({ "groups": [ { "name": "A", "volume": "loud", "pitch": 2 } ],
                         "exposed": [ { "name": "X", "group": "Z", "property": "volume" },
                                      { "name": "Y", "group": "A", "property": "reverb" } ],
                         "snapshots": [ { "name": "S", "groups": { "Q": { "volume": 0 } } } ],
                         "startSnapshot": "T" })",
       5, {"A"}},
      {"Self", R"({ "output": { "mixer": "Self" }, "groups": [ { "name": "A" } ] })", 1, {"A"}},
      {"../Escape", "{}", 1, {"Master"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The expected count is per case, so lines from the previous one have to go first.
    log().Clear();
    // A name with a slash gets no file; that case tests the name alone.
    if (std::string(c.name).find('/') == std::string::npos) WriteMixer(c.name, c.json);
    engine::AudioMixer* mixer = engine::AudioMixer::Load(c.name);
    ASSERT_NE(mixer, nullptr);
    // An empty query returns the whole tree.
    EXPECT_EQ(Paths(mixer->FindMatchingGroups("")), c.paths);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), c.errors);
  }
}

TEST_F(AudioMixerAssetTest, MixersRoutedInACircleStopAtTheFirstRepeat) {
  WriteMixer("A", R"({ "output": { "mixer": "B" }, "groups": [ { "name": "Master" } ] })");
  WriteMixer("B", R"({ "output": { "mixer": "A" }, "groups": [ { "name": "Master" } ] })");
  // Loading A also loads B for its output, and B in turn asks for A, which is still being loaded.
  // The link is cut there: A keeps its output, B gets none, and the error appears once even though
  // B is requested again below.
  engine::AudioMixer* a = engine::AudioMixer::Load("A");
  engine::AudioMixer* b = engine::AudioMixer::Load("B");
  EXPECT_EQ(a->outputAudioMixerGroup(), b->FindMatchingGroups("Master").front());
  EXPECT_EQ(b->outputAudioMixerGroup(), nullptr);
  EXPECT_EQ(log().Count(engine::LogLevel::Error, "leads back to itself"), 1);
}

TEST_F(AudioMixerAssetTest, WeightedSnapshotsBlendTheirValues) {
  engine::AudioMixer* mixer = engine::AudioMixer::Load("Game");
  const engine::AudioMixerSnapshot* snapshots[] = {mixer->FindSnapshot("Normal"), mixer->FindSnapshot("Paused")};
  // Weights are relative, so 3 and 1 mean 0.75 and 0.25. The blend is done in decibels: 0 * 0.75 +
  // -80 * 0.25 = -20 dB, a factor of 0.1. Blending the linear factors would give about 0.75
  // instead.
  const float weights[] = {3.f, 1.f};
  mixer->TransitionToSnapshots(snapshots, weights, 0.f);
  engine::AudioSource* source = MakeSource(Sine(500.f, 1.0), true);
  source->SetOutputAudioMixerGroup(mixer->FindMatchingGroups("UI").front());
  source->Play();
  EXPECT_NEAR(Peak(Render(960).Left()), std::pow(10.f, -20.f / 20.f), 1e-3f) << "a quarter of the way to -80 dB";

  // With a weight sum of zero there is nothing to scale by, so the call reports an error.
  const float none[] = {0.f, 0.f};
  mixer->TransitionToSnapshots(snapshots, none, 0.f);
  EXPECT_EQ(log().Count(engine::LogLevel::Error, "no positive weight"), 1);
}

}  // namespace
