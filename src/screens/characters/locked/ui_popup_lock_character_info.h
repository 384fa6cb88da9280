#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "outgame/views/growth_views.h"
#include "screens/characters/growth_cache.h"
#include "screens/characters/info/skill_tab.h"
#include "screens/home/summon/rig_preview.h"

namespace lumenfort::engine::ui {
class Image;
class Label;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// The sheet of one hero: for a hero not owned yet, the hero at the top of everything, so that the
// player sees what it becomes; for an owned one, the hero as it stands. Name, portrait, stars, level,
// power, stats and the three skills, each with its description; nothing on it can be changed.
class UIPopupLockCharacterInfo : public LockCharacterInfoView {
 public:
  GrowthLinks links;
  std::string currentCharacterId;
  std::optional<CharacterInstanceModel> currentCharacter;

  void Bind(const engine::ui::Layout& layout);
  void Open() override;
  void OpenWithValues(const std::string& selectedCharacterId) override;
  void Refresh() override;
  bool Close() override;
  void OnSkillInfoButtonClicked(int skillNumber);

 private:
  void RefreshCharacterBasicInfo(const CharacterInstanceModel& hero);
  void RefreshCharacterStatInfo(const GrowthCache& cache, const CharacterInstanceModel& hero);
  void RefreshSkillInfo(const BalanceTables& tables, const CharacterInstanceModel& hero);

  engine::Handle<engine::ui::Label> characterName_;
  engine::Handle<engine::ui::Image> holographicCover_;
  engine::Handle<RigPreview> characterPreview_;
  std::array<engine::Handle<engine::Node>, 5> starList_;
  engine::Handle<engine::ui::Label> characterLevel_;
  engine::Handle<engine::ui::Label> characterPower_;
  std::array<engine::Handle<engine::ui::Label>, 10> characterStatInfoList_;
  std::array<UISkillInfo, 3> skills_;
};

}  // namespace lumenfort
