/*
 * Writes preferences to a file, opens them again and checks what comes back, including after the
 * file was damaged. An object reads its file when it is built and saves its changes on Save or in
 * its destructor, so the tests close one in an inner block before they open the next. The device
 * id rides on the same storage: it is drawn once and then read back.
 */
#include "engine/device/preferences.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "support/temporary_folder.h"

namespace lumenfort::engine {
namespace {

class PreferencesTest : public ::testing::Test {
 protected:
  // Declared before the path, which is built from it. Nothing here makes the "data" folder, so the
  // first save has to.
  TemporaryFolder folder;
  std::filesystem::path file = folder.Path() / "data" / "preferences.json";
};

TEST_F(PreferencesTest, ValuesSurviveAReopen) {
  {
    Preferences preferences(file);
    // Too large for 32 bits, so the number must be kept in 64.
    preferences.SetInt("stat_play_count", 9'000'000'000);
    preferences.SetFloat("option_bgm_volume", 0.1f);
    preferences.SetText("VT_LoggedAccountId", "账号 42");
    preferences.SetText("gone", "x");
    preferences.Delete("gone");
    preferences.Save();
  }
  Preferences preferences(file);
  EXPECT_EQ(preferences.GetInt("stat_play_count"), 9'000'000'000);
  EXPECT_EQ(preferences.GetFloat("option_bgm_volume"), 0.1f);
  EXPECT_EQ(preferences.GetText("VT_LoggedAccountId"), "账号 42");
  EXPECT_FALSE(preferences.Has("gone"));
  EXPECT_TRUE(preferences.Has("option_bgm_volume"));
  // Another kind of value, or none, gives the fallback.
  EXPECT_EQ(preferences.GetInt("option_bgm_volume", -1), -1);
  // Numbers keep their kind: a whole number is not read as a float, nor a float as a whole number.
  EXPECT_EQ(preferences.GetFloat("stat_play_count", 2.5f), 2.5f);
  EXPECT_EQ(preferences.GetText("missing", "fallback"), "fallback");
}

TEST_F(PreferencesTest, TheDestructorSavesAndWholeNumberFloatsStayFloats) {
  { Preferences(file).SetFloat("volume", 1); }
  // Had the 1 been stored as a whole number, this would give the fallback 0.5.
  EXPECT_EQ(Preferences(file).GetFloat("volume", 0.5f), 1);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndNeverOverwritten) {
  // Three kinds of damage: text that is not JSON, JSON that is not an object, and a value of a
  // kind that preferences do not hold.
  for (const std::string damaged : {"{\"cut off", "[1, 2]", "{\"flag\": true}"}) {
    std::filesystem::create_directories(file.parent_path());
    WriteFileAtomically(file, damaged);
    {
      Preferences preferences(file);
      EXPECT_FALSE(preferences.Has("flag"));
      ASSERT_FALSE(preferences.SetAside().empty()) << damaged;
      EXPECT_EQ(ReadFile(preferences.SetAside()), damaged);
      // Saved as the block ends, into a new file under the usual name; the damaged text stays in
      // its own.
      preferences.SetInt("fresh", 1);
    }
    EXPECT_EQ(Preferences(file).GetInt("fresh"), 1);
    // Clears the way for the next damaged text, while the copies set aside stay. That is why the
    // third one ends up as ".damaged-3".
    std::filesystem::remove(file);
  }
  // Each damaged file kept its own name.
  EXPECT_EQ(ReadFile(file.string() + ".damaged"), "{\"cut off");
  EXPECT_EQ(ReadFile(file.string() + ".damaged-3"), "{\"flag\": true}");
}

TEST_F(PreferencesTest, TheDeviceIdIsRandomAndStable) {
  Random random(1);
  Random other(2);
  std::string first;
  {
    Preferences preferences(file);
    first = DeviceId(preferences, [&] { return random.Bits(); });
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
  }
  Preferences preferences(file);
  const auto draw = [&] { return other.Bits(); };
  // This generator has another seed, so a newly drawn id would differ; the equal one can only come
  // from the file.
  EXPECT_EQ(DeviceId(preferences, draw), first);
  Preferences elsewhere(folder.Path() / "other.json");
  EXPECT_NE(DeviceId(elsewhere, draw), first);
}

}  // namespace
}  // namespace lumenfort::engine
