#pragma once

#include <string>

#include "engine/scene/component.h"

namespace lumenfort::engine::ui {
class Image;
class Label;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// The number of places whose rows stand on a background of their own.
inline constexpr int kPodiumPlaces = 3;

// The picture of a ranking row: the podium's own for places 1 to 3, otherwise the row's plain one.
std::string RankingBackground(int position, const std::string& plainPicture);

// One row of a ranking: the place, the name, and the value ranked by beside its icon, on a gold, silver
// or bronze plate for the podium. Position 0 is a row kept empty so that a short ranking keeps its
// height. The rankings of the hall of fame and of the champion arena draw their rows with it.
class ListItemHallOfFame : public engine::Component {
 public:
  void Bind(const engine::ui::Layout& layout);
  // `name` is shown as stored, with its tail cut off.
  void UpdateEntity(int position, int statValue, const std::string& name);

  std::string RankText() const;
  std::string NameText() const;
  std::string BackgroundPicture() const;
  bool IsBackgroundShown() const;

 private:
  engine::Handle<engine::ui::Label> statValueText_;
  engine::Handle<engine::ui::Label> rankText_;
  engine::Handle<engine::ui::Label> nameText_;
  engine::Handle<engine::ui::Image> statValueIcon_;
  engine::Handle<engine::ui::Image> background_;
  std::string plainBackground_;
};

// One row of the guild ranking: the place, the guild, its master and its score.
class ListItemHallOfFameGuild : public engine::Component {
 public:
  void Bind(const engine::ui::Layout& layout);
  void UpdateEntity(int position, int statValue, const std::string& guildName,
                    const std::string& guildMasterName);

 private:
  engine::Handle<engine::ui::Label> statValueText_;
  engine::Handle<engine::ui::Label> rankText_;
  engine::Handle<engine::ui::Label> guildNameText_;
  engine::Handle<engine::ui::Label> guildMasterNameText_;
  engine::Handle<engine::ui::Image> background_;
  std::string plainBackground_;
};

}  // namespace lumenfort
