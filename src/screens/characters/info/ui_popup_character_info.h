#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "outgame/views/growth_views.h"
#include "screens/characters/growth_cache.h"
#include "screens/characters/info/gear_tab.h"
#include "screens/characters/info/skill_tab.h"
#include "screens/characters/info/star_tab.h"
#include "screens/characters/info/upgrade_effects.h"
#include "screens/home/summon/rig_preview.h"

namespace lumenfort::engine::ui {
class Button;
class Image;
class Label;
class Layout;
class Slider;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// The popup in which the player looks at one held hero and raises it: the hero's name, portrait, level,
// power and ten stats beside four tabs (gear, level, skills, stars), each tab with a dot when something
// can be raised there. The hero is looked up afresh in the cache on every redraw; upgrades go to the menu
// controller, which calls back one of the RefreshWithEffect forms once the backend has accepted them.
class UIPopupCharacterInfo : public CharacterInfoView {
 public:
  static constexpr int kTabCount = 4;
  static constexpr int kGearTab = 0;
  static constexpr int kLevelTab = 1;
  static constexpr int kSkillTab = 2;
  static constexpr int kStarTab = 3;

  GrowthLinks links;
  std::string currentCharacterId;
  int currentTabId = 0;
  ItemSlotType currentItemSlotType = ItemSlotType::MainWeapon;
  std::string currentItemId;
  int currentItemLevel = 0;
  // What the last accepted upgrade showed.
  UpgradeEffect lastEffect;
  // The rank-up show runs; a skip was asked of it.
  bool isShowing = false;
  bool isSkipAsked = false;

  UIPopupCharacterInfo();
  void Bind(const engine::ui::Layout& layout);

  void Open() override;
  void OpenWithValues(const std::string& selectedCharacterId, bool isReOpen) override;
  void Refresh() override;
  bool Close() override;
  // Closes without going back to the hero list, for a screen opened over this one. A rank-up show
  // that runs ends with it.
  void CloseWithOutAction() override;
  void OnSkipButtonClicked();
  // A short glow behind the hero, its colour by the kind of upgrade and its size by the tier.
  void ShowUpgradeEffect(UpgradeType upgradeType, int tier);

  void OnTabButtonClicked(int tabID);
  void OnItemCliked(ItemSlotType slotNumber);
  void OnItemUpgradeButtonClicked();
  void OnSkillUpgradeButtonClicked(int skillNumber);
  void OnSkillAutoUpgradeButtonClicked();
  void OnSkillInfoButtonClicked(int skillNumber);
  void OnStarUpgradeButtonClicked();
  void OnPotionButtonClicked(ExpPotionType potionType, int count);
  void OnCharacterAutoUpgradeButtonClicker();

  void RefreshWithEffect(ItemSlotType itemSlotType) override;
  void RefreshWithEffect(ExpPotionType expPotionType, bool didGetExp, bool isAutoUse) override;
  void RefreshWithEffect(int skillNumber, bool isAutoUpgrade) override;
  void RefreshWithEffect() override;

 private:
  struct PotionRow {
    engine::Handle<engine::ui::Label> count;
    engine::Handle<engine::ui::Label> name;
    engine::Handle<engine::ui::Label> desc;
    std::array<engine::Handle<engine::ui::Button>, 3> use;
  };

  const CharacterInstanceModel* Hero(const GrowthCache& cache) const;
  void ShowTab(int tabID);
  void RefreshReddot(const GrowthCache& cache, const CharacterInstanceModel& hero);
  void RefreshCharacterStatInfo(const GrowthCache& cache, const CharacterInstanceModel& hero);
  void RefreshHeader(const CharacterInstanceModel& hero);
  void RefreshCharacterUpgradeTab(const GrowthCache& cache);
  void RefreshCurrentTab(const GrowthCache& cache, const CharacterInstanceModel& hero);
  void Pulse(engine::ui::Image* blink);
  engine::Routine PulseRoutine(engine::Handle<engine::ui::Image> blink);
  void Show(const UpgradeEffect& effect);
  engine::Routine FlashRoutine(UpgradeType upgradeType, int tier);
  engine::Routine RankUpShow();
  // Ends the show from outside it; FinishShow is its own last step.
  void EndShow();
  void FinishShow();

  std::array<engine::Handle<engine::ui::Button>, kTabCount> tabButtons_;
  std::array<engine::Handle<engine::Node>, kTabCount> tabReddots_;
  std::array<engine::Handle<engine::Node>, kTabCount> basicInfoList_;
  engine::Handle<engine::ui::Label> characterName_;
  engine::Handle<RigPreview> characterPreview_;
  engine::Handle<engine::ui::Image> holographicCover_;
  engine::Handle<engine::ui::Label> characterLevel_;
  engine::Handle<engine::ui::Label> characterPower_;
  std::array<engine::Handle<engine::ui::Label>, 10> characterStatInfoList_;
  GearTab gearTab_;
  SkillTab skillTab_;
  StarTab starTab_;
  std::array<PotionRow, 3> potions_;
  std::array<engine::Handle<engine::ui::Image>, 3> expBlinkList_;
  engine::Handle<engine::ui::Button> autoPotionUseButton_;
  engine::Handle<engine::ui::Slider> expSlider_;
  engine::Handle<engine::ui::Label> expValueText_;
  engine::Handle<engine::ui::Image> characterBackground_;
  engine::Handle<engine::Node> rankUpShow_;
  engine::Handle<engine::ui::Image> previewBackgroundImage_;
  engine::Handle<engine::Node> rays_;
  engine::Handle<engine::Node> showFrame_;
  engine::Handle<RigPreview> rankUpCharacterPreview_;
  engine::Handle<engine::ui::Label> previewNameText_;
  engine::Handle<engine::ui::Label> rankText_;
  engine::RoutineHandle flash_;
  engine::RoutineHandle show_;
};

}  // namespace lumenfort
