#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/combat/combat_types.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lumenfort::engine::ui {
class Button;
class GroupOpacity;
class Label;
class Layout;
class Slider;
class TextPrimer;
class Toggle;
class UiRect;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

class BattleControls;
class BattleHudHost;
class ListItemSkillInformation;
class ListItemSkillSelection;

// The layer of the battle screen that stays put: where the battle is and how long the wave has left, the
// announcement at the start of each wave, one row per ally with its skills, panels that name the skills
// just used, the player's lasting buffs, the raid boss's HP, and the buttons for speed, automatic skills,
// auto-retry and back. The controller feeds it; its buttons go back to the controller through the controls.
class UIViewFixedHUD : public engine::Component {
 public:
  static constexpr int kRows = 4;
  static constexpr float kAnnounceFadeSeconds = 1;

  std::vector<FighterHandle> allyCharacterIdentityList;
  engine::Handle<engine::ui::Label> dungeonNameText;
  engine::Handle<engine::ui::Label> dungeonFloorText;
  engine::Handle<engine::ui::Label> waveInfoText;
  engine::Handle<engine::Node> announce;
  engine::Handle<engine::ui::GroupOpacity> announceGroup;
  engine::Handle<engine::ui::Label> announceText;
  std::array<ListItemSkillInformation*, 2> skillInformationLeft{};
  std::array<ListItemSkillInformation*, 2> skillInformationRight{};
  std::array<ListItemSkillSelection*, kRows> skillSelectionItemList{};
  engine::Handle<engine::Node> buffInfoListTransform;
  engine::Handle<engine::Node> listItemBuffInfoTemplate;
  std::array<engine::Handle<engine::ui::Button>, 3> buttonSpeedList;
  engine::Handle<engine::ui::Button> buttonAuto;
  engine::Handle<engine::ui::Label> autoText;
  engine::Color disableButtonTintColor{44, 62, 120, 255};
  engine::Handle<engine::ui::Label> leftTimeText;
  engine::Handle<engine::ui::Label> guildBuffAllyText;
  engine::Handle<engine::ui::Label> guildBuffEnemyText;
  engine::Handle<engine::Node> bossBar;
  engine::Handle<engine::ui::Slider> bossHpSlider;
  engine::Handle<engine::ui::Label> bossHpValueText;
  engine::Handle<engine::Node> autoRetryObject;
  engine::Handle<engine::ui::Toggle> autoRetryToggle;
  int lastSkillLeftInfoIndex = 1;
  int lastSkillRightInfoIndex = 1;

  void SetHost(BattleHudHost* host, BattleControls* controls) {
    host_ = host;
    controls_ = controls;
  }
  void Bind(const engine::ui::Layout& layout);
  // Sets up the buttons, the boss bar, the buff list and the auto-retry control for the battle.
  void SetUp();

  void Init(const std::vector<FighterPtr>& allyCharacterList, const std::string& dungeonId, int dungeonFloor);
  // Hands `primer` what the view will show in the fight: the names of `skillNames` on the skill banners,
  // the coming waves and announcements, the cool-down seconds and the boss's HP.
  void ReadyTexts(engine::ui::TextPrimer& primer, const std::vector<std::string>& skillNames) const;
  void RefreshWave(int wave);
  void RefreshLeftTime(int leftTime);
  void ShowAnnounce(const std::string& message);
  void HideAnnounce();
  void ShowSkillInfo(const Fighter& character, int skillIndex);
  void OnSkillSelected(int characterIndex, int index);
  void OnBossHPUpdate(int bossHp, int bossMaxHp);

  void OnSpeedButtonClicked(int speedValue);
  void OnAutoButtonClicked(bool isOn);
  void OnBackButtonClicked();
  void OnAutoRetryToggle(bool isOn);

  // The speed button that shows, 0 to 2.
  int ShownSpeedButton() const;
  bool IsAutoShownOn() const { return isAutoOn_; }
  std::vector<engine::Node*> BuffRows() const;

 protected:
  void OnStarted() override;
  void OnUpdate() override;

 private:
  void ShowSpeedButton(int speed);
  void ShowAuto(bool isOn);
  void BuildBuffList();
  void AddBuffRow(int type, int level);
  static void SetText(engine::ui::Label* label, const std::string& text);

  BattleHudHost* host_ = nullptr;
  BattleControls* controls_ = nullptr;
  bool isSetUp_ = false;
  bool isAutoOn_ = false;
  float announceTarget_ = 0;
  bool isAnnounceFading_ = false;
  engine::Handle<engine::ui::UiRect> leftTimeRect_;
  engine::Handle<engine::ui::UiRect> waveInfoRect_;
};

}  // namespace lumenfort
