/*
 * Runs the guild's small dialogs: create, search, donate, edit the notice, applicants, donators
 * and the two reward popups. Bind looks up the controls in the layout and stores them, so it has
 * to run before a popup is opened or filled. Popups that show guild data take a fresh cache
 * through links.cache when they open, while the reward popups are handed their values. Button
 * presses check the input where there is a rule for it and pass the request to links.menu; without
 * a menu the request buttons do nothing.
 */
#include "screens/guild/guild_small_popups.h"

#include "base/format.h"
#include "base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/scroll_view.h"
#include "screens/guild/guild_rows.h"
#include "screens/guild/guild_rules.h"
#include "screens/guild/list_row.h"
#include "screens/home/button_labels.h"
#include "screens/modes/dungeon/dungeon_texts.h"

namespace lumenfort {

namespace {

constexpr std::string_view kApplicantRowFile = "guild/applicant_row.xml";
constexpr std::string_view kDonatorRowFile = "guild/donator_row.xml";

void BindClose(const engine::ui::Layout& layout, UIPopup& popup) {
  HideEmptyButtonLabels(layout.Root());
  layout.Get<engine::ui::Button>("Close Button").onClick.AddListener([&popup] { popup.Close(); });
}

// Passes the text through the publisher's filter; a refusal is shown with the filter's own words.
void Filtered(GuildMenu& menu, const std::string& text, GuildMenu::Action accepted) {
  // The refusal handler holds the menu by reference, so the menu must still exist when the filter
  // answers.
  menu.CheckMessageLegal(text, std::move(accepted),
                         [&menu](const std::string& message) { menu.Alert(message); });
}

template <typename Row>
Row& AddRow(engine::Node& parent, engine::Node& rowTemplate, std::string_view file) {
  return AddListRow<Row>(parent, rowTemplate, file);
}

}  // namespace

// ---- create

void UIPopupCreateGuild::Bind(const engine::ui::Layout& layout) {
  BindClose(layout, *this);
  textField_ = &layout.Get<engine::ui::InputField>("Name Field");
  createPriceText_ = &layout.Get<engine::ui::Label>("Price/Amount");
  privateToggle_ = &layout.Get<engine::ui::Toggle>("Private Toggle");
  layout.Get<engine::ui::Button>("Create Button").onClick.AddListener([this] { OnCreateButtonClicked(); });
}

void UIPopupCreateGuild::Open() {
  UIPopup::Open();
  privateToggle_->SetIsOnWithoutNotify(false);
  // A cache is a set of pointers that may be null, so a missing config shows a price of 0.
  const GuildCache cache = links.cache ? links.cache() : GuildCache{};
  createPriceText_->text = std::to_string(cache.config ? cache.config->CreateGuildPrice : 0);
}

void UIPopupCreateGuild::SetName(const std::string& name) {
  textField_->SetText(name);
}

void UIPopupCreateGuild::OnCreateButtonClicked() {
  if (!links.menu) return;
  const std::string name = textField_->Text();
  // The local rule runs before the filter, so a malformed name is refused without a filter
  // request.
  if (!IsGuildNameAllowed(name)) {
    links.menu->Alert(UiText("message_guild_name_limit"));
    return;
  }
  const bool isPrivate = privateToggle_->IsOn();
  // Name and toggle are copied at the click. Later edits do not alter the request, and the
  // callback does not need the popup to still exist.
  Filtered(*links.menu, name, [menu = links.menu, name, isPrivate] { menu->CreateGuild(name, isPrivate); });
}

// ---- search

void UIPopupSearchGuild::Bind(const engine::ui::Layout& layout) {
  BindClose(layout, *this);
  textField_ = &layout.Get<engine::ui::InputField>("Id Field");
  layout.Get<engine::ui::Button>("Search Button").onClick.AddListener([this] { OnSearchButtonClicked(); });
}

void UIPopupSearchGuild::SetId(const std::string& id) {
  textField_->SetText(id);
}

void UIPopupSearchGuild::OnSearchButtonClicked() {
  if (!links.menu) return;
  const std::string id = textField_->Text();
  if (IsGuildIdSearchable(id))
    links.menu->GetGuildWithId(id);
  else
    links.menu->Alert(UiText("message_guild_id_limit"));
}

// ---- donate

void UIPopupDonateGuild::Bind(const engine::ui::Layout& layout) {
  BindClose(layout, *this);
  contentText_ = &layout.Get<engine::ui::Label>("Content");
  startValueText_ = &layout.Get<engine::ui::Label>("Start Value");
  maxValueText_ = &layout.Get<engine::ui::Label>("Max Value");
  valueText_ = &layout.Get<engine::ui::Label>("Amount/Amount");
  slider_ = &layout.Get<engine::ui::Slider>("Donate Slider");
  // Whole steps keep the slider value equal to the integer that OnDonateGoldSlider writes into the
  // label.
  slider_->wholeNumbers = true;
  slider_->onChanged.AddListener([this](float value) { OnDonateGoldSlider(value); });
  donateButton_ = &layout.Get<engine::ui::Button>("Donate Button");
  donateButton_->onClick.AddListener([this] { OnDonateButtonClicked(); });
}

void UIPopupDonateGuild::Open() {
  UIPopup::Open();
  const GuildCache cache = links.cache ? links.cache() : GuildCache{};
  // Leaves the controls as they were when part of the data is missing.
  if (!cache.guild || !cache.setting || !cache.inventory) return;
  const SettingModel& setting = *cache.setting;
  const DonateRange range =
      DonateRangeOf(cache.inventory->Gold, setting.MaxGuildDonateValue, cache.guild->GuildLevel,
                    setting.GuildMaxLevel, cache.guild->GuildExp, cache.guild->GuildNextExp);
  startValueText_->text = "0";
  // Gold or missing experience could make the maximum negative; the range is then held at 0 to 0.
  slider_->SetRange(0, static_cast<float>(std::max(range.maximum, 0)));
  slider_->SetValueWithoutNotify(0);
  // Called by hand because the line above is silent; it writes the amount 0 and disables the
  // donate button even if the slider was already at 0.
  OnDonateGoldSlider(0);
  maxValueText_->text = std::to_string(range.maximum);
  contentText_->text = Format(UiText("desc_guild_donate"), setting.LimitGuildDonate, range.described);
}

void UIPopupDonateGuild::OnDonateGoldSlider(float value) {
  donateButton_->interactable = value != 0;
  valueText_->text = std::to_string(static_cast<int>(value));
}

void UIPopupDonateGuild::OnDonateButtonClicked() {
  if (!links.menu) return;
  // The amount is read back from the label, so that label has to stay plain digits: with
  // separators, "50,000" would be sent as 50.
  links.menu->GuildDonate(std::atoi(valueText_->text.c_str()));
}

float UIPopupDonateGuild::Maximum() const {
  return slider_->Maximum();
}
bool UIPopupDonateGuild::CanDonate() const {
  return donateButton_->interactable;
}

// ---- notice

void UIPopupGuildNoticeEdit::Bind(const engine::ui::Layout& layout) {
  BindClose(layout, *this);
  privateToggle_ = &layout.Get<engine::ui::Toggle>("Private Toggle");
  // The privacy switch is sent as soon as it changes; it does not wait for the confirm button.
  privateToggle_->onChanged.AddListener([this](bool on) { OnPrivateToggle(on); });
  textField_ = &layout.Get<engine::ui::InputField>("Notice Field");
  // A notice runs over several lines, as the guild hall shows it.
  engine::ui::Label& typed = layout.Get<engine::ui::Label>("Notice Field/Text");
  typed.wrap = true;
  typed.bestFit = true;
  typed.vertical = engine::VerticalAlign::kTop;
  layout.Get<engine::ui::Button>("Confirm Button").onClick.AddListener([this] { OnConfirmButtonClicked(); });
}

void UIPopupGuildNoticeEdit::Open() {
  // Does not call UIPopup::Open, so the popup stays shut; callers have to use OpenWithValues.
  Log::Warning("UIPopupGuildNoticeEdit shouldn't be open without parameters");
}

void UIPopupGuildNoticeEdit::OpenWithValues(const std::string& oldNotice) {
  UIPopup::Open();
  const GuildCache cache = links.cache ? links.cache() : GuildCache{};
  // Setting the toggle to the guild's own state sends nothing: the controller sees no change.
  privateToggle_->SetIsOn(cache.guild && cache.guild->IsPrivate);
  textField_->SetText(oldNotice);
}

void UIPopupGuildNoticeEdit::SetNotice(const std::string& notice) {
  textField_->SetText(notice);
}

void UIPopupGuildNoticeEdit::OnPrivateToggle(bool isOn) {
  if (links.menu) links.menu->GuildPrviateSet(isOn);
}

void UIPopupGuildNoticeEdit::OnConfirmButtonClicked() {
  if (!links.menu) return;
  const std::string text = textField_->Text();
  // An empty notice or one over 100 units stops here, with the popup left open for another try.
  if (!IsNoticeAllowed(text)) {
    links.menu->Alert(UiText("message_guild_notice_format_wrong"));
    return;
  }
  // Two replies are waited for: the filter's, then the update's. The popup may be gone by then, so
  // it is held through a handle and tested before closing, and it stays open if the filter
  // refuses.
  Filtered(*links.menu, text,
           [menu = links.menu, text, handle = engine::Handle<UIPopupGuildNoticeEdit>(this)] {
             menu->UpdateGuildNotice(text, [handle] {
               if (UIPopupGuildNoticeEdit* popup = handle.Get()) popup->Close();
             });
           });
}

// ---- applicants and donators

void UIPopupGuildApplicantList::Bind(const engine::ui::Layout& layout) {
  BindClose(layout, *this);
  rows_ = &layout.Find("Applicant Rows");
  template_ = &layout.Find("Applicant Row Template");
  template_->SetActive(false);
  emptyText_ = &layout.Find("Empty Text");
}

void UIPopupGuildApplicantList::Open() {
  UIPopup::Open();
  Refresh();
}

void UIPopupGuildApplicantList::Refresh() {
  if (!rows_) return;
  // Rows are rebuilt from nothing on each refresh. Everything under this node is destroyed, so the
  // template has to live outside it.
  for (engine::Node* child : rows_->Children()) child->Destroy();
  const GuildCache cache = links.cache ? links.cache() : GuildCache{};
  const std::vector<GuildMemberModel>* applicants =
      cache.guild ? &cache.guild->ApplicantData.ApplicantList : nullptr;
  // No guild data and an empty list are shown the same way, by the empty text alone.
  const bool none = !applicants || applicants->empty();
  emptyText_->SetActive(none);
  if (none) return;
  for (const GuildMemberModel& applicant : *applicants) {
    auto& row = AddRow<ListItemGuildApplicant>(*rows_, *template_, kApplicantRowFile);
    // Rows get the popup's own links so that they work with the same menu and cache.
    row.links = links;
    row.UpdateEntity(applicant.Id, applicant.Level, applicant.Name);
  }
}

int UIPopupGuildApplicantList::RowCount() const {
  int count = 0;
  for (engine::Node* child : rows_->Children())
    if (child->IsActiveSelf()) ++count;
  return count;
}

void UIPopupGuildDonator::Bind(const engine::ui::Layout& layout) {
  BindClose(layout, *this);
  rows_ = &layout.Find("Donator Rows");
  template_ = &layout.Find("Donator Row Template");
  template_->SetActive(false);
  scroll_ = layout.Get<engine::ui::ScrollView>("Donator List");
}

void UIPopupGuildDonator::Open() {
  UIPopup::Open();
  Refresh();
}

void UIPopupGuildDonator::OnOpen() {
  Refresh();
  // A one-shot request that OnUpdate clears; the scroll position has to wait until the new rows
  // have been laid out.
  focusPending_ = true;
}

void UIPopupGuildDonator::OnUpdate() {
  // The rows have their sizes once the layout has run; the list opens at its foot.
  if (!focusPending_ || !scroll_) return;
  // Cleared first so that later frames leave the player's own scrolling alone.
  focusPending_ = false;
  scroll_->SetNormalizedPosition({scroll_->NormalizedPosition().x, 0});
}

void UIPopupGuildDonator::Refresh() {
  if (!rows_) return;
  for (engine::Node* child : rows_->Children()) child->Destroy();
  const GuildCache cache = links.cache ? links.cache() : GuildCache{};
  if (!cache.guild) return;
  // The sort works on a copy, so the cached member order stays as it is. Donations of 42,000,
  // 65,000 and 12,500 come out as 65,000, 42,000 and 12,500.
  for (const GuildMemberModel& member : OrderedDonators(cache.guild->GuildMemberData.GuildMemberList))
    AddRow<ListItemGuildDonator>(*rows_, *template_, kDonatorRowFile)
        .UpdateEntity(member.Level, member.Name, member.TotalDonate);
}

// ---- rewards

void UIPopupGuildRaidReward::Bind(const engine::ui::Layout& layout) {
  BindClose(layout, *this);
  goldText_ = &layout.Get<engine::ui::Label>("Gold/Amount");
  tokenText_ = &layout.Get<engine::ui::Label>("Token/Amount");
}

void UIPopupGuildRaidReward::Open() {
  Log::Warning("UIPopupRaidReward shouldn't be open without parameters");
}

void UIPopupGuildRaidReward::OpenWithValues(int goldAmount, int tokenAmount) {
  UIPopup::Open();
  gold = goldAmount;
  token = tokenAmount;
  Refresh();
}

void UIPopupGuildRaidReward::Refresh() {
  tokenText_->text = std::to_string(token);
  goldText_->text = std::to_string(gold);
}

bool UIPopupGuildRaidReward::Close() {
  // When the base refuses to close, the home screen is not refreshed and the caller gets false.
  if (!UIPopup::Close()) return false;
  if (links.menu) links.menu->RefreshHome();
  return true;
}

void UIPopupGuildReward::Bind(const engine::ui::Layout& layout) {
  BindClose(layout, *this);
  scoreText_ = &layout.Get<engine::ui::Label>("Score");
  rankText_ = &layout.Get<engine::ui::Label>("Rank");
  gemText_ = &layout.Get<engine::ui::Label>("Gem/Amount");
  tokenText_ = &layout.Get<engine::ui::Label>("Token/Amount");
}

void UIPopupGuildReward::Open() {
  Log::Warning("UIPopupGuildReward shouldn't be open without parameters");
}

void UIPopupGuildReward::OpenWithValues(const GuildBattleReward& value) {
  UIPopup::Open();
  // Kept in a field so that Refresh can write the labels again without new arguments.
  reward = value;
  Refresh();
}

void UIPopupGuildReward::Refresh() {
  rankText_->text = "#" + std::to_string(reward.position);
  scoreText_->text = std::to_string(reward.score);
  tokenText_->text = std::to_string(reward.token);
  gemText_->text = std::to_string(reward.gem);
}

bool UIPopupGuildReward::Close() {
  // Home is refreshed after the popup has really closed, so a refused close leaves it untouched.
  if (!UIPopup::Close()) return false;
  if (links.menu) links.menu->RefreshHome();
  return true;
}

}  // namespace lumenfort
