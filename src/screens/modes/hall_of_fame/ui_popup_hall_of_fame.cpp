/*
 * Fills two ranking popups from the cached leaderboard, one with arena and power lists side by
 * side, one with the guild list. Bind must run first: it stores the nodes and labels that the
 * other methods write to. Opening draws what the cache already holds, then asks the menu for newer
 * rankings, and a later Refresh redraws from the cache. A redraw destroys the old rows and copies
 * new ones from a hidden template. The shared base owns the title and the blinking line, whose
 * routine runs from Open until Close.
 */
#include "screens/modes/hall_of_fame/ui_popup_hall_of_fame.h"

#include "base/format.h"
#include "base/text.h"
#include "core/ui/popup_layout.h"
#include "core/ui/shell_services.h"
#include "engine/device/preferences.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "rules/models/arena_models.h"
#include "rules/models/user_model.h"
#include "screens/home/button_labels.h"
#include "screens/modes/hall_of_fame/list_item_hall_of_fame.h"

namespace lumenfort {

namespace {

constexpr std::string_view kArenaRowFile = "modes/hall_of_fame_row.xml";
constexpr std::string_view kPowerRowFile = "modes/hall_of_fame_power_row.xml";
constexpr std::string_view kGuildRowFile = "modes/hall_of_fame_guild_row.xml";
constexpr std::string_view kDefaultServerId = "01";
constexpr std::string_view kLastRatingKey = "last_elo_rating";
constexpr std::string_view kLastPowerKey = "last_total_power";

using Entries = std::vector<LeaderboardParticipantModel>;

// The parent of each own-line text, which hides when its value is unknown.
engine::Node& PartOf(engine::ui::Label& label) {
  // A label without a parent stands for itself, so callers get a node they can switch in either
  // case.
  engine::Node* parent = label.GetNode().Parent();
  return parent ? *parent : label.GetNode();
}

// The value comes from the device's preferences, not from the cache. Without preferences or
// without the key the label's parent is hidden and the text is left as it was.
void ShowStored(engine::ui::Label& label, std::string_view key) {
  const engine::Preferences* preferences = ShellPreferences();
  const bool known = preferences && preferences->Has(key);
  PartOf(label).SetActive(known);
  if (known) label.text = preferences->GetText(key);
}

}  // namespace

std::string ServerDisplayName(const std::string& serverId, bool isShowBeta,
                              const std::function<std::string()>& openTestWord) {
  // An empty id becomes "01" before the lookup, so it reads the text under "server_01".
  const std::string id = serverId.empty() ? std::string(kDefaultServerId) : serverId;
  std::string name = ToUpper(ShellText(LanguageDataType::ENTITY, "server_" + id));
  // The word is fetched through a callback, so it is looked up only for a beta name.
  if (isShowBeta) name += "(" + openTestWord() + "服)";
  return name;
}

std::string HallOfFameServerName(const std::string& serverId, const HallOfFameMenu* menu) {
  // The lambda uses menu without a check of its own. That holds because it runs only if IsShowBeta
  // returned true, which needs a menu.
  return ServerDisplayName(serverId, menu && menu->IsShowBeta(),
                           [menu] { return menu->PublisherText("open_test"); });
}

void HallOfFameBase::BindCommon(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  titleText_ = layout.Get<engine::ui::Label>("Title Text");
  loadingImage_ = &layout.Find("Loading Image");
  blinkText_ = layout.Get<engine::ui::Label>("Blink Text");
  layout.Get<engine::ui::Button>("Close Button").onClick.AddListener([this] { Close(); });
}

// The member pointer lets each popup name its own request while the order stays shared: open, draw
// the cache, then load.
void HallOfFameBase::OpenCommon(void (HallOfFameMenu::*load)()) {
  UIPopup::Open();
  Refresh();
  if (links.menu) (links.menu->*load)();
  // A popup opened again without a Close may still have its old blink. Stopping it first keeps two
  // routines from writing the same colour.
  StopRoutine(blink_);
  blink_ = StartRoutine(BlinkAnimationCoroutine());
}

void HallOfFameBase::ShowTitle(std::string_view key) {
  // Without a cache or a user the server id is empty, so the title names the default server.
  const HallOfFameCache cache = links.cache ? links.cache() : HallOfFameCache{};
  titleText_->text =
      Format(ShellText(LanguageDataType::UI, key),
             HallOfFameServerName(cache.user ? cache.user->ServerId : std::string(), links.menu));
}

bool HallOfFameBase::Close() {
  // If the base refuses to close, the popup stays as it is and its blink goes on.
  if (!UIPopup::Close()) return false;
  StopRoutine(blink_);
  return true;
}

void HallOfFameBase::HideLoading() {
  loadingImage_->SetActive(false);
}
bool HallOfFameBase::IsLoadingShown() const {
  return loadingImage_->IsActiveSelf();
}
std::string HallOfFameBase::TitleText() const {
  return titleText_->text;
}
float HallOfFameBase::BlinkAlpha() const {
  return blinkText_->font.colour.a / 255.0f;
}

engine::Routine HallOfFameBase::BlinkAnimationCoroutine() {
  // One round takes 4 seconds, five steps of 0.5 and a last one of 1.5. The loop has no end of its
  // own, so it runs until its handle is stopped.
  for (;;) {
    for (const BlinkStep& step : kBlinkSteps) {
      // The alpha is scaled to a byte, 1 becoming 255, and BlinkAlpha divides by 255 to get it
      // back.
      blinkText_->font.colour = {255, 255, 255, static_cast<std::uint8_t>(step.alpha * 255)};
      co_await engine::Seconds(step.seconds);
    }
  }
}

void UIPopupHallOfFame::Bind(const engine::ui::Layout& layout) {
  BindCommon(layout);
  arenaTemplate_ = &layout.Find("Arena Row Template");
  // The template serves only as a source for copies, so it is hidden here and FillList switches
  // each copy on.
  arenaTemplate_->SetActive(false);
  arenaList_ = &layout.Find("Arena Rows");
  powerTemplate_ = &layout.Find("Power Row Template");
  powerTemplate_->SetActive(false);
  powerList_ = &layout.Find("Power Rows");
  for (const char* part : {"My Arena Line", "My Power Line"}) myInfoList_.emplace_back(&layout.Find(part));
  for (const char* name : {"My Arena Line/Name", "My Power Line/Name"})
    myNameTextList_.emplace_back(layout.Get<engine::ui::Label>(name));
  myArenaRankingText_ = layout.Get<engine::ui::Label>("My Arena Line/Value/Text");
  myTotalPowerText_ = layout.Get<engine::ui::Label>("My Power Line/Value/Text");
}

void UIPopupHallOfFame::Open() {
  OpenCommon(&HallOfFameMenu::RefreshHallOfFame);
}

void UIPopupHallOfFame::FillList(engine::Node& parent, const engine::Node& rowTemplate, std::string_view file,
                                 const Entries& entries,
                                 std::vector<engine::Handle<ListItemHallOfFame>>& rows) {
  // Old rows are switched off before Destroy, so they are already inactive whenever the
  // destruction takes effect.
  for (engine::Node* child : parent.Children()) {
    child->SetActive(false);
    child->Destroy();
  }
  // The handles must go with the nodes, because both the row names and the padding below count
  // from rows.size().
  rows.clear();
  const auto add = [&](int position, int value, const std::string& name) {
    engine::Node& node = GetWorld().Instantiate(rowTemplate, &parent);
    node.SetName("Row " + std::to_string(rows.size() + 1));
    node.SetActive(true);
    auto& row = node.AddComponent<ListItemHallOfFame>();
    // The layout is built around the new copy, so names are looked up inside this row. Bind has to
    // come before UpdateEntity, which fills what Bind found.
    row.Bind(engine::ui::Layout(std::string(file), node));
    row.UpdateEntity(position, value, name);
    rows.emplace_back(&row);
  };
  // Three entries are followed by seven blank rows. A list of ten or more gets no padding and is
  // drawn whole.
  for (const LeaderboardParticipantModel& entry : entries)
    add(entry.Position, entry.ScoreValue, entry.NickName);
  while (rows.size() < static_cast<std::size_t>(kHallOfFameRows)) add(0, 0, "");
}

void UIPopupHallOfFame::Refresh() {
  // The list is set in Bind, so a Refresh that comes earlier does nothing.
  if (!arenaList_) return;
  ShowTitle("title_hall_of_fame");
  const HallOfFameCache cache = links.cache ? links.cache() : HallOfFameCache{};
  // Stands in for both lists when there is no leaderboard. Being static, it gives the references
  // below an object that outlives the call.
  static const Entries kNone;
  const Entries& arena = cache.leaderboard ? cache.leaderboard->ArenaRankingList : kNone;
  const Entries& power = cache.leaderboard ? cache.leaderboard->PlayerPowerRankingList : kNone;
  // Both lists must have entries. With a filled arena list and an empty power list, neither of the
  // player's lines is shown.
  const bool showsOwnLine = !arena.empty() && !power.empty();
  for (const auto& part : myInfoList_) part->SetActive(showsOwnLine);
  if (showsOwnLine) {
    for (const auto& name : myNameTextList_) name->text = cache.user ? cache.user->NickNameWithoutTail() : "";
    ShowStored(*myArenaRankingText_, kLastRatingKey);
    ShowStored(*myTotalPowerText_, kLastPowerKey);
  }
  FillList(*arenaList_, *arenaTemplate_, kArenaRowFile, arena, arenaRows_);
  FillList(*powerList_, *powerTemplate_, kPowerRowFile, power, powerRows_);
}

bool UIPopupHallOfFame::IsOwnLineShown() const {
  // Refresh switches both lines together, so the first one answers for the pair.
  return myInfoList_.front()->IsActiveSelf();
}
bool UIPopupHallOfFame::IsOwnRatingShown() const {
  // The line has to be asked as well: when Refresh hides it, the value's own node keeps the state
  // of an earlier draw.
  return IsOwnLineShown() && PartOf(*myArenaRankingText_).IsActiveSelf();
}
bool UIPopupHallOfFame::IsOwnPowerShown() const {
  return IsOwnLineShown() && PartOf(*myTotalPowerText_).IsActiveSelf();
}

void UIPopupHallOfFame2::Bind(const engine::ui::Layout& layout) {
  BindCommon(layout);
  guildTemplate_ = &layout.Find("Guild Row Template");
  guildTemplate_->SetActive(false);
  guildList_ = &layout.Find("Guild Rows");
}

void UIPopupHallOfFame2::Open() {
  OpenCommon(&HallOfFameMenu::RefreshHallOfFame2);
}

void UIPopupHallOfFame2::Refresh() {
  if (!guildList_) return;
  ShowTitle("title_hall_of_fame_2");
  const HallOfFameCache cache = links.cache ? links.cache() : HallOfFameCache{};
  // The old rows go before the leaderboard is checked, so without one the list ends up empty and
  // its count is 0.
  for (engine::Node* child : guildList_->Children()) {
    child->SetActive(false);
    child->Destroy();
  }
  rowCount_ = 0;
  if (!cache.leaderboard) return;
  for (const LeaderboardParticipantModel& entry : cache.leaderboard->GuildArenaRankingList) {
    engine::Node& node = GetWorld().Instantiate(*guildTemplate_, guildList_.Get());
    // The counter is raised first, so names start at "Guild Row 1" and the final count equals the
    // rows drawn. This list is not padded.
    node.SetName("Guild Row " + std::to_string(++rowCount_));
    node.SetActive(true);
    auto& row = node.AddComponent<ListItemHallOfFameGuild>();
    row.Bind(engine::ui::Layout(std::string(kGuildRowFile), node));
    row.UpdateEntity(entry.Position, entry.ScoreValue, entry.GuildName, entry.NickNameWithoutTail());
  }
}

}  // namespace lumenfort
