/*
 * Derives a battle's map id and monster-row id from its mode flags, and generates dungeon enemies.
 * For each wave, BuildEnemyList turns the floor into an effective floor, which picks the wave
 * pattern and sets how far ranks and levels have grown, while the data id picks the monster row.
 * The flags, dungeon and floor must therefore be set before the waves are built.
 */
#include "rules/battle/battle_model.h"

#include <algorithm>

#include "base/format.h"
#include "rules/balance/balance_tables.h"
#include "rules/stat_math.h"

namespace lumenfort {
namespace {

constexpr int kWaveCount = 3;
constexpr float kTopFloor = 15;
constexpr int kHardFloorStep = 5;
constexpr int kHighestEnemyLevel = 99;

// The floors whose growth the special dungeon's floors 1 to 7 take.
constexpr int kSpecialEffectiveFloor[] = {1, 7, 15, 3, 15, 7, 15};

// The floor that a record's ranks and levels grow with.
int EffectiveFloor(const BattleModel& battle) {
  const int floor = battle.FloorIndex;
  // Hard mode is tested first, so it wins if both flags are set. Hard floor 2 grows like floor 10.
  if (battle.IsHard) return kHardFloorStep * floor;
  // Special floor 4 grows like floor 3. A floor outside 1 to 7 counts as 1, which keeps the index
  // inside the table.
  if (battle.IsSpecial) return floor >= 1 && floor <= 7 ? kSpecialEffectiveFloor[floor - 1] : 1;
  return floor;
}

int Grown(int start, int end, float progress) {
  return Truncate(static_cast<float>(start) + static_cast<float>(end - start) * progress);
}

}  // namespace

std::string BattleModel::ConvertedDungeonId() const {
  if (IsTowerBattle) return "ordeal_" + TwoDigits(DungeonIndex);
  if (IsArena || IsGuildArena || IsChampionArena) return "arena_" + TwoDigits(DungeonIndex);
  // Special dungeon 2 borrows the maps of the first three dungeons, floor by floor.
  if (IsSpecial && DungeonIndex == 2) return "dungeon_" + TwoDigits((FloorIndex + 2) % 3 + 1);
  if (IsSpecial) return "special_" + TwoDigits(DungeonIndex);
  return "dungeon_" + TwoDigits(DungeonIndex);
}

std::string BattleModel::ConvertedDungeonIdForData() const {
  if (IsTowerBattle) return "ordeal_" + TwoDigits(DungeonIndex);
  if (IsArena || IsGuildArena || IsChampionArena) return "arena_" + TwoDigits(DungeonIndex);
  // A special dungeon's later floors read the monster rows two and four numbers on.
  if (IsSpecial && FloorIndex <= 3) return "special_" + TwoDigits(DungeonIndex);
  // Special dungeon 1 thus reads row 1 on floors 1 to 3, row 3 on floors 4 and 5, and row 5 from
  // floor 6.
  if (IsSpecial && FloorIndex <= 5) return "special_" + TwoDigits(DungeonIndex + 2);
  if (IsSpecial) return "special_" + TwoDigits(DungeonIndex + 4);
  return "dungeon_" + TwoDigits(DungeonIndex);
}

Characters BattleModel::BuildEnemyList(int wave, const BalanceTables& tables) const {
  const int floor = EffectiveFloor(*this);
  const DungeonMobPatternInfoModel& pattern = tables.GetDungeonMobPatternInfo(0, floor);
  const std::string dataId = ConvertedDungeonIdForData();
  const DungeonMobInfoModel* monsters = tables.GetDungeonMobInfo(dataId);
  if (!monsters) throw BalanceError("no monster row for " + dataId);
  // Growth stops at floor 15: hard floor 4 counts as 20, and its progress is held at 1.
  const float progress = std::clamp(static_cast<float>(floor) / kTopFloor, 0.0f, 1.0f);

  Characters enemies;
  for (const std::string& slotName : pattern.WavePositions(wave)) {
    const MobSlot slot = monsters->SlotNamed(slotName);
    auto enemy = std::make_shared<CharacterInstanceModel>(slot.characterId);
    const CharacterGrowthInfoModel* growth = tables.GetCharacterGrowth(enemy->CharacterId);
    if (!growth) throw BalanceError("no growth row for " + enemy->CharacterId);

    int level = Grown(slot.startLevel, slot.endLevel, progress);
    // Doubling comes before the cap, so 30 becomes 60 but 60 becomes 99. The rank is not doubled.
    if (IsHard) level *= 2;
    level = std::min(level, kHighestEnemyLevel);
    const int rank = Grown(slot.startRank, slot.endRank, progress);

    enemy->GrowthInfo = {.Star = growth->SS, .SubStar = 0, .Rank = rank, .Level = level, .Exp = 0};
    enemy->SkillGrowthInfo = {level, level, level};
    enemy->SlotInfo = {rank, rank, rank, rank, rank, rank};
    enemies.push_back(std::move(enemy));
  }
  return enemies;
}

void BattleModel::BuildEnemyLists(const BalanceTables& tables) {
  // The waves are gathered first, so that a missing row in a later wave leaves EnemyList
  // unchanged. A second call would append three more.
  std::vector<Characters> waves;
  for (int wave = 1; wave <= kWaveCount; ++wave) waves.push_back(BuildEnemyList(wave, tables));
  for (Characters& wave : waves) EnemyList.push_back(std::move(wave));
}

void BattleModel::BuildEnemyLists(Characters characterList) {
  EnemyList.push_back(std::move(characterList));
}

void BattleModel::BuildEnemyLists(Characters firstCharacterList, Characters secondCharacterList,
                                  Characters thirdCharacterList) {
  EnemyList.push_back(std::move(firstCharacterList));
  EnemyList.push_back(std::move(secondCharacterList));
  EnemyList.push_back(std::move(thirdCharacterList));
}

}  // namespace lumenfort
