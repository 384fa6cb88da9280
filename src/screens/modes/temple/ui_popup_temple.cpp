/*
 * Draws the temple, one row for each cached statue, and the popup that asks before a prayer. A row
 * works out its chances when updated and passes them to the menu with a callback; the confirmation
 * popup closes itself and sends its own callback with the level-up request. When a row's callback
 * runs, the row redraws itself and shows the outcome with a toast and a sound, plus a glow and
 * white flash on success. Bind comes first, since the other methods write to the controls it looks
 * up.
 */
#include "screens/modes/temple/ui_popup_temple.h"

#include <algorithm>
#include <array>

#include "base/format.h"
#include "base/log.h"
#include "core/ui/blink_pulse.h"
#include "core/ui/shell_services.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "screens/home/button_labels.h"
#include "screens/modes/dungeon/dungeon_texts.h"
#include "screens/modes/temple/temple_rules.h"

namespace lumenfort {

namespace {

constexpr std::string_view kRowFile = "modes/temple_statue.xml";

// The look of each statue, by TempleType: the plate behind its name, the glow behind it, the figure
// carved for it and the mark beside its buff.
struct StatueLook {
  engine::Color plate;
  engine::Color glow;
  std::string_view statue;
  std::string_view buffIcon;
};
// The position is the numeric value of the type, so the order has to match TempleType and the stat
// keys in the temple rules, which the same number indexes.
constexpr std::array<StatueLook, 5> kStatueLooks{{
    {{0xE5, 0x7A, 0x3B, 0xFF},
     {0xFF, 0xA0, 0x50, 0xFF},
     "ui/modes/statue_valour",
     "ui/battle/buff_temple_patk"},
    {{0x8E, 0x5B, 0xD8, 0xFF},
     {0xB9, 0x8C, 0xFF, 0xFF},
     "ui/modes/statue_wisdom",
     "ui/battle/buff_temple_matk"},
    {{0x4F, 0x7F, 0xC8, 0xFF},
     {0x7F, 0xB8, 0xFF, 0xFF},
     "ui/modes/statue_iron",
     "ui/battle/buff_temple_pdef"},
    {{0x3F, 0xA8, 0x9A, 0xFF},
     {0x7F, 0xE8, 0xD2, 0xFF},
     "ui/modes/statue_stars",
     "ui/battle/buff_temple_mdef"},
    {{0xC8, 0x4B, 0x64, 0xFF}, {0xFF, 0x86, 0x9A, 0xFF}, "ui/modes/statue_life", "ui/battle/buff_temple_hp"},
}};

// A type outside the list borrows the first look instead of reading past the array. A negative
// value turns huge in the cast and ends up there too.
const StatueLook& LookOf(TempleType type) {
  const auto index = static_cast<std::size_t>(type);
  return kStatueLooks[index < kStatueLooks.size() ? index : 0];
}

}  // namespace

void ListItemTemple::Bind(const engine::ui::Layout& layout) {
  nameText_ = layout.Get<engine::ui::Label>("Name Plate/Name");
  nameBackground_ = layout.Get<engine::ui::Image>("Name Plate");
  levelText_ = layout.Get<engine::ui::Label>("Level");
  buffDescText_ = layout.Get<engine::ui::Label>("Buff/Text");
  buffIcon_ = layout.Get<engine::ui::Image>("Buff/Icon");
  statueIcon_ = layout.Get<engine::ui::Image>("Statue");
  statueIconBackground_ = layout.Get<engine::ui::Image>("Statue Glow");
  blink_ = &layout.Find("Statue").AddComponent<BlinkPulse>();
  auto& pray = layout.Get<engine::ui::Button>("Pray Button");
  pray.onClick.AddListener([this] { OnPrayButtonClicked(); });
  // The node is kept, not the button, because UpdateEntity switches the whole node on and off
  // against the Max Button.
  upgradeButton_ = &pray.GetNode();
  priceText_ = layout.Get<engine::ui::Label>("Pray Button/Price/Amount");
  maxUpgradeButton_ = &layout.Find("Max Button");
  // The glow starts transparent and disabled; Glow enables it at the first successful prayer.
  SetGlow(0);
  statueIconBackground_->SetEnabled(false);
}

// Stores the chances along with drawing the row, because OnPrayButtonClicked later sends the
// stored ones. The links must be set before this call.
void ListItemTemple::UpdateEntity(const std::string& id, TempleType type, int templeLevel, int tryCount,
                                  bool isMaxLevel) {
  templeId = id;
  templeType = type;
  const TempleCache cache = links.cache ? links.cache() : TempleCache{};
  // Takes the place of a missing balance table: its lists are empty, so the chances and the buff
  // come out as 0.
  const TempleBalanceModel empty;
  const TempleBalanceModel& balance = cache.balance ? *cache.balance : empty;
  const PrayChance chance = PrayChanceOf(balance, templeLevel, tryCount);
  originalProbability = chance.originalProbability;
  probability = chance.probability;

  nameText_->text = EntityText(templeId);
  const StatueLook& look = LookOf(type);
  nameBackground_->tint = look.plate;
  // Only the colour changes. The alpha belongs to SetGlow, so a redraw in the middle of a glow
  // does not cut it off.
  statueIconBackground_->tint = {look.glow.r, look.glow.g, look.glow.b, statueIconBackground_->tint.a};
  statueIcon_->picture = std::string(look.statue);
  buffIcon_->picture = std::string(look.buffIcon);
  // Level 0 shows "-" instead of a number.
  levelText_->text = templeLevel == 0 ? "-" : Format("{0} {1}", VantoricText("lv"), templeLevel);
  const std::string_view statKey = TempleStatKey(static_cast<int>(type));
  buffDescText_->text = Format(UiText("temple_buff"), statKey.empty() ? std::string() : UiText(statKey),
                               TempleBuffValue(balance, templeLevel));
  priceText_->text = std::to_string(balance.RequireGem);
  upgradeButton_->SetActive(!isMaxLevel);
  maxUpgradeButton_->SetActive(isMaxLevel);
}

void ListItemTemple::OnPrayButtonClicked() {
  if (!links.menu) return;
  // A type without an event is not logged, but the confirmation still opens.
  if (const std::string_view event = TemplePrayEvent(static_cast<int>(templeType)); !event.empty())
    links.menu->LogEvent(event);
  links.menu->ShowPrayConfirmPopup(
      originalProbability, probability, templeId,
      [this, self = engine::Handle<ListItemTemple>(this)](int level, bool isMax, bool isSuccess) {
        if (self) RefreshWithEffect(level, isMax, isSuccess);
      });
}

// The level and the top flag come from the answer, while the try count is read again from the
// cache, so the next prayer is offered with current chances. A statue missing from the cache
// counts as 0 tries.
void ListItemTemple::RefreshWithEffect(int level, bool isMaxLevel, bool isSuccess) {
  int tryCount = 0;
  if (links.cache)
    if (const TempleListModel* temple = links.cache().temple)
      for (const TempleModel& statue : temple->TempleList)
        if (statue.TempleId == templeId) tryCount = statue.TryCount;
  // The redraw comes before the effects, so the toast and glow meet the new level, and nameText_
  // is filled when it is read below.
  UpdateEntity(templeId, templeType, level, tryCount, isMaxLevel);
  const std::string name = nameText_->text;
  if (isSuccess) {
    if (links.menu) links.menu->ShowToast(Format(UiText("message_temple_upgrade_success"), name), true);
    ShowUpgradeEffect();
    blink_->Pulse(false);
    ShellPlaySound("Upgrade");
  } else {
    if (links.menu) links.menu->ShowToast(Format(UiText("message_temple_upgrade_failed"), name), true);
    ShellPlaySound("UpgradeFail");
  }
}

void ListItemTemple::ShowUpgradeEffect() {
  // A glow still running is stopped first, otherwise two routines would write the same alpha in
  // each frame.
  if (upgradeEffectCoroutine_) StopRoutine(upgradeEffectCoroutine_);
  upgradeEffectCoroutine_ = StartRoutine(Glow());
  if (links.menu) links.menu->AddWhitecard();
}

void ListItemTemple::SetGlow(float fade) {
  glowFade_ = std::clamp(fade, 0.f, 1.f);
  statueIconBackground_->tint.a = static_cast<std::uint8_t>(glowFade_ * 255);
}

// Raises the glow from 0 to full and lets it fall again, one step per frame. Time is added before
// drawing, so the last step of each loop reaches or passes its end and the clamp in SetGlow
// settles it at exactly 1 or 0. The image stays enabled afterwards, but transparent.
engine::Routine ListItemTemple::Glow() {
  statueIconBackground_->SetEnabled(true);
  SetGlow(0);
  for (float elapsed = 0; elapsed < kGlowRiseSeconds;) {
    elapsed += GetWorld().Time().delta;
    SetGlow(elapsed / kGlowRiseSeconds);
    co_await engine::NextFrame();
  }
  for (float elapsed = 0; elapsed < kGlowFallSeconds;) {
    elapsed += GetWorld().Time().delta;
    SetGlow(1 - elapsed / kGlowFallSeconds);
    co_await engine::NextFrame();
  }
  SetGlow(0);
}

std::string ListItemTemple::NameText() const {
  return nameText_->text;
}
std::string ListItemTemple::LevelText() const {
  return levelText_->text;
}
std::string ListItemTemple::BuffText() const {
  return buffDescText_->text;
}
// Answers from the button's own switch, which UpdateEntity turns off at the top level.
bool ListItemTemple::CanPray() const {
  return upgradeButton_->IsActiveSelf();
}

void UIPopupTemple::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  listParent_ = &layout.Find("Statues");
  rowTemplate_ = &layout.Find("Row Template");
  rowTemplate_->SetActive(false);
  layout.Get<engine::ui::Button>("Close Button").onClick.AddListener([this] { Close(); });
}

