/*
 * Fills the star tab from the hero's star counts, owned pieces and gold, and decides whether the
 * upgrade button is on. Bind must run first, because Refresh writes through the handles it finds.
 * Refresh draws the star rows, then either the fixed top-star view or the figures of the next
 * star's row. For the latter, StarHintFor picks the line of text and the button's state. A tap on
 * the button only calls onUpgradeClicked; nothing here changes the hero.
 */
#include "screens/characters/info/star_tab.h"

#include <algorithm>

#include "base/format.h"
#include "core/managers/language_manager.h"
#include "core/ui/shell_services.h"
#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/ui_rect.h"
#include "rules/balance/balance_tables.h"
#include "rules/growth/upgrade_rules.h"

namespace lumenfort {

namespace {

constexpr std::string_view kEmptyStar = "ui/characters/star_empty";
constexpr std::string_view kFilledStar = "ui/characters/star_filled";
constexpr std::string_view kNone = "-";
// A sub-star is a quarter of the pieces and a tenth of the way.
constexpr int kSubStarsPerStar = 4;
constexpr int kPercentPerSubStar = 10;

}  // namespace

// Pieces are tested before gold, so a hero short of both is told about the pieces. With row.MP 40
// and 2 sub-stars the hint carries 2 * (40 / 4) = 20 pieces and 2 * 10 = 20 percent. The division
// drops the remainder first: an MP of 30 counts 7 pieces a sub-star.
StarHint StarHintFor(int ownedPieces, int subStars, const StarUpInfoModel& row, int gold) {
  if (ownedPieces < row.MP) {
    if (subStars > 0)
      return {.key = "desc_sub_star_upgrade",
              .pieces = subStars * (row.MP / kSubStarsPerStar),
              .percent = subStars * kPercentPerSubStar};
    return {.key = "desc_memory_piece_not_enough"};
  }
  // Exactly the needed amount is enough, for gold as for pieces.
  if (gold < row.GP) return {.key = "message_not_enough_gold"};
  return {.key = "desc_star_upgrade_avail", .canUpgrade = true};
}

void StarTab::Bind(const engine::ui::Layout& layout) {
  for (std::size_t star = 0; star < starList_.size(); ++star)
    starList_[star] = &layout.Find(Format("Stars/Star List/Star {0}", star + 1));
  for (std::size_t sub = 0; sub < subStarList_.size(); ++sub) {
    const std::string path = Format("Sub Stars/Sub Star {0}", sub + 1);
    subStarList_[sub] = layout.Get<engine::ui::Image>(path);
    subStarText_[sub] = layout.Get<engine::ui::Label>(path + "/Text");
    // The numerals are set once; Refresh changes only their colour.
    subStarText_[sub]->text = std::to_string(sub + 1);
  }
  targetCharacterName_ = layout.Get<engine::ui::Label>("Target Character Name");
  targetCharacterFace_ = layout.Get<engine::ui::Image>("Target Character Face");
  memoryPieceInfo_ = layout.Get<engine::ui::Label>("Memory Piece Info");
  memoryPieceInfoSlider_ = layout.Get<engine::ui::Slider>("Memory Piece Slider");
  requireGold_ = layout.Get<engine::ui::Label>("Require Gold");
  onwedGold_ = layout.Get<engine::ui::Label>("Onwed Gold");
  starUpInfoText_ = layout.Get<engine::ui::Label>("Star Up Info Text");
  starUpgradeButton_ = layout.Get<engine::ui::Button>("Star Upgrade Button");
  // The callback is looked up at the tap, so the owner may set it after Bind.
  starUpgradeButton_->onClick.AddListener([this] {
    if (onUpgradeClicked) onUpgradeClicked();
  });
}

bool StarTab::Refresh(const BalanceTables& tables, const CharacterInstanceModel& hero, int star, int subStar,
                      const MemoryPieceListModel& pieces, int gold) {
  for (std::size_t index = 0; index < starList_.size(); ++index)
    starList_[index]->SetActive(static_cast<int>(index) < star);
  // With one star the icons land at x = 105, 210, 315 and 420. With subStar 2 the first two are
  // filled.
  for (std::size_t sub = 0; sub < subStarList_.size(); ++sub) {
    engine::ui::Image& icon = *subStarList_[sub];
    // A one-star hero's sub-stars stand evenly spaced; the other counts leave them where they are.
    if (star == 1)
      if (auto* rect = icon.GetNode().GetComponent<engine::ui::UiRect>())
        rect->rect.anchoredPosition.x = static_cast<float>(sub + 1) * kSubStarStep;
    const bool filled = static_cast<int>(sub) < subStar;
    icon.picture = std::string(filled ? kFilledStar : kEmptyStar);
    subStarText_[sub]->font.colour = filled ? filledTextColor : emptyTextColor;
  }
  targetCharacterName_->text = ShellText(LanguageDataType::ENTITY, hero.CharacterId + "_name");
  targetCharacterFace_->picture = "Faces/face_" + hero.CharacterId;
  onwedGold_->text = std::to_string(gold);
  // The top star has no next row to look up, so this branch returns before GetStarUpInfo(star +
  // 1).
  if (star >= kMaxStar) {
    memoryPieceInfo_->text = std::string(kNone);
    requireGold_->text = std::string(kNone);
    memoryPieceInfoSlider_->SetValueWithoutNotify(memoryPieceInfoSlider_->Maximum());
    starUpInfoText_->GetNode().SetActive(false);
    starUpgradeButton_->interactable = false;
    return true;
  }
  const StarUpInfoModel& row = tables.GetStarUpInfo(star + 1);
  const int owned = OwnedMemoryPieces(pieces, hero.CharacterId);
  memoryPieceInfo_->text = Format("{0}/{1}", owned, row.MP);
  // The bar shows owned pieces over needed ones, held to 0..1: 15 of 60 gives 0.25, 90 of 60 gives
  // 1. A row that needs no pieces counts as full, which also avoids dividing by zero.
  memoryPieceInfoSlider_->SetValueWithoutNotify(
      row.MP > 0 ? std::clamp(static_cast<float>(owned) / static_cast<float>(row.MP), 0.0f, 1.0f) : 1.0f);
  requireGold_->text = std::to_string(row.GP);
  const StarHint hint = StarHintFor(owned, subStar, row, gold);
  // An earlier draw at the top star may have hidden this line.
  starUpInfoText_->GetNode().SetActive(true);
  starUpInfoText_->text = Format(ShellText(LanguageDataType::UI, hint.key), hint.pieces, hint.percent);
  starUpgradeButton_->interactable = hint.canUpgrade;
  return false;
}

// Answers as of the last Refresh, since the button's own flag is the only record.
bool StarTab::CanUpgrade() const {
  return starUpgradeButton_->interactable;
}

}  // namespace lumenfort
