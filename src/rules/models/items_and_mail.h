#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/record.h"

// Items, rewards and mail: the small records that many families of the backend's answers share.
namespace lumenfort {

// A stack of tickets, with the backend's id of the item instance.
struct ConsumableItemModel {
  std::string InstanceId;
  int Count = 0;
  RECORD(ConsumableItemModel, InstanceId, Count)
};

struct IngredientModel {
  std::string Id;  // "ingredient_" id
  int Count = 0;
  RECORD(IngredientModel, Id, Count)
};

struct IngredientListModel {
  std::vector<IngredientModel> IngredientList;
  RECORD(IngredientListModel, IngredientList)
};

// A character's shards, which raise its sub-stars and stars.
struct MemoryPieceModel {
  std::string Id;
  int Count = 0;
  RECORD(MemoryPieceModel, Id, Count)
};

struct MemoryPieceListModel {
  std::vector<MemoryPieceModel> MemoryPieceList;
  RECORD(MemoryPieceListModel, MemoryPieceList)
};

// One character drawn by a summon, and the summon tokens given with it.
struct GachaResultModel {
  std::string CharacterId;
  int Token = 0;
  RECORD(GachaResultModel, CharacterId, Token)
};

// One summon's results in the order drawn.
struct GachaResultListModel {
  std::vector<GachaResultModel> GachaResultList;
  RECORD(GachaResultListModel, GachaResultList)
};

struct PostRewardModel {
  std::string ItemId;
  std::string ItemCode;
  int Count = 0;
  RECORD(PostRewardModel, ItemId, ItemCode, Count)
};

// One mail: its id (sent back to claim or delete it), text, attachment and expiry in seconds since 1970.
struct PostModel {
  int Id = 0;
  std::string Message;
  std::optional<PostRewardModel> AttachedItem;
  double ExpiredTime = 0;
  RECORD(PostModel, Id, Message, AttachedItem, ExpiredTime)
};

struct PostListModel {
  std::vector<PostModel> MailList;
  RECORD(PostListModel, MailList)
};

// Everything that claiming all mail granted.
struct PostRewardListModel {
  std::vector<PostRewardModel> ItemList;
  RECORD(PostRewardListModel, ItemList)
};

}  // namespace lumenfort
