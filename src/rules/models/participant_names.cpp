/*
 * Both members forward to one free function; the namespace qualifier is needed because each
 * member's own name hides it.
 */
#include "rules/models/arena_models.h"
#include "rules/models/mine_models.h"
#include "rules/models/nickname.h"

namespace lumenfort {

std::string LeaderboardParticipantModel::NickNameWithoutTail() const {
  return lumenfort::NickNameWithoutTail(NickName);
}

std::string MineBattleOpponentModel::NickNameWithoutTail() const {
  return lumenfort::NickNameWithoutTail(NickName);
}

}  // namespace lumenfort