void UIPopupTemple::Open() {
  UIPopup::Open();
  Refresh();
}

// Rebuilds the rows from scratch. Without a cache or statue data it returns before destroying
// anything, so the old rows stay.
void UIPopupTemple::Refresh() {
  if (!links.cache || !listParent_) return;
  const TempleCache cache = links.cache();
  if (!cache.temple) return;
  for (engine::Node* child : listParent_->Children()) child->Destroy();
  // The handles are dropped together with the nodes they referred to.
  rows_.clear();
  const TempleBalanceModel empty;
  for (const TempleModel& statue : cache.temple->TempleList) {
    engine::Node& node = GetWorld().Instantiate(*rowTemplate_, listParent_.Get());
    node.SetName(statue.TempleId);
    node.SetActive(true);
    auto& row = node.AddComponent<ListItemTemple>();
    row.Bind(engine::ui::Layout(std::string(kRowFile), node));
    // The row needs its links before UpdateEntity, which reads the balance table through them.
    row.links = links;
    row.UpdateEntity(statue.TempleId, statue.Type(), statue.Level, statue.TryCount,
                     statue.IsMaxLevel(cache.balance ? *cache.balance : empty));
    rows_.push_back(&row);
  }
}

bool UIPopupTemple::Close() {
  // When the base class declines to close, the main menu must not come back over the open popup.
  if (!UIPopup::Close()) return false;
  if (links.menu) {
    links.menu->ShowMainMenu();
    links.menu->RefreshHome();
  }
  return true;
}

