#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "rules/models/character_instance_model.h"
#include "screens/guild/guild_links.h"

namespace lumenfort::engine {
class Node;
namespace ui {
class Button;
class Image;
class Label;
class Layout;
}  // namespace ui
}  // namespace lumenfort::engine

namespace lumenfort {

class ListItemSlot;

// The rows of the guild lists, each made from its template and filled by one UpdateEntity call. Names,
// notices and guild names are shown as they were written: never read as markup or as a format.

// One guild of the battle ranking: place, score, name and master; the first three on their own plates.
class ListItemGuildRanking : public engine::Component {
 public:
  void Bind(const engine::ui::Layout& layout);
  void UpdateEntity(int position, int statValue, const std::string& guildName,
                    const std::string& guildMasterName);

 private:
  engine::Handle<engine::ui::Label> statValueText_, rankText_, guildNameText_, guildMasterNameText_;
  engine::Handle<engine::ui::Image> background_;
  std::string templatePicture_;
};

// A guild the player may join or apply to, with its notice behind the info button.
class ListItemRecommendGuild : public engine::Component {
 public:
  GuildLinks links;
  std::string guildId;
  std::string guildNotice;
  bool isPrivate = false;

  void Bind(const engine::ui::Layout& layout);
  void UpdateEntity(const std::string& guildId, const std::string& guildName, int guildRank, int guildScore,
                    int memberCount, const std::string& guildNotice, bool isPrivate, bool isAvailable);
  void OnInfoButtonClicked();
  void OnJoinButtonClicked();

 private:
  engine::Handle<engine::ui::Label> guildNameText_, guildRankText_, guildMemberCountText_, privateInfoText_;
  engine::Handle<engine::Node> joinButton_, appliedButton_;
};

// A member of the player's guild: level, name, battle and raid scores with today's counts, last activity,
// role, and the like button; the master's cog opens the kick and hand-over buttons.
class ListItemGuildMember : public engine::Component {
 public:
  GuildLinks links;
  std::string memberId;
  bool isGuildMaster = false;

  void Bind(const engine::ui::Layout& layout);
  void UpdateEntity(int memberLv, const std::string& memberName, const std::string& memberId, int score,
                    int raidScore, int arenaCount, int raidCount, int lastTimeStamp, bool isGuildMaster);
  void TimeConverter(int lastTimeStamp);
  void OnSendLikeButtonClicked();
  void OnCogButtonClicked();
  void OnKickButtonClicked();
  void OnTransferButtonClicked();

  std::string ShownName() const;
  bool IsLikeShown() const;
  bool AreMasterButtonsShown() const;

 private:
  engine::Handle<engine::ui::Label> levelText_, nameText_, scoreText_, arenaCountText_, raidScoreText_,
      raidCountText_, lastLoginInfoText_, memberRoleText_;
  engine::Handle<engine::ui::Image> roleIcon_;
  engine::Handle<engine::Node> buttonBackground_, likeButton_, cogButton_, kickButton_, transferButton_;
};

// One hit on the raid boss: how long ago, by whom, for how much.
class ListItemGuildRaidLog : public engine::Component {
 public:
  void Bind(const engine::ui::Layout& layout);
  // `nowHours` is the device's whole hours since 1970.
  void UpdateEntity(int nowHours, int timeStamp, const std::string& memberName, int damage);

 private:
  engine::Handle<engine::ui::Label> timeText_, nameText_, damageText_;
};

// An applicant to the player's guild, with accept and refuse buttons.
class ListItemGuildApplicant : public engine::Component {
 public:
  GuildLinks links;
  std::string applicantId;

  void Bind(const engine::ui::Layout& layout);
  void UpdateEntity(const std::string& applicantId, int memberLevel, const std::string& memberName);

 private:
  engine::Handle<engine::ui::Label> levelText_, nameText_;
};

// A member on the donation board.
class ListItemGuildDonator : public engine::Component {
 public:
  void Bind(const engine::ui::Layout& layout);
  void UpdateEntity(int memberLevel, const std::string& memberName, int doanteAmount);

 private:
  engine::Handle<engine::ui::Label> levelText_, nameText_, doanteAmountText_;
};

// One of the three opponents of the guild battle: its guild's place, score and name, the player and their
// stored team with its power, and the challenge button; covered while no opponent stands in it.
class ListItemGuildArenaOpponent : public engine::Component {
 public:
  GuildLinks links;
  int opponentIndex = 0;
  std::function<void()> onDeployClosed;

  void Bind(const engine::ui::Layout& layout);
  void UpdateEntity(bool isAvail, int position, int guildScore, const std::string& guildName,
                    const std::string& name, const Characters* arenaCharacterList, int adventureGroupBuff,
                    int guildBuff, const TempleListModel* templeData);
  void OnChallengebuttonClicked();
  bool IsCovered() const;

 private:
  engine::Handle<engine::ui::Label> guildRankText_, guildScoreText_, guildNameText_, nameText_, powerText_;
  engine::Handle<engine::Node> nonExistenceCover_;
  std::array<engine::Handle<ListItemSlot>, 4> arenaTeamList_;
};

}  // namespace lumenfort
