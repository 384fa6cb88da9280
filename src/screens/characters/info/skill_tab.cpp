/*
 * Fills the three skill rows of a hero, prices their next levels and passes clicks on to
 * callbacks. Bind must run before Refresh, which dereferences the handles it sets. HeroSkills
 * pairs ids with levels for both the rows and the info text, so the two agree on which skill is
 * which. Callbacks, layout paths and SkillInfoText count skills from 1, while the arrays and Blink
 * count from 0.
 */
#include "screens/characters/info/skill_tab.h"

#include "base/format.h"
#include "core/managers/language_manager.h"
#include "core/ui/shell_services.h"
#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "rules/balance/balance_tables.h"
#include "screens/characters/info/skill_description.h"

namespace lumenfort {

namespace {

constexpr std::string_view kSkillsPrefix = "Skills/";
constexpr std::string_view kNoPrice = "-";

}  // namespace

std::array<HeroSkill, 3> HeroSkills(const BalanceTables& tables, const CharacterInstanceModel& hero) {
  const CharacterStatInfoModel* stat = tables.GetCharacterStat(hero.CharacterId);
  if (!stat) return {};
  return {{{stat->Skill1, hero.Skill1Level()},
           {stat->Skill2, hero.Skill2Level()},
           {stat->Skill3, hero.Skill3Level()}}};
}

std::string SkillInfoText(const BalanceTables& tables, const CharacterInstanceModel& hero, int skillNumber) {
  // Maps 1, 2 and 3 to 0, 1 and 2, and other numbers, such as 0 or 7, to 0, so the index stays
  // inside the array.
  const int index = skillNumber == 2 || skillNumber == 3 ? skillNumber - 1 : 0;
  const HeroSkill skill = HeroSkills(tables, hero)[static_cast<std::size_t>(index)];
  const SkillInfoModel* row = tables.GetSkill(skill.id);
  // A skill without a row gives an empty text.
  if (!row) return {};
  return SkillDescription(*row, hero.CurrentPATK(tables), hero.CurrentMATK(tables), skill.level,
                          [](std::string_view key) { return ShellText(LanguageDataType::UI, key); });
}

// Picture, name and level must be bound, while the marks and the cooldown are tested first and may
// be left unset.
void UISkillInfo::ShowSkill(const BalanceTables& tables, const std::string& skillId, int skillLevel) {
  SKillIcon->picture = std::string(kSkillsPrefix) + skillId;
  SkillName->text = ShellText(LanguageDataType::ENTITY, skillId);
  SkillLevel->text = std::to_string(skillLevel);
  const SkillInfoModel* row = tables.GetSkill(skillId);
  if (!row) return;
  // A cost of 2 shows the second mark alone. Outside 1 to 3 the marks stay as they were.
  if (row->SP >= 1 && row->SP <= 3) {
    for (std::size_t mark = 0; mark < SkillSPInfo.size(); ++mark)
      if (SkillSPInfo[mark]) SkillSPInfo[mark]->SetActive(static_cast<int>(mark) == row->SP - 1);
  }
  if (SkillCoolTime)
    SkillCoolTime->text = Format("{0}{1}", row->Cooldown, ShellText(LanguageDataType::VANTORIC, "second"));
}

void SkillTab::Bind(const engine::ui::Layout& layout) {
  for (int index = 0; index < 3; ++index) {
    const std::string path = Format("Skill Rows/Skill {0}/", index + 1);
    UISkillInfo& row = skillInfoList_[static_cast<std::size_t>(index)];
    row.SKillIcon = layout.Get<engine::ui::Image>(path + "Icon Frame/Icon");
    for (int mark = 0; mark < 3; ++mark)
      row.SkillSPInfo[static_cast<std::size_t>(mark)] = &layout.Find(Format("{0}SP/SP {1}", path, mark + 1));
    row.SkillName = layout.Get<engine::ui::Label>(path + "Name");
    row.SkillLevel = layout.Get<engine::ui::Label>(path + "Level Row/Level");
    row.SkillCoolTime = layout.Get<engine::ui::Label>(path + "Cool Time");
    row.RequiresGold = layout.Get<engine::ui::Label>(path + "Price/Requires Gold");
    row.SkillUpgradeButton = layout.Get<engine::ui::Button>(path + "Upgrade Button");
    const int skillNumber = index + 1;
    // Holds `this`, so the tab must not move once bound. The callback is tested at click time and
    // may be set later.
    row.SkillUpgradeButton->onClick.AddListener([this, skillNumber] {
      if (onUpgradeClicked) onUpgradeClicked(skillNumber);
    });
    layout.Get<engine::ui::Button>(path + "Info Button").onClick.AddListener([this, skillNumber] {
      if (onInfoClicked) onInfoClicked(skillNumber);
    });
    skillBlinkList_[static_cast<std::size_t>(index)] = layout.Get<engine::ui::Image>(path + "Blink");
  }
  autoSkillUpgradeButton_ = layout.Get<engine::ui::Button>("Auto Skill Upgrade Button");
  autoSkillUpgradeButton_->onClick.AddListener([this] {
    if (onAutoClicked) onAutoClicked();
  });
}

void SkillTab::Refresh(const BalanceTables& tables, const CharacterInstanceModel& hero, int gold,
                       int maxLevel) {
  const std::array<HeroSkill, 3> skills = HeroSkills(tables, hero);
  bool any = false;
  for (std::size_t index = 0; index < skills.size(); ++index) {
    UISkillInfo& row = skillInfoList_[index];
    const HeroSkill& skill = skills[index];
    row.ShowSkill(tables, skill.id, skill.level);
    if (skill.level < maxLevel) {
      // The price of a rise stands in the row of the level being reached. GetLevelUpInfo throws
      // BalanceError for a level the table lacks, so maxLevel must not go beyond the table.
      const int price = tables.GetLevelUpInfo(skill.level + 1).S;
      row.RequiresGold->text = std::to_string(price);
      // A skill at level 4 under a level 5 hero can rise once the gold equals the price; at level
      // 5 the row still shows a price, but the button is off.
      row.SkillUpgradeButton->interactable = skill.level < hero.CharacterLevel() && gold >= price;
    } else {
      row.RequiresGold->text = std::string(kNoPrice);
      row.SkillUpgradeButton->interactable = false;
    }
    // One skill that can rise is enough to enable the automatic button.
    any = any || row.SkillUpgradeButton->interactable;
  }
  autoSkillUpgradeButton_->interactable = any;
}

// Gives null outside the three rows, so callers must test the result.
engine::ui::Image* SkillTab::Blink(int index) const {
  if (index < 0 || index >= static_cast<int>(skillBlinkList_.size())) return nullptr;
  return skillBlinkList_[static_cast<std::size_t>(index)].Get();
}

// Read from the button, so the answer is as of the last Refresh.
bool SkillTab::CanAutoUpgrade() const {
  return autoSkillUpgradeButton_->interactable;
}

}  // namespace lumenfort
