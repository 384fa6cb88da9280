/*
 * Fills the floating layer from layouts and keeps it current while the battle runs. Build must
 * come first: it keeps the loader and host and makes the two parent nodes, and until then the bar
 * calls do nothing. Hits go through AddDamageAt, which wakes a hidden number of the pool, while
 * bars are loaded when a fighter is added and stay in their list until cleared. Refresh moves the
 * bars when the caller asks, whereas the prop's total is polled in OnUpdate.
 */
#include "battle/hud/ui_view_floating_hud.h"

#include <algorithm>

#include "battle/combat/fighter.h"
#include "battle/combat/prop.h"
#include "battle/hud/battle_hud_host.h"
#include "battle/hud/floating_hud_items.h"
#include "battle/hud/hud_files.h"
#include "core/ui/shell_services.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/ui_rect.h"

namespace lumenfort {

void UIViewFloatingHUD::Build(const engine::ui::LayoutLoader& loader, BattleHudHost* host, bool hasPropPanel,
                              engine::Node* numbersParent) {
  // Only the pointer is kept, and AddBar loads through it later, so the loader must outlive this
  // component.
  loader_ = &loader;
  host_ = host;
  engine::World& world = GetWorld();
  barParent = &world.CreateNode("Bars", &GetNode());
  barParent->AddComponent<engine::ui::UiRect>(engine::ui::LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
  engine::Node& numbers = world.CreateNode("Numbers", numbersParent ? numbersParent : &GetNode());
  numbers.AddComponent<engine::ui::UiRect>(engine::ui::LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
  // The whole pool is loaded up front and hidden, because a hidden number is what AddDamageAt
  // takes as a free one.
  for (int i = 0; i < kPoolSize; ++i) {
    const engine::ui::Layout layout = loader.Load(hud_files::kDamageNumber, numbers);
    auto& number = layout.Root().AddComponent<FloatingHUDItemDamage>();
    number.Bind(layout);
    number.ShareTopPieces(&topPieces_);
    number.HideItem();
    listOfDamage.push_back(&number);
  }
  // Without the panel propDamage stays null, which ReadyTexts and OnUpdate both check.
  if (!hasPropPanel) return;
  const engine::ui::Layout layout = loader.Load(hud_files::kPropDamage, GetNode());
  propDamage = &layout.Root().AddComponent<FloatingHUDItemPropDamage>();
  propDamage->Bind(layout);
  propDamage->ShareTopPieces(&topPieces_);
  propDamage->SetHost(host);
  propDamage->titleText->text = ShellText(LanguageDataType::UI, "guild_battle_damage");
  propDamage->SetText(0);
}

void UIViewFloatingHUD::ReadyTexts(engine::ui::TextPrimer& primer) const {
  // One item speaks for its whole list, since all items of a list are of one type and come from
  // the same layout file.
  if (!listOfDamage.empty()) listOfDamage.front()->ReadyTexts(primer);
  for (const auto* bars : {&allyHPBarList, &enemyHPBarList})
    if (!bars->empty()) bars->front()->ReadyTexts(primer);
  if (propDamage) propDamage->ReadyTexts(primer);
}

float UIViewFloatingHUD::UnitsPerPixel() const {
  return UnitsPerPixelOf(GetNode());
}

void UIViewFloatingHUD::AddDamage(int damage, bool isHeal, bool isAdditional, const Fighter& target) {
  AddDamageAt(damage, isHeal, isAdditional, host_ ? host_->ScreenPointOf(target) : std::nullopt);
}

void UIViewFloatingHUD::AddDamage(int damage, bool isHeal, bool isAdditional, const Prop& target) {
  AddDamageAt(damage, isHeal, isAdditional, host_ ? host_->ScreenPointOf(target) : std::nullopt);
}

void UIViewFloatingHUD::AddDamageAt(int damage, bool isHeal, bool isAdditional,
                                    std::optional<engine::ui::Vec2> pixels, bool isCritical) {
  const auto free = std::ranges::find_if(listOfDamage, [](const auto* item) { return !item->IsVisible(); });
  if (free == listOfDamage.end()) return;
  const engine::ui::Vec2 p = pixels.value_or(engine::ui::Vec2{});
  // The scale comes from this node's canvas even when the numbers hang under another parent, so
  // both canvases must be scaled alike. At 0.5 units per pixel a hit at pixel x 400 lands at 200,
  // and the jitter spreads it between 185 and 215. Jitter and raise are added after scaling, so
  // they are canvas units and not pixels.
  const float scale = UnitsPerPixel();
  const engine::ui::Vec2 start{p.x * scale + GetWorld().Generator().Range(-kJitter, kJitter),
                               p.y * scale + (isAdditional ? kShieldRaise : 0)};
  (*free)->SetText(start, damage, isHeal, isAdditional, true, isCritical);
}

template <typename Item>
Item& UIViewFloatingHUD::AddBar(std::string_view file, const FighterPtr& identity, bool isAlly,
                                std::vector<Item*>& list) {
  const engine::ui::Layout layout = loader_->Load(file, *barParent);
  Item& bar = layout.Root().template AddComponent<Item>();
  bar.Bind(layout);
  bar.SetHost(host_);
  bar.Init(identity, isAlly);
  // Placed at once, so that the bar does not wait for the first Refresh to reach its fighter. A
  // bar with no goal yet is left where it was loaded.
  if (const std::optional<engine::ui::Vec2> goal = bar.Goal()) bar.PlaceAt(*goal);
  list.push_back(&bar);
  return bar;
}

void UIViewFloatingHUD::AddAllyHPBar(const FighterPtr& identity) {
  if (loader_) AddBar(hud_files::kFloatingHp, identity, true, allyHPBarList);
}
void UIViewFloatingHUD::AddEnemyHPBar(const FighterPtr& identity) {
  if (loader_) AddBar(hud_files::kFloatingHp, identity, false, enemyHPBarList);
}
void UIViewFloatingHUD::AddAllySPBar(const FighterPtr& identity) {
  if (loader_) AddBar(hud_files::kFloatingSp, identity, true, allySPBarList);
}
void UIViewFloatingHUD::AddEnemySPBar(const FighterPtr& identity) {
  if (loader_) AddBar(hud_files::kFloatingSp, identity, false, enemySPBarList);
}

void UIViewFloatingHUD::ClearEnemyHPBars() {
  // The list holds plain pointers into these nodes, so it has to be emptied together with them, or
  // the next Refresh would walk destroyed bars.
  for (FloatingHUDItemHP* bar : enemyHPBarList) bar->GetNode().Destroy();
  enemyHPBarList.clear();
}

void UIViewFloatingHUD::ClearEnemySPBars() {
  for (FloatingHUDItemSP* bar : enemySPBarList) bar->GetNode().Destroy();
  enemySPBarList.clear();
}

void UIViewFloatingHUD::Refresh() {
  for (FloatingHUDItemHP* bar : allyHPBarList) bar->Refresh();
  for (FloatingHUDItemHP* bar : enemyHPBarList) bar->Refresh();
  for (FloatingHUDItemSP* bar : allySPBarList) bar->Refresh();
  for (FloatingHUDItemSP* bar : enemySPBarList) bar->Refresh();
}

int UIViewFloatingHUD::VisibleNumbers() const {
  return static_cast<int>(
      std::ranges::count_if(listOfDamage, [](const auto* item) { return item->IsVisible(); }));
}

void UIViewFloatingHUD::OnUpdate() {
  const PropPtr prop = enemyProp.lock();
  // The -1 that previousEnemyDamage starts with differs from a damage of 0, so a fresh prop still
  // gets through once and is bound to the panel. With damage 0 the panel is bound and shows 0; at
  // 500 only the text changes; while it stays 500 nothing is done.
  if (!propDamage || !prop || prop->Damage == previousEnemyDamage) return;
  // The panel is bound again as well when the prop it followed is gone.
  if (previousEnemyDamage == -1 || propDamage->followProp.expired()) propDamage->Init(PropHandle(prop));
  propDamage->SetText(prop->Damage);
  previousEnemyDamage = prop->Damage;
}

}  // namespace lumenfort
