/*
 * Checks how a skill's description picks its text key and fills in the arguments, then that the
 * game's own skills find those texts in every language. The first test passes a format function
 * that echoes the key and its placeholders, so the expected strings show the choice itself. The
 * second passes one that collects keys, and compares them with the built text sheet.
 */
#include "screens/characters/info/skill_description.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "base/installation.h"
#include "core/models/language_data_model.h"
#include "rules/balance/balance_tables.h"

namespace lumenfort {
namespace {

// Each format shows its key and arguments, so that a case reads which text and values it chose.
std::string Echo(std::string_view key) {
  if (key.starts_with("stat_") || key == "skill_desc_Rearmost" || key == "skill_desc_ResetSP")
    return std::string(key);
  return std::string(key) + " {0}|{1}|{2}|{3}";
}

TEST(SkillDescription, EachKindFillsItsTextWithItsOwnArguments) {
  // Power at attack 100 and level 3: trunc(1.5 x 100) + trunc(2 x 3) = 156.
  const auto skill = [](std::string type, int range) {
    return SkillInfoModel{.Range = range,
                          .ATKFactor = 1.5f,
                          .LevelFactor = 2,
                          .AdditionalFactor = 0.25f,
                          .Type = std::move(type),
                          .Duration = 4.5f};
  };
  // The key joins kind and range. A stat at the end of the type is split off and becomes an
  // argument, so AttackDebuffPDEF turns into AttackDebuff and stat_pdef, while HealBuffFearless
  // stays whole. The 39 is the power times the additional factor, 156 x 0.25, and Reflect shows
  // the same factor as 25 percent.
  const std::pair<SkillInfoModel, std::string> cases[] = {
      {skill("AttackDebuffPDEF", 1), "skill_desc_AttackDebuff_1 156|4.5|stat_pdef|39"},
      {skill("HealBuffFearless", 4), "skill_desc_HealBuffFearless_4 156|4.5|{2}|{3}"},
      {skill("HealBuffSPRE", 4), "skill_desc_HealBuff_4 156|4.5|stat_spre|39"},
      {skill("BuffATK", 4), "skill_desc_Buff_4 156|4.5|stat_atk|{3}"},
      {skill("Fearless", 0), "skill_desc_Fearless_0 160.5|3220|stat_atk|{3}"},
      {skill("Reflect", 0), "skill_desc_Reflect_0 160.5|25|{2}|{3}"},
      {skill("Taunt", 0), "skill_desc_Taunt_0 4.5|156|stat_pdef|stat_mdef"},
      {skill("AttackFire", 4), "skill_desc_AttackFire_4 156|4.5|{2}|{3}"},
  };
  // The numbers are physical attack, magical attack and level. The 7 must leave no trace in the
  // results, since physical attack is present.
  for (const auto& [row, want] : cases) EXPECT_EQ(SkillDescription(row, 100, 7, 3, Echo), want) << row.Type;

  // The target phrase goes directly in front of the text, and the reset phrase follows after a
  // space.
  SkillInfoModel rear = skill("Attack", 1);
  rear.Target = "Rearmost";
  rear.IsResetSP = true;
  EXPECT_EQ(SkillDescription(rear, 0, 100, 3, Echo),
            "skill_desc_Rearmostskill_desc_Attack_1 156|4.5|{2}|{3} skill_desc_ResetSP")
      << "magical attack stands in for a hero without physical attack";
}

// A file that cannot be opened gives an empty string, not an error.
std::string ReadBuilt(const std::string& path) {
  std::ifstream in(AssetFolder() / (path + ".json"), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every kind and range that a skill of the game uses has its text, in every language.
TEST(SkillDescription, EveryKindAndRangeInUseHasItsText) {
  BalanceInfoModel skills;
  skills.FromJson(ReadBuilt("Balance Sheets/Dummy/balance_skill_dummy"));
  // Stops here if no skills were read, as the loops below would otherwise pass without having
  // checked one.
  ASSERT_TRUE(skills.SkillInfo && !skills.SkillInfo->empty());
  LanguageDataModel sheet;
  sheet.FromJson(ReadBuilt("Text Sheets/text_language"));
  std::set<std::string> texts;
  const auto filled = [](const std::optional<std::string>& text) { return text && !text->empty(); };
  // A text counts as present when all five languages have a non-empty entry, so one missing
  // translation fails the key.
  for (const LocalizationModel& row : sheet.UI)
    if (filled(row.English) && filled(row.ChineseSimplified) && filled(row.ChineseTraditional) &&
        filled(row.Japanese) && filled(row.Korean))
      texts.insert(row.Id);
  std::set<std::string> used = {"skill_desc_Rearmost", "skill_desc_ResetSP"};
  const auto keep = [&](std::string_view key) {
    used.insert(std::string(key));
    return std::string(key);
  };
  // Works on a copy of each row, so both optional phrases can be forced on without altering the
  // sheet.
  for (SkillInfoModel row : *skills.SkillInfo) {
    row.Target = "Rearmost";
    row.IsResetSP = true;
    // The description itself is dropped. What matters is the keys that keep records while it is
    // put together, so the numbers can be arbitrary.
    SkillDescription(row, 1, 1, 1, keep);
  }
  for (const std::string& key : used) EXPECT_TRUE(texts.contains(key)) << key;
}

}  // namespace
}  // namespace lumenfort
