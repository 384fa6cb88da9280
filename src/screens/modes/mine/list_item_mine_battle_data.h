#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lumenfort::engine::ui {
class Label;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// One battle of a mine team: how long ago, won or lost, the floor it took or lost, and against whom. The
// short row of a battle without a named keeper has no name and no result.
class ListItemMineBattleData : public engine::Component {
 public:
  void Bind(const engine::ui::Layout& layout);
  // `now` is seconds since 1970 by the device clock; `timeStamp` whole hours since 1970.
  void UpdateEntity(int timeStamp, const std::string& memberName, int floorNumber, bool isWin, bool isDefence,
                    double now);

  std::string TimeText() const;
  std::string FloorChangeText() const;

 private:
  engine::Handle<engine::ui::Label> timeText_;
  engine::Handle<engine::ui::Label> floorChangeInfoText_;
  engine::Handle<engine::ui::Label> nameText_;
  engine::Handle<engine::ui::Label> battleResultText_;
};

}  // namespace lumenfort
