#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "outgame/reward_actions.h"
#include "rules/models/character_instance_model.h"
#include "rules/models/daily_models.h"
#include "rules/models/items_and_mail.h"
#include "rules/models/mine_models.h"
#include "rules/models/notice_models.h"
#include "rules/models/temple_model.h"

namespace lumenfort {

// The decisions behind the home screen, apart from the widgets that show them: which marks are lit, which
// countdown text a timer shows, whether the free-gem button may be offered. Each takes the cached values
// it needs and nothing else, so that the screen is a thin drawing of these answers.

// A text of the UI table with at most one whole number to put into it.
struct CountdownText {
  std::string key;
  std::optional<std::int64_t> value;
  friend bool operator==(const CountdownText&, const CountdownText&) = default;
};

// Mail not yet expired at `now` (seconds since 1970); expired mail waits for the server to drop it.
int WaitingMailCount(const std::vector<PostModel>& mail, double now);

// The refund offer's time left: hours from an hour, minutes from a minute, then "ends soon".
CountdownText RefundOfferText(std::int64_t secondsLeft);

// The supply box opens at player level 5; it is ready once its wait is over.
struct SupplyBoxLook {
  bool shown = false;
  bool ready = false;
  CountdownText description;
};
SupplyBoxLook SupplyBoxState(int playerLevel, std::int64_t secondsLeft);

// Lit while the newest notice is newer than the newest one read; nothing (keep the mark as it is) without
// notices. `notices` is newest first.
std::optional<bool> NoticeDot(const std::vector<NoticeModel>& notices, std::int64_t lastReadTimeStamp);

// A quest that reached its goal and waits to be claimed.
bool DailyQuestDot(const std::vector<DailyQuestModel>& quests);

// A growth-support reward of a bought package that the player's level has reached and that is not taken.
struct GrowthSupportState {
  const std::vector<std::string>& purchasedPackages;
  const std::vector<std::string>& receivedFirst;
  const std::vector<std::string>& receivedSecond;
  int maxSupportLevel = 0;
  int playerLevel = 0;
};
bool GrowthSupportDot(const GrowthSupportState& state);
// The reward ids of the packages are those the controller claims (`GrowthSupportRewardId`).

// From player level 5: the group can rise, or a hero at the top level above rank 8 waits for the mastery
// reward.
bool AdventureGroupDot(int playerLevel, const AdventureGroupModel& group, const Characters& owned,
                       int characterMaxLevel);

// A mine team finished its shift, or the mine is open to a player who never went in.
bool MineDot(const std::vector<MineModel>& mines, int playerLevel, int mineRequiredLevel, bool isMinePlayed);

// The free-gem button is offered only while it would pay: the bar is unfolded, an ad ticket is held, the
// ad has views left today and its cooldown has run out.
struct FreeGemState {
  bool isFolded = false;
  int adTickets = 0;
  bool hasViewsLeft = true;
  std::int64_t cooldownLeft = 0;
};
bool FreeCoinShown(const FreeGemState& state);

// The feather recharge's time left as "0H:MM:SS" (hours carry a leading zero); nothing once it is due.
std::optional<std::string> FeatherWaitText(std::int64_t secondsLeft);

// The experience bar: full and "Max" at the top level, else the share reached.
float ExperienceFill(int exp, int nextExp, bool isMaxLevel);

}  // namespace lumenfort
