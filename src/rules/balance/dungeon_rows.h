#pragma once

#include <array>
#include <string>

#include "base/record.h"

// The rows of the balance tables that describe dungeons: who fights on each floor, and what a clear gives.
namespace lumenfort {

// One monster place of a dungeon's monster row: the monster and the ranges its rank and level grow over.
struct MobSlot {
  std::string characterId;
  int startRank = 0;
  int endRank = 0;
  int startLevel = 0;
  int endLevel = 0;
};

// The six monsters that a dungeon's waves draw from, keyed by the battle's data id.
struct DungeonMobInfoModel {
  std::string DungeonId;
  int Pattern = 0;  // not read: the waves always use the first pattern list
  std::string Slot1;
  int Slot1StartRank = 0;
  int Slot1EndRank = 0;
  int Slot1StartLevel = 0;
  int Slot1EndLevel = 0;
  std::string Slot2;
  int Slot2StartRank = 0;
  int Slot2EndRank = 0;
  int Slot2StartLevel = 0;
  int Slot2EndLevel = 0;
  std::string Slot3;
  int Slot3StartRank = 0;
  int Slot3EndRank = 0;
  int Slot3StartLevel = 0;
  int Slot3EndLevel = 0;
  std::string Slot4;
  int Slot4StartRank = 0;
  int Slot4EndRank = 0;
  int Slot4StartLevel = 0;
  int Slot4EndLevel = 0;
  std::string Slot5;
  int Slot5StartRank = 0;
  int Slot5EndRank = 0;
  int Slot5StartLevel = 0;
  int Slot5EndLevel = 0;
  std::string Slot6;
  int Slot6StartRank = 0;
  int Slot6EndRank = 0;
  int Slot6StartLevel = 0;
  int Slot6EndLevel = 0;
  RECORD(DungeonMobInfoModel, DungeonId, Pattern, Slot1, Slot1StartRank, Slot1EndRank, Slot1StartLevel,
         Slot1EndLevel, Slot2, Slot2StartRank, Slot2EndRank, Slot2StartLevel, Slot2EndLevel, Slot3,
         Slot3StartRank, Slot3EndRank, Slot3StartLevel, Slot3EndLevel, Slot4, Slot4StartRank, Slot4EndRank,
         Slot4StartLevel, Slot4EndLevel, Slot5, Slot5StartRank, Slot5EndRank, Slot5StartLevel, Slot5EndLevel,
         Slot6, Slot6StartRank, Slot6EndRank, Slot6StartLevel, Slot6EndLevel)

  // The place a wave pattern names: "Slot1" to "Slot5" are those places, any other text is the sixth.
  MobSlot SlotNamed(std::string_view slotName) const;
};

// For one floor, which monster place stands at each of the four battle positions of its three waves.
struct DungeonMobPatternInfoModel {
  std::string Wave1Position1;
  std::string Wave1Position2;
  std::string Wave1Position3;
  std::string Wave1Position4;
  std::string Wave2Position1;
  std::string Wave2Position2;
  std::string Wave2Position3;
  std::string Wave2Position4;
  std::string Wave3Position1;
  std::string Wave3Position2;
  std::string Wave3Position3;
  std::string Wave3Position4;
  RECORD(DungeonMobPatternInfoModel, Wave1Position1, Wave1Position2, Wave1Position3, Wave1Position4,
         Wave2Position1, Wave2Position2, Wave2Position3, Wave2Position4, Wave3Position1, Wave3Position2,
         Wave3Position3, Wave3Position4)

  // Waves 1 and 2 have their own positions; any other wave number reads the third wave's.
  std::array<std::string, 4> WavePositions(int wave) const;
};

// A dungeon's entry price, the gold and experience of its floors, and which ingredients and memory pieces
// its clears give.
struct DungeonTicketRewardInfoModel {
  std::string Id;
  int RT = 0;
  int SG = 0;
  int GI = 0;
  int SE = 0;
  int EI = 0;
  std::string R1P;
  int R1T = 0;
  std::string R2P;
  int R2T = 0;
  std::string R3P;
  int R3T = 0;
  std::string H1R;
  std::string H2R;
  std::string H3R;
  RECORD(DungeonTicketRewardInfoModel, Id, RT, SG, GI, SE, EI, R1P, R1T, R2P, R2T, R3P, R3T, H1R, H2R, H3R)

  std::string DungeonId() const { return "dungeon_" + Id; }
  int RequiredTicket() const { return RT; }
  int StartGold() const { return SG; }
  int GoldIncrease() const { return GI; }
  int StartExp() const { return SE; }
  int ExpIncrease() const { return EI; }
  const std::string& Reward1Pattern() const { return R1P; }
  int Reward1Tier() const { return R1T; }
  const std::string& Reward2Pattern() const { return R2P; }
  int Reward2Tier() const { return R2T; }
  const std::string& Reward3Pattern() const { return R3P; }
  int Reward3Tier() const { return R3T; }
  std::string Hard1Reward() const { return "character_" + H1R; }
  std::string Hard2Reward() const { return "character_" + H2R; }
  std::string Hard3Reward() const { return "character_" + H3R; }
};

// The three ingredient families that a main-dungeon floor rewards.
struct DungeonRewardPatternInfoModel {
  std::string IG1;
  std::string IG2;
  std::string IG3;
  RECORD(DungeonRewardPatternInfoModel, IG1, IG2, IG3)

  std::string Ingredient1() const { return "ingredient_" + IG1; }
  std::string Ingredient2() const { return "ingredient_" + IG2; }
  std::string Ingredient3() const { return "ingredient_" + IG3; }
};

}  // namespace lumenfort
