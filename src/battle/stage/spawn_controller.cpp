/*
 * Creates the nodes, figures and components of fighters and props, and returns the combat objects
 * while appending their nodes to the caller's list. SpawnCharacters builds each fighter from the
 * balance tables first and only then its node, so a failed fighter leaves nothing behind. Rigs are
 * loaded by name once and shared between figures. A missing rig leaves the figure null, but the
 * unit is still spawned.
 */
#include "battle/stage/spawn_controller.h"

#include "base/log.h"
#include "battle/combat/fighter_setup.h"
#include "battle/stage/character_animation.h"
#include "battle/stage/character_sound.h"
#include "battle/stage/ingame_controller.h"
#include "battle/stage/prop_view.h"
#include "engine/scene/world.h"
#include "rules/balance/balance_tables.h"

namespace lumenfort {
namespace {

constexpr std::string_view kBasicRig = "humanoid";
constexpr std::string_view kBlobRig = "giant";
constexpr int kVoiceEntries = 4;

// The closing attack and size of each raid boss, by template.
struct BossLook {
  std::string_view finalAttack;
  float scale;
};
// Indexed by BossTemplateIndex, so the order here must match the numbers it returns.
constexpr BossLook kBossLooks[] = {{"BossQuake", 1.26f}, {"BossInferno", 1.33f}, {"BossEclipse", 1.37f}};

}  // namespace

std::string SkillAnimationName(std::string_view rowAnimation, std::string_view firstRowAnimation,
                               std::string_view clearAnimation) {
  // A row that mentions "ClearAnimation" stands for the character's own clear clip, whatever its
  // name. An empty row borrows the first row's clip, so with a first row of "attack" it also plays
  // "attack".
  if (rowAnimation.find("ClearAnimation") != std::string_view::npos) return std::string(clearAnimation);
  if (rowAnimation.empty()) return std::string(firstRowAnimation);
  return std::string(rowAnimation);
}

int BossTemplateIndex(std::string_view bossId) {
  if (bossId == "boss_002") return 1;
  if (bossId == "boss_003") return 2;
  // Index 0 serves every other id, so the look table is never read past its end.
  return 0;
}

std::shared_ptr<const engine::Rig> SpawnController::LoadRig(std::string_view name) {
  const auto found = rigs_.find(name);
  if (found != rigs_.end()) return found->second;
  std::shared_ptr<const engine::Rig> rig;
  IngameController* controller = IngameController::Instance();
  const auto& read = controller ? controller->Kit().resourceText : nullptr;
  if (read) {
    if (const std::optional<std::string> text = read("Rigs/" + std::string(name))) {
      // A malformed rig is logged and leaves the pointer null, so that one bad resource does not
      // stop the spawning.
      try {
        rig = std::make_shared<const engine::Rig>(engine::ReadRig(*text));
      } catch (const engine::RigError& error) {
        Log::Error("SpawnController.LoadRig: {}", error.what());
      }
    }
  }
  // Failures are stored as null too, so the next unit with this rig neither reads the text nor
  // logs the error again.
  rigs_.emplace(std::string(name), rig);
  return rig;
}

std::shared_ptr<const engine::Rig> SpawnController::RigFor(int bodyType) {
  // Body types 0 and 1 share one rig; any other value, the bosses' 2 included, takes the larger
  // one.
  return LoadRig(bodyType == 0 || bodyType == 1 ? kBasicRig : kBlobRig);
}

std::vector<FighterPtr> SpawnController::SpawnCharacters(const Characters& charaterInfoList, bool isAlly,
                                                         engine::Node& anchor,
                                                         std::vector<engine::Node*>& nodes) {
  std::vector<FighterPtr> fighters;
  IngameController* controller = IngameController::Instance();
  if (controller == nullptr) return fighters;
  const BalanceTables& tables = controller->Tables();
  const BattleModel& record = controller->BattleData();
  const SideBuffs buffs = BuffsFor(record, isAlly);
  const std::vector<int>& temple = controller->Facts().templeBuffValueTable;
  // Spots are written for the allies' side and mirrored for the enemies: an x of -3 stays -3 from
  // the anchor for an ally and becomes 3 for an enemy.
  const float side = isAlly ? 1.0f : -1.0f;
  for (std::size_t i = 0; i < charaterInfoList.size(); ++i) {
    const CharacterInstanceModel& character = *charaterInfoList[i];
    const CharacterVisualInfoModel* visual = tables.GetCharacterVisual(character.CharacterId);
    FighterPtr fighter;
    try {
      fighter = MakeFighter(character, tables, static_cast<int>(i), isAlly, buffs, temple);
    } catch (const BalanceError& error) {
      // A fighter without its rows stays off the field; the battle goes on with the others.
      Log::Error("SpawnController.SpawnCharacters: {}", error.what());
      // The loop index still advances, so the fighters after a skipped one keep the spots of their
      // own places in the list. Nodes and fighters stay in step because both are appended at the
      // end of the loop.
      continue;
    }
    // A character without a visual row gets body type 0 and scale 1; a scale of zero or less also
    // becomes 1, since it would hide or flip the figure.
    const int bodyType = visual ? visual->BodyType : 0;
    const float scale = visual && visual->Scale > 0 ? visual->Scale : 1;
    std::shared_ptr<engine::RigFigure> figure;
    if (auto rig = RigFor(bodyType)) {
      figure = std::make_shared<engine::RigFigure>(rig);
      figure->SetSkin("Skins/" + character.CharacterId);
      figure->SetMirrored(!isAlly);
    }
    engine::World& world = GetWorld();
    // The unit is created under the anchor's root, while its two spots are created under the
    // anchor itself.
    engine::Node& node = world.CreateNode(character.CharacterId, &anchor.Root());
    // Extra characters wrap round: with five spots, the sixth character shares the first. Neither
    // list may be empty, since the modulo would then divide by zero.
    const Spot march = marchPositionList.at(i % marchPositionList.size());
    const Spot idle = idlePositionList.at(i % idlePositionList.size());
    const engine::Vec3 origin = anchor.Position();
    node.SetPosition(origin + engine::Vec3{side * march.x, 0, march.depth});
    node.SetLocalScale({scale, scale, 1});
    engine::Node& battleSpot = world.CreateNode("Battle Position", &anchor);
    battleSpot.SetPosition(origin + engine::Vec3{side * idle.x, 0, idle.depth});
    engine::Node& marchSpot = world.CreateNode("March Position", &anchor);
    marchSpot.SetPosition(origin + engine::Vec3{side * march.x, 0, march.depth});

    auto& animation = node.AddComponent<CharacterAnimation>(fighter, figure);
    animation.BattlePosition = &battleSpot;
    animation.MarchPosition = &marchSpot;
    animation.BodyType = bodyType;
    animation.Scale = scale;
    // Without a visual row the component keeps its default clip names.
    if (visual) {
      animation.IdleAnimationName = visual->WaitAnimation;
      animation.MoveAnimationName = visual->MoveAnimation;
      animation.ClearAnimationName = visual->ClearAnimation;
      animation.HitAnimationName = visual->HitAnimation;
      animation.StunAnimationName = visual->StunAnimation;
      animation.DieAnimationName = visual->DieAnimation;
    }
    // This has to follow the copying of the names above, because a row may resolve to
    // ClearAnimationName. The first row is read only inside the loop, so an empty skill list is
    // harmless.
    const auto& rows = fighter->Action.skillModelList;
    for (const SkillInfoModel& row : rows)
      animation.SkillAnimationNameList.push_back(
          SkillAnimationName(row.SkillAnimation, rows.front().SkillAnimation, animation.ClearAnimationName));
    auto& sound = node.AddComponent<CharacterSound>();
    sound.voiceList.push_back("Voices/" + character.CharacterId + "_0");
    // Pads the list to four entries: the first names a voice and the other three are empty
    // strings.
    sound.voiceList.resize(kVoiceEntries);
    nodes.push_back(&node);
    // Moved only here, because the steps above still read the fighter through this pointer.
    fighters.push_back(std::move(fighter));
  }
  return fighters;
}

std::vector<PropPtr> SpawnController::SpawnProps(PropType type, int power, bool isAlly,
                                                 std::vector<engine::Node*>& nodes) {
  if (type != PropType::CRYSTAL) return {};
  // The power serves as both maximum and current hit points, so a crystal starts full.
  auto prop = std::make_shared<Prop>(PropType::CRYSTAL, power, power);
  IngameController* controller = IngameController::Instance();
  engine::Node& node = GetWorld().CreateNode("Crystal", controller ? &controller->GetNode() : nullptr);
  const Spot spot = isAlly ? allyPropPosition : enemyPropPosition;
  node.SetPosition({spot.x, 0, spot.depth});
  // The null figure makes the view skip its clips and the boss bar.
  node.AddComponent<PropView>(prop, nullptr);
  nodes.push_back(&node);
  // The view locks its handle at each use, so the caller must keep the returned pointer for the
  // prop to live on.
  return {prop};
}

std::vector<PropPtr> SpawnController::SpawnProps(PropType type, std::string_view bossId, int bossMaxHP,
                                                 int bossHP, std::vector<engine::Node*>& nodes) {
  if (type != PropType::BOSS) return {};
  // Maximum and current hit points are passed separately, so a boss can enter already damaged.
  auto prop = std::make_shared<Prop>(PropType::BOSS, bossMaxHP, bossHP);
  IngameController* controller = IngameController::Instance();
  engine::Node& node =
      GetWorld().CreateNode(std::string(bossId), controller ? &controller->GetNode() : nullptr);
  node.SetPosition({enemyBossPosition.x, 0, enemyBossPosition.depth});
  std::shared_ptr<engine::RigFigure> figure;
  if (auto rig = RigFor(2)) {
    figure = std::make_shared<engine::RigFigure>(rig);
    figure->SetSkin("Skins/" + std::string(bossId));
    // The boss stands at the enemy position, so it is mirrored like the enemy fighters.
    figure->SetMirrored(true);
  }
  const BossLook& look = kBossLooks[BossTemplateIndex(bossId)];
  auto& view = node.AddComponent<PropView>(prop, figure);
  view.FinalAttackEffect = look.finalAttack;
  // The scale goes to both the view and the node: the view needs it to work out its top position,
  // and the node to size what is drawn.
  view.Scale = look.scale;
  node.SetLocalScale({look.scale, look.scale, 1});
  nodes.push_back(&node);
  return {prop};
}

}  // namespace lumenfort
