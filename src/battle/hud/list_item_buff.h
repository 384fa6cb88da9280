#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lumenfort::engine::ui {
class Image;
class Label;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// The lasting buffs the player brings to every battle: the adventure group and the five temples.
enum class BuffInfoType {
  NONE = 0,
  ADVENTURE_GROUP = 1,
  TEMPLE_01 = 2,
  TEMPLE_02,
  TEMPLE_03,
  TEMPLE_04,
  TEMPLE_05
};

// One line of the player's buff list: the buff's emblem and its level.
class ListItemBuff : public engine::Component {
 public:
  engine::Handle<engine::ui::Label> buffText;
  engine::Handle<engine::ui::Image> icon;

  void Bind(const engine::ui::Layout& layout);
  void Init(BuffInfoType buffInfoType, int value);

  // The emblem of a kind.
  static std::string IconOf(BuffInfoType type);
};

}  // namespace lumenfort
