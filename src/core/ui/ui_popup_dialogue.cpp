/*
 * Plays conversations from four parallel queues of texts, portraits, speaker names and commands.
 * ShowDialogue fills them from the table; ShowNextLine, called there and on a press of the next
 * button, takes one entry from each, opens the popup if needed and lights overlays, and with
 * nothing left asks for the close. Separately, the late update compares the lit overlays with the
 * card's low position and moves the box up or down.
 */
#include "core/ui/ui_popup_dialogue.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "core/ui/shell_services.h"
#include "core/ui/ui_manager.h"
#include "engine/device/preferences.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/ui_rect.h"

namespace lumenfort {

namespace {

constexpr std::string_view kFacePrefix = "Faces/face_";
constexpr std::string_view kNameSuffix = "_name";
constexpr std::string_view kOverlayCommand = "overlay";

}  // namespace

std::string ShownDialogueKey(std::string_view dialogueMainKey) {
  return "shown_" + std::string(dialogueMainKey);
}

bool CardCoversAny(const engine::ui::Box& card, const std::vector<engine::ui::Box>& pointed) {
  const auto overlaps = [&card](const engine::ui::Box& box) {
    // The comparisons are strict: for a card from x = 0 to 100 and a box starting at 100, the test
    // 100 < 100 fails.
    return box.x < card.x + card.width && card.x < box.x + box.width && box.y < card.y + card.height &&
           card.y < box.y + box.height;
  };
  return std::ranges::any_of(pointed, overlaps);
}

engine::ui::LayoutRect RaisedPlace(const engine::ui::LayoutRect& low) {
  engine::ui::LayoutRect raised = low;
  // Mirroring turns the upper anchor into the lower one, so the two trade roles: 0 and 0.3 become
  // 0.7 and 1. A pivot of 0 becomes 1, and an offset of 40 becomes -40.
  raised.anchorMin.y = 1 - low.anchorMax.y;
  raised.anchorMax.y = 1 - low.anchorMin.y;
  raised.pivot.y = 1 - low.pivot.y;
  raised.anchoredPosition.y = -low.anchoredPosition.y;
  return raised;
}

void UIPopupDialogue::Bind(const engine::ui::Layout& layout) {
  dialogueText = layout.Get<engine::ui::Label>("Dialogue Text");
  potraitText = layout.Get<engine::ui::Label>("Speaker Name");
  potraitImage = layout.Get<engine::ui::Image>("Portrait");
  box_ = layout.Get<engine::ui::UiRect>("Dialogue Box");
  card_ = layout.Get<engine::ui::UiRect>("Dialogue Card");
  // Kept before any raise; both positions are later derived from it, so repeated moves cannot
  // drift.
  lowPlace_ = box_->rect;
  // The next button is the whole screen, seen through: its own label stays hidden.
  layout.Find("Next Button/Label").SetActive(false);
  layout.Get<engine::ui::Button>("Next Button").onClick.AddListener([this] { OnShowNextButtonClicked(); });
}

void UIPopupDialogue::ShowDialogueWithChecking(std::string_view dialogueMainKey) {
  engine::Preferences* preferences = ShellPreferences();
  const std::string shown = ShownDialogueKey(dialogueMainKey);
  // Without preferences the conversation plays on each call, since nothing can record it.
  if (preferences && preferences->Has(shown)) return;
  ShowDialogue(dialogueMainKey);
  if (preferences) preferences->SetInt(shown, 1);
}

void UIPopupDialogue::ShowDialogue(std::string_view dialogueMainKey) {
  for (int n = 1; n <= kMostLines; ++n) {
    const std::string lineKey = std::string(dialogueMainKey) + "_" + TwoDigits(n);
    std::string text = ShellText(LanguageDataType::NARRATIVE, lineKey);
    // The first number without text ends the conversation: a gap at 03 hides 04 and later.
    if (text.empty()) break;
    textQueue.push_back(std::move(text));
    const std::string tag = ShellTag(LanguageDataType::NARRATIVE, lineKey);
    // The tag "a/overlay_b" gives the portrait "Faces/face_a", the name key "a_name" and the
    // command "overlay_b". Without a slash the whole tag is the speaker. Missing parts are still
    // pushed as empty strings, so the queues stay in step.
    const std::size_t slash = tag.find('/');
    const std::string portraitId = tag.substr(0, slash);
    portraitQueue.push_back(portraitId.empty() ? std::string() : std::string(kFacePrefix) + portraitId);
    portraitTextQueue.push_back(
        portraitId.empty() ? std::string()
                           : ShellText(LanguageDataType::ENTITY, portraitId + std::string(kNameSuffix)));
    commandQueue.push_back(slash == std::string::npos ? std::string() : tag.substr(slash + 1));
  }
  ShowNextLine();
}

void UIPopupDialogue::OnShowNextButtonClicked() {
  ShowNextLine();
}

void UIPopupDialogue::ShowNextLine() {
  if (textQueue.empty()) {
    HideOverlaysInBattle();
    if (GetNode().IsActiveSelf()) CloseWhenOpen();
    return;
  }
  // IsOpen is true during the growth too, so a close requested by an earlier press is withdrawn
  // here once new lines have come.
  if (!IsOpen())
    Open();
  else
    KeepOpen();
  if (dialogueText) dialogueText->text = textQueue.front();
  if (potraitImage) {
    // A line without a speaker shows no portrait at all, not an empty frame's fill.
    potraitImage->picture = portraitQueue.front();
    potraitImage->SetEnabled(!potraitImage->picture.empty());
  }
  if (potraitText) potraitText->text = portraitTextQueue.front();
  // Copied, because the pop below destroys the entry.
  const std::string command = commandQueue.front();
  textQueue.pop_front();
  portraitQueue.pop_front();
  portraitTextQueue.pop_front();
  commandQueue.pop_front();

  const std::size_t underscore = command.find('_');
  if (!Contains(command, kOverlayCommand) || underscore == std::string::npos) return;
  // The part after the first underscore is looked for in the node names, ignoring case. Several
  // overlays can match, and those lit earlier stay lit.
  const std::string overlay = ToLower(command.substr(underscore + 1));
  for (const engine::Handle<engine::ui::Image>& image : tutorialOverlayList)
    if (image && Contains(ToLower(image->GetNode().Name()), overlay)) image->GetNode().SetActive(true);
}

void UIPopupDialogue::HideOverlaysInBattle() {
  if (GetWorld().ActiveSceneName() != kBattleScene) return;
  for (const engine::Handle<engine::ui::Image>& image : tutorialOverlayList)
    if (image) image->GetNode().SetActive(false);
}

void UIPopupDialogue::OnLateUpdate() {
  if (!box_ || !card_) return;
  // The card's box is read while it stands low; raised, the last low box still tells what it would cover.
  if (!isRaised_) lowCard_ = card_->ShownBox();
  std::vector<engine::ui::Box> pointed;
  for (const engine::Handle<engine::ui::Image>& image : tutorialOverlayList) {
    if (!image || !image->IsEnabled() || !image->GetNode().ActiveInHierarchy()) continue;
    if (const auto* rect = image->GetNode().GetComponent<engine::ui::UiRect>())
      pointed.push_back(rect->ShownBox());
  }
  // Testing the low box even while raised keeps the card steady: judged by its raised box it could
  // count as clear, drop, cover the overlay and rise again.
  Raise(CardCoversAny(lowCard_, pointed));
}

void UIPopupDialogue::Raise(bool raised) {
  if (raised == isRaised_ || !box_) return;
  isRaised_ = raised;
  box_->rect = raised ? RaisedPlace(lowPlace_) : lowPlace_;
}

bool UIPopupDialogue::Close() {
  // When the base refuses, for example during the opening, the waiting lines have to survive.
  if (!UIPopup::Close()) return false;
  textQueue.clear();
  portraitQueue.clear();
  portraitTextQueue.clear();
  commandQueue.clear();
  HideOverlaysInBattle();
  return true;
}

}  // namespace lumenfort
