/*
 * Feeds hand-made influence lists and hit points to StatusVisualsOf and compares the marks it
 * returns, in order and in number. The cases sit in one table that a single loop runs, so a new
 * situation needs a new row and no new code. Each row gets a fresh CharacterIdentity, which keeps
 * one case from leaking into the next.
 */
#include "battle/stage/status_visuals.h"

#include <gmock/gmock.h>

#include "battle/combat/character_identity.h"

namespace lumenfort::testing {
namespace {

using ::testing::ElementsAreArray;

struct StatusCase {
  const char* name;
  std::vector<SkillInfluence> influences;
  int hp;
  // Order counts here: the first row lists its influences from taunt back to fire, yet the marks
  // must come out from fire to taunt.
  std::vector<StatusVisual> expected;
};

// Changes its own by-value copy and returns it, so the cleared flag is the sole difference from a
// running influence.
SkillInfluence Ended(SkillInfluence influence) {
  influence.isAlive = false;
  return influence;
}

TEST(StatusVisualsTest, EachRunningStatusShowsItsMarkOnce) {
  const StatusCase cases[] = {
      {"every kind, listed backwards",
       {SkillInfluence::Bless(BlessType::TAUNT, 1, 3), SkillInfluence::Bless(BlessType::REFLECT, 1, 3),
        SkillInfluence::Bless(BlessType::FEARLESS, 1, 3), SkillInfluence::Bless(BlessType::SHIELD, 50, 3),
        SkillInfluence::Cc(CCType::STUN, 2), SkillInfluence::Dot(DOTType::CURSE, 5, 3),
        SkillInfluence::Dot(DOTType::POISON, 5, 3), SkillInfluence::Dot(DOTType::ICE, 5, 3),
        SkillInfluence::Dot(DOTType::FIRE, 5, 3)},
       100,
       {StatusVisual::kFire, StatusVisual::kIce, StatusVisual::kPoison, StatusVisual::kCurse,
        StatusVisual::kStun, StatusVisual::kShield, StatusVisual::kFearless, StatusVisual::kReflect,
        StatusVisual::kTaunt}},
      {"two burns show one flame",
       {SkillInfluence::Dot(DOTType::FIRE, 5, 3), SkillInfluence::Dot(DOTType::FIRE, 9, 1)},
       100,
       {StatusVisual::kFire}},
      {"stat buffs show no mark",
       {SkillInfluence::Buff(BuffType::ATK, 20, 3), SkillInfluence::Buff(BuffType::FLEE, -10, 3)},
       100,
       {}},
      {"an ended status shows nothing",
       {Ended(SkillInfluence::Cc(CCType::STUN, 2)), SkillInfluence::Bless(BlessType::SHIELD, 10, 3)},
       100,
       {StatusVisual::kShield}},
      {"a fallen fighter shows nothing", {SkillInfluence::Dot(DOTType::POISON, 5, 3)}, 0, {}},
  };
  for (const StatusCase& c : cases) {
    CharacterIdentity identity;
    identity.HP = c.hp;
    identity.SkillInfluenceList = c.influences;
    // The row's name goes into the failure message because all rows fail at this one statement.
    EXPECT_THAT(StatusVisualsOf(identity), ElementsAreArray(c.expected)) << c.name;
  }
}

}  // namespace
}  // namespace lumenfort::testing