void UIPopupPrayConfirm::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  infoText_ = layout.Get<engine::ui::Label>("Info/Text");
  statueImage_ = layout.Get<engine::ui::Image>("Info/Statue");
  gemAmountText_ = layout.Get<engine::ui::Label>("Pray Button/Price/Amount");
  layout.Get<engine::ui::Button>("Pray Button").onClick.AddListener([this] { OnPrayButtonClicked(); });
  layout.Get<engine::ui::Button>("Cancel Button").onClick.AddListener([this] { Close(); });
}

// Does not call UIPopup::Open, so the popup stays shut: it needs a statue and its chances.
void UIPopupPrayConfirm::Open() {
  Log::Warning("UIPopupPrayConfirm shouldn't be open without parameters");
}

void UIPopupPrayConfirm::OpenWithValues(int originalProbability, int probability, const std::string& id,
                                        PrayResult result) {
  UIPopup::Open();
  onSuccess = std::move(result);
  templeId = id;
  const PrayChanceLine chance = PrayChanceLineOf(originalProbability, probability);
  // The bonus is empty when there is none, and the key chosen with it is the text for that case.
  const std::string chanceLine = Format(UiText(chance.key), chance.base, chance.bonus);
  const std::string upgradeLine = Format(UiText("message_temple_upgrade"), EntityText(templeId));
  infoText_->text = Format("{0}\n\n{1}", chanceLine, upgradeLine);
  const TempleCache cache = links.cache ? links.cache() : TempleCache{};
  // The price reads 0 when no balance table is cached.
  gemAmountText_->text = std::to_string(cache.balance ? cache.balance->RequireGem : 0);
  // A statue that is not in the cache leaves the picture as it was.
  if (cache.temple)
    for (const TempleModel& statue : cache.temple->TempleList)
      if (statue.TempleId == templeId) statueImage_->picture = std::string(LookOf(statue.Type()).statue);
}

// Closes before asking, so the question is gone when the answer comes. The callback is passed as a
// copy and the member keeps its own until the next OpenWithValues.
void UIPopupPrayConfirm::OnPrayButtonClicked() {
  Close();
  if (links.menu) links.menu->RequestTempleLevelUp(templeId, onSuccess);
}

std::string UIPopupPrayConfirm::InfoText() const {
  return infoText_->text;
}
std::string UIPopupPrayConfirm::GemAmountText() const {
  return gemAmountText_->text;
}

}  // namespace lumenfort
