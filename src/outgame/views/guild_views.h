#pragma once

#include <string>

#include "core/ui/ui_popup.h"
#include "engine/scene/handle.h"
#include "outgame/views/countdown_views.h"

namespace lumenfort {

// Last week's guild battle as the server credits it: the guild's place (from 1, 0 for none), its score
// and the tokens and gems already added to the player's holdings. The server hands the four values in
// one order and the reward popup takes them in another; this record keeps them by name.
struct GuildBattleReward {
  int position = 0;
  int score = 0;
  int token = 0;
  int gem = 0;

  bool IsEmpty() const { return token == 0 && gem == 0; }
};

// The record of the four values in the order the server's answer hands them.
inline GuildBattleReward GuildBattleRewardOf(int position, int score, int token, int gem) {
  return {.position = position, .score = score, .token = token, .gem = gem};
}

// The guild screen with its four tabs, as the controller redraws it after each answer.
class GuildPopupView : public GuildView {
 public:
  static constexpr int kRankingTab = 0;
  static constexpr int kMyGuildTab = 1;
  static constexpr int kBattleTab = 2;
  static constexpr int kRaidTab = 3;

  virtual void OpenWithValues(int tabId) = 0;
  // Reloads the tab as a tap on its button does.
  virtual void OnTabButtonClicked(int tabId) = 0;
  virtual void RefreshMyGuildInfo() = 0;
  virtual void RefreshRecommendGuild() = 0;
  virtual void RefreshOpponentList() = 0;
  virtual void RefreshGuildBattle() = 0;
  virtual void RefreshGuildRaid() = 0;
};

class GuildNoticeEditView : public UIPopup {
 public:
  virtual void OpenWithValues(const std::string& currentNotice) = 0;
};

class GuildRewardView : public UIPopup {
 public:
  virtual void OpenWithValues(const GuildBattleReward& reward) = 0;
};

class GuildRaidRewardView : public UIPopup {
 public:
  virtual void OpenWithValues(int gold, int token) = 0;
};

// The guild's screens that the guild actions open and redraw, set by the scene assembly beside the
// controller's own views; `guild` is the same popup as the controller's countdown view of the guild.
struct GuildViews {
  engine::Handle<GuildPopupView> guild;
  engine::Handle<UIPopup> create;
  engine::Handle<UIPopup> search;
  engine::Handle<UIPopup> donate;
  engine::Handle<UIPopup> donator;
  engine::Handle<UIPopup> chat;
  engine::Handle<UIPopup> applicants;
  engine::Handle<GuildNoticeEditView> noticeEdit;
  engine::Handle<GuildRewardView> reward;
  engine::Handle<GuildRaidRewardView> raidReward;
};

}  // namespace lumenfort
