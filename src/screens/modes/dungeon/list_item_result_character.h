#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "screens/modes/dungeon/ui_popup_dungeon_result_links.h"

namespace lumenfort::engine::ui {
class Label;
class Layout;
class Slider;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

class RigPreview;

// One hero of the team after a dungeon battle: the hero standing in their card, their level and their
// experience towards the next level. Revealing the card pops it up and fills the bar from empty.
class ListItemResultCharacter : public engine::Component {
 public:
  static constexpr float kPopSeconds = 0.35f;
  static constexpr float kFillSeconds = 0.7f;

  DungeonResultLinks links;

  void Bind(const engine::ui::Layout& layout);
  void UpdateEntity(const std::string& characterId, int level, int currentExp, int requiredExp);
  void Reveal();

  const std::string& CharacterId() const { return characterId_; }
  std::string LevelText() const;
  std::string ExpText() const;
  float Fill() const;
  bool IsFigureShown() const;

 private:
  std::string characterId_;
  float fill_ = 0;
  // The figure's own scale as the layout set it; -1 until it is first read.
  float characterPreviewOriginalScale_ = -1;
  engine::Handle<engine::Node> characterPreview_;
  engine::Handle<RigPreview> figure_;
  engine::Handle<engine::ui::Label> levelText_;
  engine::Handle<engine::ui::Label> expText_;
  engine::Handle<engine::ui::Slider> expSlider_;
  engine::Tween fillTween_;
};

}  // namespace lumenfort
