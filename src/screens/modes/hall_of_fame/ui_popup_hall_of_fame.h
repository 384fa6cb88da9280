#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/ui_popup.h"
#include "engine/time/routine.h"
#include "outgame/views/arena_views.h"
#include "rules/models/arena_models.h"
#include "screens/modes/hall_of_fame/hall_of_fame_links.h"

namespace lumenfort::engine::ui {
class Label;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

class ListItemHallOfFame;
class ListItemHallOfFameGuild;

// A ranking list always shows this many rows, the missing ones empty.
inline constexpr int kHallOfFameRows = 10;

// A server's name as the rankings show it: the default server is "01", an open-test build adds the
// publisher's word for it.
std::string ServerDisplayName(const std::string& serverId, bool isShowBeta,
                              const std::function<std::string()>& openTestWord);
// The same as the hall of fame titles itself with.
std::string HallOfFameServerName(const std::string& serverId, const HallOfFameMenu* menu);

// The parts both halls share: the title with the server's name, the loading picture until the fresh
// rankings arrive, and the line that blinks twice short and once long.
class HallOfFameBase : public HallOfFameView {
 public:
  HallOfFameLinks links;

  // Also stops the blink.
  bool Close() override;
  void HideLoading() override;
  bool IsLoadingShown() const;
  std::string TitleText() const;
  // The blink's alpha at each step and how long it holds.
  struct BlinkStep {
    float alpha;
    float seconds;
  };
  static constexpr BlinkStep kBlinkSteps[] = {{0, 0.5f}, {1, 0.5f}, {0, 0.5f},
                                              {1, 0.5f}, {0, 0.5f}, {1, 1.5f}};
  float BlinkAlpha() const;

 protected:
  void BindCommon(const engine::ui::Layout& layout);
  // Opens, draws the cache, asks for fresh rankings and starts the blink anew.
  void OpenCommon(void (HallOfFameMenu::*load)());
  void ShowTitle(std::string_view key);
  engine::Routine BlinkAnimationCoroutine();

 private:
  engine::Handle<engine::ui::Label> titleText_;
  engine::Handle<engine::Node> loadingImage_;
  engine::Handle<engine::ui::Label> blinkText_;
  engine::RoutineHandle blink_;
};

// The hall of fame: the arena's ten best and the ten most powerful side by side, with the player's own
// name, last rating and last total power beneath them.
class UIPopupHallOfFame : public HallOfFameBase {
 public:
  void Bind(const engine::ui::Layout& layout);
  void Open() override;
  void Refresh() override;

  const std::vector<engine::Handle<ListItemHallOfFame>>& ArenaRows() const { return arenaRows_; }
  const std::vector<engine::Handle<ListItemHallOfFame>>& PowerRows() const { return powerRows_; }
  bool IsOwnLineShown() const;
  bool IsOwnRatingShown() const;
  bool IsOwnPowerShown() const;

 private:
  void FillList(engine::Node& parent, const engine::Node& rowTemplate, std::string_view file,
                const std::vector<LeaderboardParticipantModel>& entries,
                std::vector<engine::Handle<ListItemHallOfFame>>& rows);

  engine::Handle<engine::Node> arenaTemplate_;
  engine::Handle<engine::Node> arenaList_;
  engine::Handle<engine::Node> powerTemplate_;
  engine::Handle<engine::Node> powerList_;
  std::vector<engine::Handle<engine::Node>> myInfoList_;
  std::vector<engine::Handle<engine::ui::Label>> myNameTextList_;
  engine::Handle<engine::ui::Label> myArenaRankingText_;
  engine::Handle<engine::ui::Label> myTotalPowerText_;
  std::vector<engine::Handle<ListItemHallOfFame>> arenaRows_;
  std::vector<engine::Handle<ListItemHallOfFame>> powerRows_;
};

// The second hall of fame: the guild battle ranking with each guild's master.
class UIPopupHallOfFame2 : public HallOfFameBase {
 public:
  void Bind(const engine::ui::Layout& layout);
  void Open() override;
  void Refresh() override;

  int RowCount() const { return rowCount_; }

 private:
  engine::Handle<engine::Node> guildTemplate_;
  engine::Handle<engine::Node> guildList_;
  int rowCount_ = 0;
};

}  // namespace lumenfort
