/*
 * Fills one enemy cell from plain values: a portrait, a level line, up to five stars, and the
 * frame and shine of a rank. Bind looks the widgets up and has to run before UpdateEntity and the
 * getters, which all go through the stored handles. The getters read the widgets back instead of a
 * separate copy of the data, so they report what UpdateEntity last put there.
 */
#include "screens/modes/dungeon/list_item_dungeon_monster.h"

#include "base/format.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "screens/characters/cells/rank_look.h"
#include "screens/modes/dungeon/dungeon_texts.h"

namespace lumenfort {

namespace {
constexpr std::string_view kFacePrefix = "Faces/face_";
}  // namespace

void ListItemDungeonMonster::Bind(const engine::ui::Layout& layout) {
  nonEmptySlot_ = &layout.Find("Filled");
  emptySlot_ = &layout.Find("Empty");
  monsterThumbnailImage_ = layout.Get<engine::ui::Image>("Face");
  background_ = layout.Get<engine::ui::Image>("Frame");
  holographicCover_ = layout.Get<engine::ui::Image>("Shine");
  levelText_ = layout.Get<engine::ui::Label>("Level");
  for (std::size_t i = 0; i < starList_.size(); ++i)
    starList_[i] = &layout.Find("Star " + std::to_string(i + 1));
}

void ListItemDungeonMonster::UpdateEntity(const std::string& id, int level, int rank, int star,
                                          bool isEmpty) {
  // A cell is filled again and again, so the stars of the previous enemy go off first; the loop
  // further down only switches stars on.
  for (auto& shownStar : starList_) shownStar->SetActive(false);
  nonEmptySlot_->SetActive(!isEmpty);
  emptySlot_->SetActive(isEmpty);
  if (isEmpty) {
    monsterThumbnailImage_->picture.clear();
    levelText_->text.clear();
  } else {
    monsterThumbnailImage_->picture = std::string(kFacePrefix) + id;
    levelText_->text = Format("{0} {1}", VantoricText("lv"), level);
    // Bounded on both sides: star 3 lights the first three, 7 lights all five, zero or less lights
    // none.
    for (int i = 0; i < star && i < static_cast<int>(starList_.size()); ++i) starList_[i]->SetActive(true);
  }
  // Runs for an empty cell too, so the caller passes a rank even then.
  background_->picture = RankFramePicture(rank);
  ShowRankShine(*holographicCover_, rank);
}

bool ListItemDungeonMonster::IsEmpty() const {
  return emptySlot_->IsActiveSelf();
}
std::string ListItemDungeonMonster::Face() const {
  return monsterThumbnailImage_->picture;
}
std::string ListItemDungeonMonster::LevelText() const {
  return levelText_->text;
}
std::string ListItemDungeonMonster::Frame() const {
  return background_->picture;
}
int ListItemDungeonMonster::ShownStars() const {
  int shown = 0;
  for (const auto& shownStar : starList_) shown += shownStar->IsActiveSelf() ? 1 : 0;
  return shown;
}

}  // namespace lumenfort
