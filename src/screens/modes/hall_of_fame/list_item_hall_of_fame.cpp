/*
 * Fills the rows of player and guild rankings. Bind finds a row's nodes and remembers its own
 * background picture; UpdateEntity then writes the texts and lets RankingBackground choose between
 * that picture and a podium one. Bind must run before any update, because updates overwrite the
 * picture it remembers. Player rows can also be blank, which guild rows cannot.
 */
#include "screens/modes/hall_of_fame/list_item_hall_of_fame.h"

#include "core/ui/popup_layout.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "rules/models/nickname.h"

namespace lumenfort {

namespace {

constexpr std::string_view kPodiumPictures[kPodiumPlaces] = {
    "ui/modes/ranking_gold", "ui/modes/ranking_silver", "ui/modes/ranking_bronze"};

void ShowBackground(engine::ui::Image& background, int position, const std::string& plain) {
  background.picture = RankingBackground(position, plain);
}

}  // namespace

// Places count from 1 and the table from 0: place 1 takes gold and place 3 bronze, while 0, 4 or a
// negative place gets the plain picture.
std::string RankingBackground(int position, const std::string& plainPicture) {
  if (position >= 1 && position <= kPodiumPlaces) return std::string(kPodiumPictures[position - 1]);
  return plainPicture;
}

void ListItemHallOfFame::Bind(const engine::ui::Layout& layout) {
  statValueText_ = layout.Get<engine::ui::Label>("Stat Value");
  rankText_ = layout.Get<engine::ui::Label>("Rank");
  nameText_ = layout.Get<engine::ui::Label>("Name");
  // The icon may be absent from a layout; statValueIcon_ then stays empty and UpdateEntity skips
  // it.
  if (engine::Node* icon = FindOptional(layout.Root(), "Stat Icon"))
    statValueIcon_ = icon->GetComponent<engine::ui::Image>();
  background_ = layout.Root().GetComponent<engine::ui::Image>();
  // Taken before an update can change it. Binding again after the row had shown a podium place
  // would store that plate as the plain one.
  plainBackground_ = background_->picture;
}

void ListItemHallOfFame::UpdateEntity(int position, int statValue, const std::string& name) {
  // Position 0 alone makes a row empty; the value and name passed with it are ignored.
  const bool isEmpty = position == 0;
  statValueText_->text = isEmpty ? std::string() : std::to_string(statValue);
  rankText_->text = isEmpty ? std::string() : "#" + std::to_string(position);
  nameText_->text = isEmpty ? std::string() : NickNameWithoutTail(name);
  // The test is on the text, so a ranked player whose shortened name is empty has that label
  // hidden too.
  for (engine::ui::Label* label : {statValueText_.Get(), rankText_.Get(), nameText_.Get()})
    label->GetNode().SetActive(!label->text.empty());
  // An empty row keeps its place in the list but draws nothing.
  if (statValueIcon_) statValueIcon_->SetEnabled(!isEmpty);
  background_->SetEnabled(!isEmpty);
  // An empty row keeps its last picture, so BackgroundPicture can still return a podium plate
  // while IsBackgroundShown is false.
  if (!isEmpty) ShowBackground(*background_, position, plainBackground_);
}

std::string ListItemHallOfFame::RankText() const {
  return rankText_->text;
}
std::string ListItemHallOfFame::NameText() const {
  return nameText_->text;
}
std::string ListItemHallOfFame::BackgroundPicture() const {
  return background_->picture;
}
bool ListItemHallOfFame::IsBackgroundShown() const {
  return background_->IsEnabled();
}

void ListItemHallOfFameGuild::Bind(const engine::ui::Layout& layout) {
  statValueText_ = layout.Get<engine::ui::Label>("Stat Value");
  rankText_ = layout.Get<engine::ui::Label>("Rank");
  guildNameText_ = layout.Get<engine::ui::Label>("Guild Name");
  guildMasterNameText_ = layout.Get<engine::ui::Label>("Guild Master Name");
  background_ = layout.Root().GetComponent<engine::ui::Image>();
  plainBackground_ = background_->picture;
}

// There is no empty form here: position 0 would read "#0" on the plain background.
void ListItemHallOfFameGuild::UpdateEntity(int position, int statValue, const std::string& guildName,
                                           const std::string& guildMasterName) {
  rankText_->text = "#" + std::to_string(position);
  guildNameText_->text = guildName;
  guildMasterNameText_->text = guildMasterName;
  statValueText_->text = std::to_string(statValue);
  ShowBackground(*background_, position, plainBackground_);
}

}  // namespace lumenfort
