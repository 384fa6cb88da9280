/*
 * Opens the hero and gear popups and carries out the upgrades started from them: gear, potions,
 * skills, stars and unlocking. An upgrade is sent through the shell's Request; its success handler
 * redraws the popups from the gateway's updated data, and a failure shows an alert and redraws
 * nothing. The popups also record what they show in the hand-over manager's ReOpenData, from which
 * DungeonActions rebuilds them after a battle entered through the ingredient guide.
 */
#include "outgame/growth_actions.h"

#include <algorithm>
#include <stdexcept>

#include "base/format.h"
#include "core/managers/inter_scene_manager.h"
#include "core/managers/language_manager.h"
#include "core/ui/shell_services.h"
#include "core/ui/ui_manager.h"
#include "net/gateway/server_network_manager.h"
#include "outgame/outgame_controller.h"

namespace lumenfort {

namespace {

constexpr std::string_view kGearFailed = "message_item_upgrade_fail";
constexpr std::string_view kPotionFailed = "message_character_upgrade_fail";
constexpr std::string_view kSkillFailed = "message_skill_upgrade_fail";
constexpr std::string_view kStarFailed = "message_star_upgrade_fail";
constexpr std::string_view kUnlockFailed = "message_check_unlock_character_fail";
constexpr std::string_view kLevelUp = "message_character_upgrade_success";
// The skill number that the growth popup reads as "every skill at once".
constexpr int kEverySkill = 0;

// Throws when the manager is absent, so the Show methods fail before they open a popup whose place
// couldn't be recorded.
ReOpenModel& ReOpen() {
  InterSceneManager* handOver = InterSceneManager::Instance();
  if (!handOver) throw std::logic_error("the menu scene runs without the hand-over manager");
  return handOver->ReOpenData;
}

void RefreshHome(OutgameController& root) {
  Redraw(root.views.home, [](HomeView& home) { home.Refresh(); });
}

// Returns null for a hero the player doesn't own. The pointer belongs to the inventory, so don't
// keep it across a request, whose answer may change the list; look the hero up again instead.
const CharacterInstanceModel* FindOwned(const ServerNetworkManager& gateway, const std::string& id) {
  const Characters& owned = gateway.inventory->PurchasedCharacterList;
  const auto found =
      std::ranges::find_if(owned, [&](const CharacterPtr& hero) { return hero->CharacterId == id; });
  return found == owned.end() ? nullptr : found->get();
}

}  // namespace

// A hero that isn't owned counts as level 1, just like a newly gained one, so a caller that has to
// tell them apart asks IsOwned as well.
int GrowthActions::OwnedLevel(const std::string& characterId) const {
  const CharacterInstanceModel* hero = FindOwned(root_.Gateway(), characterId);
  return hero ? hero->CharacterLevel() : 1;
}

bool GrowthActions::IsOwned(const std::string& characterId) const {
  return FindOwned(root_.Gateway(), characterId) != nullptr;
}

void GrowthActions::ShowCharacterListPopup() {
  Redraw(root_.views.characterList, [](UIPopup& list) { list.Open(); });
}

void GrowthActions::ShowLockCharacterInfoPopup(const std::string& selectedCharacterId) {
  // The locked hero shares this field with the owned one, so the sheet opened last decides which
  // hero is remembered.
  ReOpen().CheckingCharacterId = selectedCharacterId;
  Redraw(root_.views.lockCharacterInfo,
         [&](LockCharacterInfoView& sheet) { sheet.OpenWithValues(selectedCharacterId); });
}

void GrowthActions::ShowCharacterInfoPopup(const std::string& selectedCharacterId, bool isReOpen) {
  ReOpen().CheckingCharacterId = selectedCharacterId;
  Redraw(root_.views.characterInfo,
         [&](CharacterInfoView& info) { info.OpenWithValues(selectedCharacterId, isReOpen); });
}

void GrowthActions::ShowItemUpgradeInfoPopup(const std::string& selectedCharacterId,
                                             const std::string& selectedItemId, ItemSlotType itemSlotType,
                                             int itemNextLevel) {
  // All four values are needed to open this popup again with the same content;
  // OnDungeonResultComplete passes them back to OpenWithValues in this order.
  ReOpenModel& reopen = ReOpen();
  reopen.CheckingCharacterId = selectedCharacterId;
  reopen.CheckingItemId = selectedItemId;
  reopen.CheckingItemSlotType = itemSlotType;
  reopen.CheckingItemNextLevel = itemNextLevel;
  Redraw(root_.views.itemUpgradeInfo, [&](ItemUpgradeInfoView& popup) {
    popup.OpenWithValues(selectedCharacterId, selectedItemId, itemSlotType, itemNextLevel);
  });
}

void GrowthActions::ShowIngredientGuidePopup(const std::string& ingredientId) {
  // Completes the trail that ShowCharacterInfoPopup and ShowItemUpgradeInfoPopup began: hero, gear
  // and now ingredient. The hero and gear fields stay untouched, so they still describe the popups
  // underneath.
  ReOpen().CheckingIngredientId = ingredientId;
  Redraw(root_.views.ingredientGuide,
         [&](IngredientGuideView& guide) { guide.OpenWithValues(ingredientId); });
}

void GrowthActions::UpgradeGear(const std::string& characterId, ItemSlotType targetItemSlotType,
                                const std::string& itemId, int itemNextLevel) {
  // The [=] capture copies the strings behind the reference parameters, so the request doesn't
  // depend on the caller's strings staying alive. The other upgrades rely on the same.
  root_.Shell().Request(
      [=, this](auto ok, auto failed) {
        root_.Gateway().Growth().UpgradeGear(characterId, targetItemSlotType, itemId, itemNextLevel,
                                             std::move(ok), std::move(failed));
      },
      [this, targetItemSlotType] { OnGearUpgrade(targetItemSlotType); }, std::string(kGearFailed));
}

void GrowthActions::OnGearUpgrade(ItemSlotType itemSlotType) {
  // The gear popup goes first, so that the growth popup's show is seen uncovered.
  Redraw(root_.views.itemUpgradeInfo, [](ItemUpgradeInfoView& popup) { popup.Close(); });
  // RefreshWithEffect is overloaded, and the argument types choose the effect: a slot type for
  // gear, a potion type with two flags for experience, a number with a flag for skills, and
  // nothing for stars.
  Redraw(root_.views.characterInfo, [&](CharacterInfoView& info) { info.RefreshWithEffect(itemSlotType); });
  RefreshHome(root_);
}

void GrowthActions::UsePotion(const std::string& characterId, ExpPotionType expPotionType, int count) {
  // Read before the request, because the level in the inventory can already be the new one when
  // the answer runs. A hero at level 10 who is at 12 afterwards gets the level-up toast; one still
  // at 10 gets only the popup's effect.
  const int before = OwnedLevel(characterId);
  root_.Shell().Request(
      [=, this](auto ok, auto failed) {
        root_.Gateway().Growth().UsePotion(characterId, expPotionType, count, std::move(ok),
                                           std::move(failed));
      },
      [=, this](const bool& didGetExp) {
        OnCharacterUpgrade(expPotionType, didGetExp, false,
                           IsOwned(characterId) && OwnedLevel(characterId) > before);
      },
      std::string(kPotionFailed));
}

void GrowthActions::AutoUsePotion(const std::string& characterId) {
  const int before = OwnedLevel(characterId);
  root_.Shell().Request(
      [=, this](auto ok, auto failed) {
        root_.Gateway().Growth().AutoUsePotion(characterId, std::move(ok), std::move(failed));
      },
      [=, this](const bool& didGetExp) {
        // No single potion type was chosen here, so BIG merely fills the parameter, and the true
        // after `didGetExp` marks the automatic use.
        OnCharacterUpgrade(ExpPotionType::BIG, didGetExp, true,
                           IsOwned(characterId) && OwnedLevel(characterId) > before);
      },
      std::string(kPotionFailed));
}

void GrowthActions::OnCharacterUpgrade(ExpPotionType expPotionType, bool didGetExp, bool isAutouse,
                                       bool didLevelUp) {
  // The toast depends on the level alone, not on `didGetExp`: experience that doesn't reach the
  // next level refreshes the popup without a message.
  if (didLevelUp) root_.ShowToast(ShellText(LanguageDataType::UI, kLevelUp), true);
  Redraw(root_.views.characterInfo,
         [&](CharacterInfoView& info) { info.RefreshWithEffect(expPotionType, didGetExp, isAutouse); });
}

void GrowthActions::SkillUpgrade(const std::string& characterId, int skillNumber, int upgradeCount) {
  // The skill number is captured for the answer too, so that the effect plays on the skill that
  // was upgraded.
  root_.Shell().Request(
      [=, this](auto ok, auto failed) {
        root_.Gateway().Growth().UpgradeSkill(characterId, skillNumber, upgradeCount, std::move(ok),
                                              std::move(failed));
      },
      [this, skillNumber] { OnSkillUpgrade(skillNumber); }, std::string(kSkillFailed));
}

void GrowthActions::AutoSkillUpgrade(const std::string& characterId) {
  root_.Shell().Request(
      [=, this](auto ok, auto failed) {
        root_.Gateway().Growth().AutoUpgradeSkill(characterId, std::move(ok), std::move(failed));
      },
      [this] {
        RefreshHome(root_);
        // OnSkillUpgrade isn't reused here because it passes false for the second argument, which
        // marks the upgrade of a single skill.
        Redraw(root_.views.characterInfo,
               [](CharacterInfoView& info) { info.RefreshWithEffect(kEverySkill, true); });
      },
      std::string(kSkillFailed));
}

void GrowthActions::OnSkillUpgrade(int skillNumber) {
  RefreshHome(root_);
  Redraw(root_.views.characterInfo,
         [&](CharacterInfoView& info) { info.RefreshWithEffect(skillNumber, false); });
}

void GrowthActions::StarUpgrade(const std::string& characterId) {
  root_.Shell().Request(
      [=, this](auto ok, auto failed) {
        root_.Gateway().Growth().UpgradeStar(characterId, std::move(ok), std::move(failed));
      },
      [this] { OnStarUpgrade(); }, std::string(kStarFailed));
}

void GrowthActions::OnStarUpgrade() {
  // The home screen is redrawn first and the hero popup last, as after a skill upgrade.
  RefreshHome(root_);
  Redraw(root_.views.characterInfo, [](CharacterInfoView& info) { info.RefreshWithEffect(); });
}

void GrowthActions::UnlockCharcter(const std::string& characterId) {
  // Uses a failure handler of its own instead of a text key, because the message has the hero's
  // name inserted. The handler ignores the failure's arguments, so every reason gives the same
  // text.
  root_.Shell().Request(
      [=, this](auto ok, auto failed) {
        root_.Gateway().Growth().UnlockCharacter(characterId, std::move(ok), std::move(failed));
      },
      [this] { OnUnlockCharcter(); },
      [characterId](const auto&...) {
        // The name's key is the id plus a suffix: an id of "knight" looks up "knight_name" among
        // the entity texts. The id is captured by value because the handler runs after
        // UnlockCharcter has returned.
        const std::string name = ShellText(LanguageDataType::ENTITY, characterId + "_name");
        if (UIManager* ui = UIManager::Instance())
          ui->ShowAlert(Format(ShellText(LanguageDataType::UI, kUnlockFailed), name));
      });
}

void GrowthActions::OnUnlockCharcter() {
  // Refreshes the list in place and doesn't open the new hero's popup.
  Redraw(root_.views.characterList, [](UIPopup& list) { list.Refresh(); });
}

}  // namespace lumenfort
