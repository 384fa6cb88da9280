/*
 * Dresses a preview box with a hero's rig, skin and display animation, then scales it by the
 * hero's visual row.
 */
#include "screens/characters/cells/hero_figure.h"

#include "engine/scene/node.h"
#include "rules/balance/balance_tables.h"

namespace lumenfort {

namespace {
constexpr std::string_view kSkinPrefix = "Skins/";
}  // namespace

void ShowHeroFigure(RigPreview& preview, const BalanceTables* tables, const std::string& characterId) {
  const CharacterVisualInfoModel* visual = tables ? tables->GetCharacterVisual(characterId) : nullptr;
  preview.Show(RigOfBody(visual ? visual->BodyType : 0), std::string(kSkinPrefix) + characterId,
               visual ? std::string_view(visual->DisplayAnimation) : std::string_view());
  // A missing row or a scale of 0 or less falls back to 1, so the figure cannot vanish or flip.
  const float scale = visual && visual->Scale > 0 ? visual->Scale : 1;
  preview.GetNode().SetLocalScale({scale, scale, 1});
}

}  // namespace lumenfort
