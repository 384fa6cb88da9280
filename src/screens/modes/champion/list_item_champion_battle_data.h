#pragma once

#include <array>
#include <string>

#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lumenfort::engine::ui {
class Label;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// One champion battle of the log: attack or defence, the rival without the tail of the stored name, win or
// loss in its colour, the rating won or lost beside its arrow, and how many hours or days ago. A battle of
// an earlier season lies under a veil. The name and result texts may be missing from a row's layout.
class ListItemChampionBattleData : public engine::Component {
 public:
  // Win first, loss second, the colours of the result and the rating change.
  std::array<engine::Color, 2> battleResultTextColorList = {engine::Color{99, 214, 143, 255},
                                                            engine::Color{238, 85, 102, 255}};

  void Bind(const engine::ui::Layout& layout);
  // `timeStamp` in whole hours since 1970; `nowHours` the device clock's.
  void UpdateEntity(const std::string& name, int timeStamp, int scoreChangeValue, bool isWin, bool isDefense,
                    bool isCurrentSeason, int nowHours);

  std::string NameText() const;
  std::string ResultText() const;
  std::string ScoreChangeText() const;
  std::string TimeText() const;
  bool IsPastSeason() const;
  bool IsDefenceShown() const;
  bool IsRatingLossShown() const;

 private:
  engine::Handle<engine::ui::Label> nameText_;
  engine::Handle<engine::ui::Label> battleResultText_;
  engine::Handle<engine::ui::Label> scoreChangeText_;
  engine::Handle<engine::ui::Label> timeText_;
  // 0 rating lost, 1 gained or kept; 0 defence, 1 attack.
  std::array<engine::Handle<engine::Node>, 2> changeIconList_;
  std::array<engine::Handle<engine::Node>, 2> battleTypeIconList_;
  engine::Handle<engine::Node> pastSeasonPanel_;
};

}  // namespace lumenfort
