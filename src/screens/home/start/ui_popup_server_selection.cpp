/*
 * Builds the list of servers from the cached settings and the current language, and sends the
 * tapped server's number to the menu. Refresh clears the old rows, asks ListedServers what to
 * show, and clones, binds and fills one row for each server. Each row holds its own copy of the
 * links, so a tap goes from the row to SelectServer without passing through the popup.
 */
#include "screens/home/start/ui_popup_server_selection.h"

#include "core/managers/option_manager.h"
#include "core/ui/shell_services.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "screens/home/button_labels.h"

namespace lumenfort {

namespace {

constexpr std::string_view kRowFile = "home/server_row.xml";

// Without an OptionManager the player is treated as a Chinese one, so ListedServers looks for
// Chinese servers.
LanguageModeType CurrentLanguage() {
  OptionManager* options = OptionManager::Instance();
  return options ? options->Language() : LanguageModeType::zh_chs;
}

}  // namespace

void ListItemServer::Bind(const engine::ui::Layout& layout) {
  newIcon_ = &layout.Find("New Icon");
  numberText_ = layout.Get<engine::ui::Label>("Number Text");
  nameText_ = layout.Get<engine::ui::Label>("Name Text");
  availText_ = &layout.Find("Available Text");
  notAvailText_ = &layout.Find("Not Available Text");
  notAvailCover_ = &layout.Find("Not Available Cover");
  startButton_ = layout.Get<engine::ui::Button>("Start Button");
  startButton_->onClick.AddListener([this] { OnStartButton(); });
}

void ListItemServer::UpdateEntity(int index, std::string_view serverName, bool isNew, bool isAvail,
                                  VirtualServerType type) {
  // A tap sends this number and not the row's place in the list: if servers 2 and 5 are listed,
  // the second row sends 5.
  serverIndex = index;
  // ShowsNewMark takes a whole row, so the arguments are put together for it; the type plays no
  // part in the mark.
  const ServerRowInfo info{.index = index, .isNew = isNew, .isAvail = isAvail, .type = type};
  if (newIcon_) newIcon_->SetActive(ShowsNewMark(info));
  if (numberText_) numberText_->text = std::to_string(index);
  if (nameText_) nameText_->text = std::string(serverName);
  if (availText_) availText_->SetActive(isAvail);
  if (notAvailText_) notAvailText_->SetActive(!isAvail);
  if (notAvailCover_) notAvailCover_->SetActive(!isAvail);
  // The cover takes the taps, and a server that cannot be joined offers no start at all.
  if (startButton_) startButton_->interactable = isAvail;
}

void ListItemServer::OnStartButton() {
  if (links.menu) links.menu->SelectServer(serverIndex);
}

void UIPopupServerSelection::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  listParent_ = &layout.Find("Server Rows");
  rowTemplate_ = &layout.Find("Row Template");
  // Hidden because it is a pattern and not a server; Refresh switches on each copy.
  rowTemplate_->SetActive(false);
}

void UIPopupServerSelection::Open() {
  UIPopup::Open();
  Refresh();
}

void UIPopupServerSelection::Refresh() {
  if (!listParent_ || !links.cache) return;
  for (engine::Node* child : listParent_->Children()) child->Destroy();
  // The handles are dropped together with their nodes and before the setting is checked, so
  // without a setting Rows() is empty.
  rows_.clear();
  const HomeCache cache = links.cache();
  if (!cache.setting) return;
  const bool isShowBeta = links.menu && links.menu->IsShowBeta();
  if (!rowTemplate_) return;
  for (const ServerRowInfo& server : ListedServers(*cache.setting, CurrentLanguage())) {
    std::string name = ShellText(LanguageDataType::ENTITY, ServerNameKey(server.index));
    // The flag can be true only when there is a menu, so links.menu needs no check of its own
    // here.
    if (isShowBeta) name += "(" + links.menu->PublisherText("open_test") + "服)";
    engine::Node& row = GetWorld().Instantiate(*rowTemplate_, listParent_.Get());
    row.SetName("Server Row " + std::to_string(server.index));
    row.SetActive(true);
    ListItemServer& item = row.AddComponent<ListItemServer>();
    item.links = links;
    // The layout is rooted at this copy, so the names are looked up in it. UpdateEntity skips
    // handles that are not set, so without Bind first the row would keep the template's look.
    item.Bind(engine::ui::Layout(std::string(kRowFile), row));
    item.UpdateEntity(server.index, name, server.isNew, server.isAvail, server.type);
    rows_.push_back(&item);
  }
}

}  // namespace lumenfort
