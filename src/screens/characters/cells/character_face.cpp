/*
 * Draws the parts common to the character cells: face picture, rank frame and shine, level and
 * stars. Bind must run first, since the other methods use the handles it finds. A cell that is
 * filled again calls HideStars before Show, because Show only switches stars on.
 */
#include "screens/characters/cells/character_face.h"

#include "base/format.h"
#include "core/ui/shell_services.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "screens/characters/cells/rank_look.h"

namespace lumenfort {

namespace {

constexpr std::string_view kFacePrefix = "Faces/face_";
// The colours of the front, centre and rear rows.
constexpr std::array<engine::Color, 3> kDeployTypeColours = {
    engine::Color{238, 85, 102, 255}, engine::Color{255, 214, 107, 255}, engine::Color{79, 168, 232, 255}};

}  // namespace

void CharacterFace::Bind(const engine::ui::Layout& layout) {
  thumbNail = layout.Get<engine::ui::Image>("Face");
  background = layout.Get<engine::ui::Image>("Frame");
  holographicCover = layout.Get<engine::ui::Image>("Shine");
  levelText = layout.Get<engine::ui::Label>("Level");
  // The layout numbers its stars from 1, so entry 0 is "Star 1".
  for (std::size_t i = 0; i < starList.size(); ++i)
    starList[i] = &layout.Find("Star " + std::to_string(i + 1));
}

void CharacterFace::HideStars() {
  for (auto& star : starList) star->SetActive(false);
}

void CharacterFace::ShowRank(int rank) {
  background->picture = RankFramePicture(rank);
  ShowRankShine(*holographicCover, rank);
}

void CharacterFace::Show(const std::string& id, int level, int rank, int star) {
  ShowRank(rank);
  thumbNail->picture = std::string(kFacePrefix) + id;
  levelText->text = Format("{0} {1}", ShellText(LanguageDataType::VANTORIC, "lv"), level);
  // A slot cell switches the level off while it is empty, so a filled one must switch it on again.
  levelText->GetNode().SetActive(true);
  // A star count above the five nodes lights all five; 0 or less lights none.
  for (int i = 0; i < star && i < static_cast<int>(starList.size()); ++i) starList[i]->SetActive(true);
}

int CharacterFace::ShownStars() const {
  int shown = 0;
  for (const auto& star : starList) shown += star->IsActiveSelf() ? 1 : 0;
  return shown;
}

void ShowDeployType(engine::ui::Label& label, int deployType) {
  label.text = ShellText(LanguageDataType::UI, "deploy_type_" + std::to_string(deployType));
  // A row outside 0 to 2 keeps the colour the label already has.
  if (deployType >= 0 && deployType < static_cast<int>(kDeployTypeColours.size()))
    label.font.colour = kDeployTypeColours[deployType];
  label.GetNode().SetActive(!label.text.empty());
}

}  // namespace lumenfort
