/*
 * Draws a read-only sheet of one hero from the growth cache. Bind must run first, because it
 * stores the widget handles that the drawing steps dereference without a check. OpenWithValues
 * then stores the id and calls Refresh, which gets the hero from SheetCharacter, keeps it in
 * currentCharacter and passes it to three drawing steps. The skill buttons later read that stored
 * hero to make their text. The cache is fetched through links at each use and is not kept between
 * calls.
 */
#include "screens/characters/locked/ui_popup_lock_character_info.h"

#include "base/format.h"
#include "base/log.h"
#include "core/managers/language_manager.h"
#include "core/ui/shell_services.h"
#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "outgame/outgame_controller.h"
#include "rules/balance/balance_tables.h"
#include "screens/characters/cells/hero_figure.h"
#include "screens/characters/cells/hero_stats.h"
#include "screens/characters/cells/rank_look.h"
#include "screens/characters/locked/sheet_character.h"
#include "screens/home/button_labels.h"

namespace lumenfort {

void UIPopupLockCharacterInfo::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  characterName_ = layout.Get<engine::ui::Label>("Character Name");
  holographicCover_ = layout.Get<engine::ui::Image>("Hero Panel/Holographic Cover");
  characterPreview_ = &layout.Find("Character Preview").AddComponent<RigPreview>();
  // The node names count from 1 and the array from 0, so starList_[0] is "Stars/Star 1".
  for (std::size_t star = 0; star < starList_.size(); ++star)
    starList_[star] = &layout.Find(Format("Stars/Star {0}", star + 1));
  characterLevel_ = layout.Get<engine::ui::Label>("Character Level/Value");
  characterPower_ = layout.Get<engine::ui::Label>("Character Power/Value");
  // Unlike the stars, the stat nodes are numbered from 0, so the ten labels run from "Stat 0" to
  // "Stat 9".
  for (std::size_t stat = 0; stat < characterStatInfoList_.size(); ++stat)
    characterStatInfoList_[stat] = layout.Get<engine::ui::Label>(Format("Stat Grid/Stat {0}/Value", stat));
  for (int index = 0; index < 3; ++index) {
    const std::string path = Format("Skill Rows/Skill {0}/", index + 1);
    UISkillInfo& skill = skills_[static_cast<std::size_t>(index)];
    skill.SKillIcon = layout.Get<engine::ui::Image>(path + "Icon Frame/Icon");
    skill.SkillName = layout.Get<engine::ui::Label>(path + "Name");
    skill.SkillLevel = layout.Get<engine::ui::Label>(path + "Level Row/Level");
    skill.SkillCoolTime = layout.Get<engine::ui::Label>(path + "Cool Time");
    // The first skill is the basic one and shows no skill-point cost.
    if (index > 0)
      for (int mark = 0; mark < 3; ++mark)
        skill.SkillSPInfo[static_cast<std::size_t>(mark)] =
            &layout.Find(Format("{0}SP/SP {1}", path, mark + 1));
    // The listener runs long after the loop has ended, so it captures a copy of this one-based
    // number and not a reference to the counter.
    const int skillNumber = index + 1;
    layout.Get<engine::ui::Button>(path + "Info Button").onClick.AddListener([this, skillNumber] {
      OnSkillInfoButtonClicked(skillNumber);
    });
  }
  layout.Get<engine::ui::Button>("Close Button").onClick.AddListener([this] { Close(); });
}

// Without an id there is no hero to draw, so this override only logs and does not open the popup.
void UIPopupLockCharacterInfo::Open() {
  Log::Warning("UIPopupLockCharacterInfo shouldn't be open without parameters");
}

// The id has to be stored before Refresh, which reads it. The voice needs only the balance tables,
// so it does not depend on Refresh having found a hero.
void UIPopupLockCharacterInfo::OpenWithValues(const std::string& selectedCharacterId) {
  UIPopup::Open();
  currentCharacterId = selectedCharacterId;
  Refresh();
  if (links.cache)
    if (const GrowthCache cache = links.cache(); cache.tables)
      PlayCharacterKeyVoice(links, *cache.tables, currentCharacterId);
}

bool UIPopupLockCharacterInfo::Close() {
  // A voice still speaking ends with the sheet.
  if (links.stopVoice) links.stopVoice();
  return UIPopup::Close();
}

// Draws only when the inventory, catalogue, settings and tables are all present and the id is
// known; otherwise it returns before touching a widget.
void UIPopupLockCharacterInfo::Refresh() {
  if (!links.cache) return;
  const GrowthCache cache = links.cache();
  if (!cache.inventory || !cache.catalog || !cache.setting || !cache.tables) return;
  std::optional<CharacterInstanceModel> hero =
      SheetCharacter(currentCharacterId, *cache.inventory, *cache.catalog, *cache.setting);
  if (!hero) return;
  // Stored before the drawing starts, so the skill buttons have their hero even if a drawing step
  // throws.
  currentCharacter = std::move(hero);
  // The steps share one try block: a BalanceError in the stats leaves the name and portrait drawn,
  // skips the skills and is logged instead of leaving Refresh.
  try {
    RefreshCharacterBasicInfo(*currentCharacter);
    RefreshCharacterStatInfo(cache, *currentCharacter);
    RefreshSkillInfo(*cache.tables, *currentCharacter);
  } catch (const BalanceError& error) {
    Log::Error("UIPopupLockCharacterInfo.Refresh: {}", error.what());
  }
}

void UIPopupLockCharacterInfo::RefreshCharacterBasicInfo(const CharacterInstanceModel& hero) {
  const std::string name = ShellText(LanguageDataType::ENTITY, hero.CharacterId + "_name");
  // Rank 0 shows the bare name. Any other rank goes through the localised pattern, with the rank
  // as argument 0 and the name as argument 1.
  const int rank = hero.CharacterRank();
  characterName_->text =
      rank != 0 ? Format(ShellText(LanguageDataType::UI, "character_name_with_rank"), rank, name) : name;
  ShowRankShine(*holographicCover_, rank);
  ShowHeroFigure(*characterPreview_, links.cache ? links.cache().tables : nullptr, hero.CharacterId);
}

void UIPopupLockCharacterInfo::RefreshCharacterStatInfo(const GrowthCache& cache,
                                                        const CharacterInstanceModel& hero) {
  ShowHeroStats(cache, hero, *characterLevel_, *characterPower_, characterStatInfoList_);
  // Each star is set on or off, so a redraw also clears stars left from an earlier hero. With
  // three stars, indices 0 to 2 pass the test and the last two nodes are hidden.
  for (std::size_t star = 0; star < starList_.size(); ++star)
    starList_[star]->SetActive(static_cast<int>(star) < hero.CharacterStar());
}

void UIPopupLockCharacterInfo::RefreshSkillInfo(const BalanceTables& tables,
                                                const CharacterInstanceModel& hero) {
  const std::array<HeroSkill, 3> skills = HeroSkills(tables, hero);
  for (std::size_t index = 0; index < skills.size(); ++index)
    skills_[index].ShowSkill(tables, skills[index].id, skills[index].level);
}

// Takes the one-based number that Bind captured. It needs the hero stored by an earlier Refresh,
// so a click before that does nothing.
void UIPopupLockCharacterInfo::OnSkillInfoButtonClicked(int skillNumber) {
  if (!links.cache || !currentCharacter) return;
  const GrowthCache cache = links.cache();
  if (!cache.tables) return;
  if (OutgameController* controller = OutgameController::Instance())
    controller->ShowToast(SkillInfoText(*cache.tables, *currentCharacter, skillNumber), true);
}

}  // namespace lumenfort
