/*
 * Connects the fixed battle widgets to the fight: the controller's calls become label texts, bar
 * fills and banners, and clicks go out through host_ and controls_. Bind looks up the widgets and
 * hooks the listeners, SetUp sets the controls for the kind of battle, and Init gives each ally a
 * row. SetHost has to precede SetUp and Init, because both read the battle data through the host.
 * After that the Refresh and Show methods push changes in, while OnUpdate does nothing but fade
 * the announcement. Texts mostly pass through SetText, which also decides whether a label shows.
 */
#include "battle/hud/ui_view_fixed_hud.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "battle/combat/fighter.h"
#include "battle/hud/battle_controls.h"
#include "battle/hud/battle_hud_host.h"
#include "battle/hud/hud_rules.h"
#include "battle/hud/list_item_buff.h"
#include "battle/hud/list_item_skill.h"
#include "battle/hud/list_item_skill_information.h"
#include "battle/stage/mode_settings.h"
#include "core/managers/option_manager.h"
#include "core/managers/scene_controllers.h"
#include "core/ui/shell_services.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/text_primer.h"
#include "engine/ui/ui_rect.h"
#include "rules/battle/battle_model.h"

namespace lumenfort {

namespace {

// What each speed button switches to: the next speed round.
constexpr std::array<int, hud::kSpeedCount> kNextSpeed = {hud::kSpeedFast, hud::kSpeedDouble,
                                                          hud::kSpeedNormal};
// With this floor number Init leaves the floor label empty.
constexpr int kNoFloor = -1;
constexpr std::string_view kArena = "arena";
constexpr int kWaveCount = 3;

// Besides the texts built here, this serves as the lookup function that ReadyTexts passes to
// AnnouncementText.
std::string Vantoric(std::string_view key) {
  return ShellText(LanguageDataType::VANTORIC, key);
}

// Wave 2 gives the localized word followed by " 2/3".
std::string WaveInfo(int wave) {
  return Vantoric("wave_small") + " " + std::to_string(wave) + "/" + std::to_string(kWaveCount);
}

std::string ClockText(int seconds) {
  return std::to_string(seconds) + Vantoric("second");
}

std::string BossHpText(int hp, int maxHp) {
  return Format("({0}/{1})", hp, maxHp);
}

// The listener holds a handle and asks it for the target at each click, so a click does nothing
// once the handle yields null.
template <typename T>
void OnClick(engine::ui::Button& button, T* target, void (T::*action)()) {
  const engine::Handle<T> self(target);
  button.onClick.AddListener([self, action] {
    if (T* found = self.Get()) (found->*action)();
  });
}

}  // namespace

void UIViewFixedHUD::Bind(const engine::ui::Layout& layout) {
  dungeonNameText = &layout.Get<engine::ui::Label>("Dungeon Name");
  dungeonFloorText = &layout.Get<engine::ui::Label>("Dungeon Floor");
  waveInfoText = &layout.Get<engine::ui::Label>("Wave Info");
  leftTimeText = &layout.Get<engine::ui::Label>("Left Time");
  // The clock and the wave count change as the fight goes: their digits are drawn from one picture.
  leftTimeText->changesOften = true;
  waveInfoText->changesOften = true;
  waveInfoRect_ = layout.Find("Wave Info").GetComponent<engine::ui::UiRect>();
  leftTimeRect_ = layout.Find("Left Time").GetComponent<engine::ui::UiRect>();
  announce = &layout.Find("Announce");
  // The fade needs an opacity to work on, so a group is added when the layout brings none.
  announceGroup = announce->GetComponent<engine::ui::GroupOpacity>();
  if (!announceGroup) announceGroup = &announce->AddComponent<engine::ui::GroupOpacity>();
  announceText = &layout.Get<engine::ui::Label>("Announce Text");
  guildBuffAllyText = &layout.Get<engine::ui::Label>("Guild Buff Ally");
  guildBuffEnemyText = &layout.Get<engine::ui::Label>("Guild Buff Enemy");
  // Each side has two panels, so that a second skill can be named while the first banner is still
  // out. The layout counts them from 1, the arrays from 0.
  for (std::size_t i = 0; i < 2; ++i) {
    for (const bool left : {true, false}) {
      engine::Node& panel = layout.Find(fmt::format("Skill Info {} {}", left ? "Left" : "Right", i + 1));
      auto& information = panel.AddComponent<ListItemSkillInformation>();
      const engine::ui::UiRect* rect = panel.GetComponent<engine::ui::UiRect>();
      // The place a panel has in the layout is its hidden place, which also settles the edge it
      // slides from. It must be read before Bind, since Bind moves the panel to hidePosition.
      information.hidePosition = rect ? rect->rect.anchoredPosition.x : information.hidePosition;
      information.Bind(engine::ui::Layout(layout.File(), panel));
      (left ? skillInformationLeft : skillInformationRight)[i] = &information;
    }
  }
  for (std::size_t i = 0; i < kRows; ++i) {
    engine::Node& rowNode = layout.Find(fmt::format("Skill Row {}", i + 1));
    auto& row = rowNode.AddComponent<ListItemSkillSelection>();
    row.view = this;
    row.Bind(engine::ui::Layout(layout.File(), rowNode));
    skillSelectionItemList[i] = &row;
  }
  buffInfoListTransform = &layout.Find("Buff List");
  listItemBuffInfoTemplate = &layout.Find("Buff Row");
  // The template itself stays off; AddBuffRow copies it and switches the copy on.
  listItemBuffInfoTemplate->SetActive(false);
  // The button at index i shows while speed i is in force, and a click on it asks for the speed
  // that follows, taken from kNextSpeed.
  for (std::size_t speed = 0; speed < buttonSpeedList.size(); ++speed) {
    engine::ui::Button& button = layout.Get<engine::ui::Button>(fmt::format("Speed Button {}", speed));
    buttonSpeedList[speed] = &button;
    const engine::Handle<UIViewFixedHUD> self(this);
    button.onClick.AddListener([self, speed] {
      if (UIViewFixedHUD* view = self.Get()) view->OnSpeedButtonClicked(kNextSpeed[speed]);
    });
  }
  buttonAuto = &layout.Get<engine::ui::Button>("Auto Button");
  autoText = &layout.Get<engine::ui::Label>("Auto Button/Label");
  {
    const engine::Handle<UIViewFixedHUD> self(this);
    // isAutoOn_ is read at the time of the click, not when the listener is added, so each click
    // asks for the opposite of what is shown.
    buttonAuto->onClick.AddListener([self] {
      if (UIViewFixedHUD* view = self.Get()) view->OnAutoButtonClicked(!view->isAutoOn_);
    });
  }
  engine::ui::Button& back = layout.Get<engine::ui::Button>("Back Button");
  layout.Get<engine::ui::Label>("Back Button/Label").SetEnabled(false);
  OnClick(back, this, &UIViewFixedHUD::OnBackButtonClicked);
  bossBar = &layout.Find("Boss Bar");
  bossHpSlider = &layout.Get<engine::ui::Slider>("Boss HP");
  bossHpValueText = &layout.Get<engine::ui::Label>("Boss HP Value");
  bossHpValueText->changesOften = true;
  autoRetryObject = &layout.Find("Auto Retry");
  autoRetryToggle = &layout.Get<engine::ui::Toggle>("Auto Retry Toggle");
  const engine::Handle<UIViewFixedHUD> self(this);
  autoRetryToggle->onChanged.AddListener([self](bool isOn) {
    if (UIViewFixedHUD* view = self.Get()) view->OnAutoRetryToggle(isOn);
  });
  // Hidden and fully transparent, so the first ShowAnnounce fades in from nothing.
  announce->SetActive(false);
  announceGroup->alpha = 0;
}

// SetUp is public and may already have run by now; the flag keeps this call from repeating it.
void UIViewFixedHUD::OnStarted() {
  if (!isSetUp_) SetUp();
}

// Needs both the host and the controls. Without them it leaves isSetUp_ false, so a later call can
// still do the work. The flag is not tested here, so a direct second call sets everything up
// again.
void UIViewFixedHUD::SetUp() {
  if (!host_ || !controls_) return;
  isSetUp_ = true;
  const BattleModel& battle = host_->BattleData();
  ShowSpeedButton(controls_->StartSpeed());
  const bool autoOnly = hud::IsAutoOnly(battle);
  // Where skills run automatically throughout, the button still shows the state but can't be
  // pressed.
  if (buttonAuto) buttonAuto->interactable = !autoOnly;
  ShowAuto(controls_->StartAuto());
  if (bossBar) bossBar->SetActive(battle.IsGuildRaid);
  BuildBuffList();
  OptionManager* options = OptionManager::Instance();
  const bool retries = hud::IsNormalDungeon(battle);
  if (autoRetryObject) autoRetryObject->SetActive(retries);
  // The toggle is set without notifying, so its listener doesn't run; the option is written
  // directly below instead.
  const bool isOn = retries && options && options->IsAutoRetry;
  if (autoRetryToggle) autoRetryToggle->SetIsOnWithoutNotify(isOn);
  // Outside normal dungeons the flag is cleared outright: no other battle may retry itself.
  if (options) options->IsAutoRetry = isOn;
}

// Builds the list afresh: old rows go first, so a repeated SetUp doesn't double them. The
// adventure group comes before the temples, a level of 0 gets no row, and without a gateway state
// the list stays empty.
void UIViewFixedHUD::BuildBuffList() {
  for (engine::Node* row : BuffRows()) row->Destroy();
  const GatewayState* state = GatewayState::Instance();
  if (!state) return;
  if (const int level = state->AdventureGroupLevel(); level != 0)
    AddBuffRow(static_cast<int>(BuffInfoType::ADVENTURE_GROUP), level);
  // The temple's index is an offset from TEMPLE_01: 0 gives TEMPLE_01 itself, 2 the value two
  // above it. The enum therefore has to keep its temple values consecutive and in index order.
  if (const std::optional<TempleListModel> temples = state->TempleData())
    for (const TempleModel& temple : temples->TempleList)
      if (temple.Level != 0)
        AddBuffRow(static_cast<int>(BuffInfoType::TEMPLE_01) + temple.TempleTypeIndex, temple.Level);
}

void UIViewFixedHUD::AddBuffRow(int type, int level) {
  if (!listItemBuffInfoTemplate || !buffInfoListTransform) return;
  engine::Node& row = GetWorld().Instantiate(*listItemBuffInfoTemplate, buffInfoListTransform.Get());
  row.SetName("Buff");
  row.SetActive(true);
  auto& item = row.AddComponent<ListItemBuff>();
  item.Bind(engine::ui::Layout("buff row", row));
  item.Init(static_cast<BuffInfoType>(type), level);
}

// A row is known by its ListItemBuff component, so other children of the list are passed over. The
// result is a separate vector, which lets BuildBuffList destroy rows without walking the child
// list at the same time.
std::vector<engine::Node*> UIViewFixedHUD::BuffRows() const {
  std::vector<engine::Node*> rows;
  if (buffInfoListTransform)
    for (engine::Node* child : buffInfoListTransform->Children())
      if (child->GetComponent<ListItemBuff>()) rows.push_back(child);
  return rows;
}

// Fills the place names and hands out the rows in list order. Rows past the end of the list, or
// whose entry is null, are hidden.
void UIViewFixedHUD::Init(const std::vector<FighterPtr>& allyCharacterList, const std::string& dungeonId,
                          int dungeonFloor) {
  const bool isChampion = host_ && host_->BattleData().IsChampionArena;
  SetText(dungeonNameText.Get(),
          isChampion ? UiText("title_champion_arena") : ShellText(LanguageDataType::ENTITY, dungeonId));
  // An empty string hides the label through SetText. That happens for kNoFloor and for any dungeon
  // id that contains "arena"; otherwise floor 12 reads "12" plus the localized word.
  SetText(dungeonFloorText.Get(), dungeonFloor == kNoFloor || Contains(dungeonId, kArena)
                                      ? std::string()
                                      : std::to_string(dungeonFloor) + Vantoric("floor"));
  // The list keeps the same positions as the rows, because OnSkillSelected uses a row's index to
  // find its fighter here. Null entries keep their place too.
  allyCharacterIdentityList.assign(allyCharacterList.begin(), allyCharacterList.end());
  for (std::size_t i = 0; i < kRows; ++i) {
    ListItemSkillSelection* row = skillSelectionItemList[i];
    if (!row) continue;
    if (i < allyCharacterList.size() && allyCharacterList[i]) {
      row->Init(static_cast<int>(i), allyCharacterList[i]);
      // In battles that run on automatic skills alone, the skill buttons take no picks.
      for (ListItemSkill* item : row->skillList)
        if (item && host_) item->allowsPicks = !hud::IsAutoOnly(host_->BattleData());
    } else {
      row->Hide();
    }
  }
}

// One label stands for each group of like ones: the first panel of each side, and the first row's
// cool-down and buff labels. Call it after Init, as the dungeon name and floor are read back from
// their labels.
void UIViewFixedHUD::ReadyTexts(engine::ui::TextPrimer& primer,
                                const std::vector<std::string>& skillNames) const {
  for (const auto* panels : {&skillInformationLeft, &skillInformationRight})
    if (panels->front() && panels->front()->skillText) primer.Add(*panels->front()->skillText, skillNames);
  if (skillSelectionItemList.front() && skillSelectionItemList.front()->skillList.front()) {
    if (engine::ui::Label* cooldown = skillSelectionItemList.front()->skillList.front()->cooldownText.Get())
      primer.Add(*cooldown, {std::string(engine::ui::kAllDigits)});
  }
  if (skillSelectionItemList.front() && skillSelectionItemList.front()->appliedBuff)
    primer.Add(*skillSelectionItemList.front()->appliedBuff, hud::AppliedBuffWords());
  if (!host_) return;
  const BattleModel& battle = host_->BattleData();
  std::vector<std::string> waves;
  std::vector<std::string> announcements;
  // The strings come from the same WaveInfo that RefreshWave uses, so what is readied matches what
  // is shown later. A change to the wording belongs there.
  for (int wave = 1; wave <= kWaveCount; ++wave) {
    waves.push_back(WaveInfo(wave));
    announcements.push_back(AnnouncementText(battle, wave, Vantoric));
  }
  if (waveInfoText) primer.Add(*waveInfoText, std::move(waves));
  // Zero will do as the number: the label is marked changesOften, so what matters here is the word
  // after the digits.
  if (leftTimeText) primer.Add(*leftTimeText, {ClockText(0)});
  for (const engine::Handle<engine::ui::Label>& label : {dungeonNameText, dungeonFloorText, autoText})
    if (label) primer.Add(*label, {label->text});
  for (const engine::Handle<engine::ui::Button>& button : buttonSpeedList) {
    const engine::Node* node = button ? button->GetNode().Find("Label") : nullptr;
    if (auto* label = node ? node->GetComponent<engine::ui::Label>() : nullptr)
      primer.Add(*label, {label->text});
  }
  if (announceText) primer.Add(*announceText, std::move(announcements));
  if (bossHpValueText && battle.IsGuildRaid) primer.Add(*bossHpValueText, {BossHpText(0, 0)});
}

// A wave of -1 stands for a battle without a wave count. The wave label is emptied, which hides
// it, and the clock moves into its place and stays there.
void UIViewFixedHUD::RefreshWave(int wave) {
  if (wave == -1) {
    SetText(waveInfoText.Get(), {});
    if (leftTimeRect_ && waveInfoRect_)
      leftTimeRect_->rect.anchoredPosition = waveInfoRect_->rect.anchoredPosition;
    return;
  }
  SetText(waveInfoText.Get(), WaveInfo(wave));
}

void UIViewFixedHUD::RefreshLeftTime(int leftTime) {
  SetText(leftTimeText.Get(), ClockText(leftTime));
}

// Sets the goal of the fade and leaves the movement to OnUpdate. Called during a fade-out, it
// turns the fade round from the current opacity instead of starting at zero.
void UIViewFixedHUD::ShowAnnounce(const std::string& message) {
  if (!announce) return;
  announce->SetActive(true);
  announceTarget_ = 1;
  isAnnounceFading_ = true;
  SetText(announceText.Get(), message);
  const BattleModel* battle = host_ ? &host_->BattleData() : nullptr;
  // A power of 0 gives an empty line, and SetText then hides that guild's label.
  const auto guildLine = [](int power) {
    return power != 0 ? Format(UiText("guild_buff_applied"), power) : std::string();
  };
  SetText(guildBuffAllyText.Get(), battle ? guildLine(battle->AllyGuildBuffPower) : std::string());
  SetText(guildBuffEnemyText.Get(), battle ? guildLine(battle->EnemyGuildBuffPower) : std::string());
}

// The text stays in place while it fades; OnUpdate clears it once the opacity reaches 0.
void UIViewFixedHUD::HideAnnounce() {
  announceTarget_ = 0;
  isAnnounceFading_ = true;
}

void UIViewFixedHUD::OnUpdate() {
  if (!isAnnounceFading_ || !announceGroup) return;
  const float step = GetWorld().Time().delta / kAnnounceFadeSeconds;
  float& alpha = announceGroup->alpha;
  // The min and max stop exactly on the target, which makes the equality test below reliable. At
  // 0.9 with a step of 0.25, the sum 1.15 is cut to 1 and the fade ends.
  alpha = announceTarget_ > alpha ? std::min(announceTarget_, alpha + step)
                                  : std::max(announceTarget_, alpha - step);
  if (alpha != announceTarget_) return;
  isAnnounceFading_ = false;
  // A finished fade-in stops here and leaves the announcement up. The clean-up below belongs to
  // the fade-out.
  if (announceTarget_ > 0) return;
  SetText(announceText.Get(), {});
  if (announce) announce->SetActive(false);
}

// Allies use the left panels, other fighters the right. Each side remembers its own last panel:
// `last` is a reference, so the choice made here is an input to the next one on that side.
void UIViewFixedHUD::ShowSkillInfo(const Fighter& character, int skillIndex) {
  const bool isAlly = character.Identity.isAlly;
  auto& panels = isAlly ? skillInformationLeft : skillInformationRight;
  int& last = isAlly ? lastSkillLeftInfoIndex : lastSkillRightInfoIndex;
  if (!panels[0] || !panels[1]) return;
  last = hud::ChooseInfoPanel(panels[0]->IsAnimating(), panels[1]->IsAnimating(), last);
  panels[static_cast<std::size_t>(last)]->ShowInformation(character, skillIndex);
}

void UIViewFixedHUD::OnSkillSelected(int characterIndex, int index) {
  if (!host_ || characterIndex < 0 || characterIndex >= static_cast<int>(allyCharacterIdentityList.size()))
    return;
  // The fighter may be gone by the time its button is pressed; the lock then fails and the pick is
  // dropped.
  if (const FighterPtr ally = allyCharacterIdentityList[static_cast<std::size_t>(characterIndex)].lock())
    host_->OnSkillSelect(*ally, index);
}

void UIViewFixedHUD::OnBossHPUpdate(int bossHp, int bossMaxHp) {
  // A maximum of 0 or less gives an empty bar instead of a division by zero. 30 of 120 fills a
  // quarter. The clamp limits the bar alone; the text shows the numbers as they come.
  const float fraction = bossMaxHp > 0 ? static_cast<float>(bossHp) / static_cast<float>(bossMaxHp) : 0;
  if (bossHpSlider) bossHpSlider->SetValueWithoutNotify(std::clamp(fraction, 0.0f, 1.0f));
  SetText(bossHpValueText.Get(), BossHpText(bossHp, bossMaxHp));
}

void UIViewFixedHUD::OnSpeedButtonClicked(int speedValue) {
  if (!controls_) return;
  // The button follows the speed the controls return, which need not be the one asked for.
  ShowSpeedButton(controls_->OnSpeedButtonClicked(speedValue));
}

// Tests for auto-only battles itself, so a direct call is held back as well as a press on the
// locked button. ShowAuto then stores the new state, from which the next click works out its
// opposite.
void UIViewFixedHUD::OnAutoButtonClicked(bool isOn) {
  if (!controls_ || (host_ && hud::IsAutoOnly(host_->BattleData()))) return;
  controls_->OnAutoButtonClicked(isOn);
  ShowAuto(isOn);
}

void UIViewFixedHUD::OnBackButtonClicked() {
  if (controls_) controls_->OnBackButtonClicked();
}

void UIViewFixedHUD::OnAutoRetryToggle(bool isOn) {
  if (OptionManager* options = OptionManager::Instance()) options->IsAutoRetry = isOn;
}

// Reads the answer from the buttons' active flags, not from a stored speed, and gives -1 when none
// is on.
int UIViewFixedHUD::ShownSpeedButton() const {
  for (std::size_t speed = 0; speed < buttonSpeedList.size(); ++speed)
    if (const engine::ui::Button* button = buttonSpeedList[speed].Get();
        button && button->GetNode().IsActiveSelf())
      return static_cast<int>(speed);
  return -1;
}

// Turns on the one button whose index equals the speed and turns off the rest. A speed outside 0
// to 2 matches none and hides them all.
void UIViewFixedHUD::ShowSpeedButton(int speed) {
  for (std::size_t shown = 0; shown < buttonSpeedList.size(); ++shown)
    if (engine::ui::Button* button = buttonSpeedList[shown].Get())
      button->GetNode().SetActive(static_cast<int>(shown) == speed);
}

// The tint of the label alone tells on from off; the button stays visible either way.
void UIViewFixedHUD::ShowAuto(bool isOn) {
  isAutoOn_ = isOn;
  if (autoText) autoText->tint = isOn ? engine::kWhite : disableButtonTintColor;
  if (buttonAuto) buttonAuto->GetNode().SetActive(true);
}

// Accepts null, so callers can pass a handle's Get() unchecked. A later non-empty text brings a
// hidden label back.
void UIViewFixedHUD::SetText(engine::ui::Label* label, const std::string& text) {
  if (!label) return;
  label->text = text;
  // An empty label has nothing to show, not even its plate.
  label->GetNode().SetActive(!text.empty());
}

}  // namespace lumenfort
