#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "rules/balance/title_tables.h"

namespace lumenfort {

// The five temples, by their place in TempleListModel::TempleList.
enum class TempleType { PATK = 0, MATK = 1, PDEF = 2, MDEF = 3, HP = 4 };

// One temple statue of a player: whether it is open, and its level, which picks its battle buff.
struct TempleModel {
  bool IsLocked = false;
  std::string TempleId;
  int TempleTypeIndex = 0;
  int Level = 0;
  int TryCount = 0;  // failed level-ups since the last success
  RECORD(TempleModel, IsLocked, TempleId, TempleTypeIndex, Level, TryCount)

  TempleType Type() const { return static_cast<TempleType>(TempleTypeIndex); }
  bool IsMaxLevel(const TempleBalanceModel& balance) const { return Level >= balance.TempleMaxLevel; }
};

// A player's temples, indexed by TempleType.
struct TempleListModel {
  std::vector<TempleModel> TempleList;
  RECORD(TempleListModel, TempleList)
};

// The player's adventure group; in battle it buffs a team by twice its level.
struct AdventureGroupModel {
  int Level = 0;
  int Exp = 0;
  int NextExp = 0;
  bool IsMaxLevel = false;
  std::vector<std::string> MasterCharacterIdList;  // characters whose master reward was received
  RECORD(AdventureGroupModel, Level, Exp, NextExp, IsMaxLevel, MasterCharacterIdList)
};

}  // namespace lumenfort
