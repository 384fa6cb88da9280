/*
 * Lists the cached notices as rows cloned from a template and shows the selected one's text. Open
 * selects the first notice, and Refresh rebuilds the rows from the cache. A tap goes from the row
 * to SelectNotice, which changes selectedId and calls Refresh again, so rows don't survive a
 * selection. Along the way the newest time listed is written to the preferences.
 */
#include "screens/home/start/ui_popup_notice.h"

#include <cmath>

#include "core/ui/shell_services.h"
#include "engine/device/preferences.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/ui_rect.h"
#include "screens/home/button_labels.h"
#include "screens/home/start/notice_rules.h"

namespace lumenfort {

namespace {

constexpr std::string_view kRowFile = "home/notice_row.xml";
// Each redraw shows the selected content from its top.
constexpr engine::ui::Vec2 kContentStart{0, 0};

// The result points into the caller's list and is valid only while that list lives; nullptr means
// no notice has the id.
const NoticeModel* FindNotice(const std::vector<NoticeModel>& notices, std::string_view id) {
  for (const NoticeModel& notice : notices)
    if (notice.Id == id) return &notice;
  return nullptr;
}

}  // namespace

void ListItemNotice::Bind(const engine::ui::Layout& layout) {
  titleText_ = layout.Get<engine::ui::Label>("Title Text");
  dateText_ = layout.Get<engine::ui::Label>("Date Text");
  newBadge_ = &layout.Find("New Badge");
  selectedLook_ = &layout.Find("Selected Back");
  button_ = layout.Root().GetComponent<engine::ui::Button>();
  button_->onClick.AddListener([this] { OnListItemClicked(); });
}

void ListItemNotice::UpdateEntity(std::string_view id, std::string_view date, std::string_view titleText,
                                  bool isNew, bool isSelected) {
  noticeId = std::string(id);
  titleText_->text = std::string(titleText);
  dateText_->text = std::string(date);
  newBadge_->SetActive(isNew);
  selectedLook_->SetActive(isSelected);
  // A tap on the selected row would only rebuild the same list, so it is switched off.
  button_->interactable = !isSelected;
}

void ListItemNotice::OnListItemClicked() {
  if (popup) popup->SelectNotice(noticeId);
}

void UIPopupNotice::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  listParent_ = &layout.Find("Notice Rows");
  rowTemplate_ = &layout.Find("Row Template");
  // The template is a pattern and not a notice, so it stays hidden; Refresh switches on each copy.
  rowTemplate_->SetActive(false);
  contentView_ = layout.Get<engine::ui::UiRect>("Notice Content/Scroll View/Viewport/Content");
  contentText_ = layout.Get<engine::ui::Label>("Content Text");
  layout.Get<engine::ui::Button>("Close Button").onClick.AddListener([this] { Close(); });
}

void UIPopupNotice::Open() {
  UIPopup::Open();
  if (links.cache) {
    const HomeCache cache = links.cache();
    // Each opening starts at the front notice, whatever was selected before. With no notices the
    // old selection stays.
    if (cache.notices && !cache.notices->empty()) selectedId = cache.notices->front().Id;
  }
  Refresh();
}

void UIPopupNotice::Refresh() {
  if (!listParent_ || !rowTemplate_ || !links.cache) return;
  // The old rows go before the cache is looked at, so a cache without notices leaves the list
  // empty.
  for (engine::Node* child : listParent_->Children()) child->Destroy();
  rows_.clear();
  const HomeCache cache = links.cache();
  if (!cache.notices) return;
  engine::Preferences* preferences = ShellPreferences();
  std::int64_t stamp = preferences ? preferences->GetInt(kLastReadNoticeKey, 0) : 0;
  const auto now = static_cast<std::int64_t>(links.menu ? links.menu->Now() : 0);
  for (const NoticeModel& notice : *cache.notices) {
    // The stamp climbs to the largest time met, whatever the order. With 100 stored and notices at
    // 300 and 200, it is written once, as 300.
    if (stamp < notice.TimeSeconds) {
      stamp = notice.TimeSeconds;
      if (preferences) preferences->SetInt(kLastReadNoticeKey, stamp);
    }
    const bool isSelected = notice.Id == selectedId;
    if (isSelected && contentView_) {
      engine::ui::LayoutRect& rect = contentView_->rect;
      rect.sizeDelta.y = NoticeContentHeight(notice.ContentText);
      rect.anchoredPosition = kContentStart;
      contentText_->text = notice.ContentText;
    }
    engine::Node& row = GetWorld().Instantiate(*rowTemplate_, listParent_.Get());
    row.SetName("Notice Row " + notice.Id);
    row.SetActive(true);
    ListItemNotice& item = row.AddComponent<ListItemNotice>();
    item.popup = this;
    // Bind must come before UpdateEntity, which uses the row's handles without checking them.
    item.Bind(engine::ui::Layout(std::string(kRowFile), row));
    item.UpdateEntity(notice.Id, notice.TimeText, notice.TitleText, IsNoticeNew(notice.TimeSeconds, now),
                      isSelected);
    rows_.push_back(&item);
  }
}

void UIPopupNotice::SelectNotice(std::string_view id) {
  // The id may be a view of the tapped row's own noticeId, and Refresh destroys that row. It is
  // therefore copied here, and the view is not used after Refresh.
  selectedId = std::string(id);
  if (!links.cache) return;
  const HomeCache cache = links.cache();
  const NoticeModel* notice = cache.notices ? FindNotice(*cache.notices, id) : nullptr;
  if (!notice) return;
  // This can lower the stored time, and the Refresh below raises it again. With notices at 300 and
  // 200, a tap on the second writes 200, then the redraw writes 300.
  if (engine::Preferences* preferences = ShellPreferences())
    preferences->SetInt(kLastReadNoticeKey, notice->TimeSeconds);
  Refresh();
}

bool UIPopupNotice::Close() {
  // If the base refuses to close, onClosed must not run, as the popup is still there.
  if (!UIPopup::Close()) return false;
  if (onClosed) onClosed();
  return true;
}

}  // namespace lumenfort
