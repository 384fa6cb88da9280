#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "battle/combat/combat_types.h"
#include "battle/hud/floating_hud_items.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/geometry.h"

namespace lumenfort::engine::ui {
class LayoutLoader;
class TextPrimer;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

class BattleHudHost;

// The layer of the battle screen that stands over the world: an HP and a skill-point bar over every
// fighter, the numbers that pop out of hits, and in guild battles the running total of the damage dealt
// to the enemy's crystal or boss. Numbers come from a fixed pool: when every one is showing, a new hit
// shows nothing.
class UIViewFloatingHUD : public engine::Component {
 public:
  static constexpr int kPoolSize = 25;
  static constexpr float kJitter = 15;
  static constexpr float kShieldRaise = 20;

  engine::Handle<engine::Node> barParent;
  std::vector<FloatingHUDItemHP*> allyHPBarList, enemyHPBarList;
  std::vector<FloatingHUDItemSP*> allySPBarList, enemySPBarList;
  std::vector<FloatingHUDItemDamage*> listOfDamage;
  PropHandle enemyProp;
  FloatingHUDItemPropDamage* propDamage = nullptr;
  int previousEnemyDamage = -1;

  // Builds the pool, and the prop panel in guild battles, from the layout files of the battle's HUD. The
  // numbers go under `numbersParent` when given, a screen-wide holder on a canvas scaled like this one.
  void Build(const engine::ui::LayoutLoader& loader, BattleHudHost* host, bool hasPropPanel,
             engine::Node* numbersParent = nullptr);

  // Hands every number that it may show to `primer`: hits, criticals, misses, shields and the prop's damage.
  void ReadyTexts(engine::ui::TextPrimer& primer) const;

  // A number at a fighter or prop; -1 is a miss.
  void AddDamage(int damage, bool isHeal, bool isAdditional, const Fighter& target);
  void AddDamage(int damage, bool isHeal, bool isAdditional, const Prop& target);
  void Refresh();
  void AddAllyHPBar(const FighterPtr& identity);
  void AddEnemyHPBar(const FighterPtr& identity);
  void AddAllySPBar(const FighterPtr& identity);
  void AddEnemySPBar(const FighterPtr& identity);
  void ClearEnemyHPBars();
  void ClearEnemySPBars();

  // A number at a point of the screen, in pixels from its bottom-left corner; nowhere known, at the corner.
  // A critical hit's number is larger and of its own colour.
  void AddDamageAt(int damage, bool isHeal, bool isAdditional, std::optional<engine::ui::Vec2> pixels,
                   bool isCritical = false);

  int VisibleNumbers() const;

 protected:
  void OnUpdate() override;

 private:
  template <typename Item>
  Item& AddBar(std::string_view file, const FighterPtr& identity, bool isAlly, std::vector<Item*>& list);
  float UnitsPerPixel() const;

  const engine::ui::LayoutLoader* loader_ = nullptr;
  BattleHudHost* host_ = nullptr;
  TopPieces topPieces_;
};

}  // namespace lumenfort
