#pragma once

#include "engine/scene/handle.h"
#include "screens/guild/guild_hall_tab.h"

namespace lumenfort::engine::ui {
class Image;
class ScrollView;
class Slider;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

class RigPreview;

// The guild hall's raid tab: the guild's boss with its tier, trait, health and moving figure, the log of
// the members' hits, the chest of the damage stages, the entries left today and the raid's time left.
class GuildRaidTab : public GuildHallTab {
 public:
  using GuildHallTab::GuildHallTab;

  void Bind(const engine::ui::Layout& layout);
  void RefreshGuildRaid();
  // Only while the raid tab is the one shown.
  void RefreshGuildRaidLeftTimteInformation();
  void OnGuildRaidRewardButtonClicked();
  void OnGuildRaidPlayButtonClicked();
  // At the end of a frame that rebuilt the log, once its rows have their sizes: the log shows its newest
  // hit at its foot.
  void FocusLog();

 private:
  bool logFocusPending_ = false;
  engine::Handle<engine::Node> logRows_, logTemplate_;
  engine::Handle<engine::ui::ScrollView> logScroll_;
  engine::Handle<engine::ui::Slider> bossHpSlider_;
  engine::Handle<RigPreview> bossPreview_, bossPreviewBlob_;
  engine::Handle<engine::ui::Image> rewardIcon_;
};

}  // namespace lumenfort
