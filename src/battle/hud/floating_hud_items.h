#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/combat/combat_types.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/geometry.h"

namespace lumenfort::engine {
class World;
}

namespace lumenfort::engine::ui {
class Canvas;
class Graphic;
class Image;
class Label;
class Layout;
class Slider;
class TextPrimer;
class UiRect;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

class BattleHudHost;

// The pieces along the top of the fixed HUD that no number may cover, shared by the numbers of one HUD,
// which each ask how far down they must stay. They are found again only once the world's tree of nodes has
// changed; what each piece shows, and where, is read at every ask.
class TopPieces {
 public:
  // How far down from the top of the canvas a number centred at `x` and `width` wide must stay, to stand
  // clear of every piece that shows above it. Canvas units.
  float Clearance(const engine::World& world, float x, float width);

 private:
  void Find(const engine::World& world);

  const engine::World* world_ = nullptr;
  std::uint64_t version_ = 0;
  engine::Handle<const engine::ui::Canvas> canvas_;
  std::vector<engine::Handle<const engine::ui::Graphic>> graphics_;
};

// Something on the floating layer that stands over a fighter or a prop: it eases towards the point above
// the head of what it follows, every frame, in canvas units from the bottom-left corner.
class FloatingHUDItem : public engine::Component {
 public:
  static constexpr float kFollowRate = 15;

  FighterHandle followFighter;
  PropHandle followProp;
  float YOffset = 0;

  void SetHost(BattleHudHost* host) { host_ = host; }
  void Init(const FighterHandle& fighter) { followFighter = fighter; }
  void Init(const PropHandle& prop) { followProp = prop; }

  // The point it heads for, or nothing while what it follows is off the stage.
  std::optional<engine::ui::Vec2> Goal() const;
  // Where it is, as it eases: it is shown there rounded to whole pixels of the screen, so that it keeps its
  // look from frame to frame as it creeps with a fighter's breath, and is drawn as it was.
  void PlaceAt(engine::ui::Vec2 point);
  engine::ui::Vec2 Position() const;

 protected:
  void OnLateUpdate() override;

  BattleHudHost* host_ = nullptr;

 private:
  std::optional<engine::ui::Vec2> placed_;  // where it was placed, before rounding
};

// Canvas units to one pixel of the screen for what lies under `node`, as its canvas is scaled now; the
// scale is read each time, since a canvas is first scaled when the scene is laid out.
float UnitsPerPixelOf(const engine::Node& node);
// The height of the canvas that `node` lies under, in canvas units; 0 outside a canvas.
float CanvasHeightOf(const engine::Node& node);
// The width likewise.
float CanvasWidthOf(const engine::Node& node);

// A number that pops out of a hit and rises: damage in red, a heal in green, shield points in yellow, a
// miss as "MISS". It is one of a fixed pool and hides itself after its time.
class FloatingHUDItemDamage : public engine::Component {
 public:
  static constexpr float kRiseHeight = 340;
  static constexpr float kRiseSpeed = 650;
  static constexpr float kPopSeconds = 0.12f;
  static constexpr float kPopScale = 1.35f;
  // How much larger a critical hit's number stands than a plain one.
  static constexpr float kCriticalScale = 1.6f;

  engine::Handle<engine::ui::Label> text;
  engine::Handle<engine::ui::UiRect> rect;
  float duration = 1;
  engine::Color healColor{99, 214, 143, 255};
  engine::Color hpDamageColor{238, 85, 102, 255};
  engine::Color additionalHpDamageColor{255, 214, 107, 255};
  engine::Color criticalColor{255, 122, 46, 255};

  void Bind(const engine::ui::Layout& layout);
  // The pieces it stands clear of, shared with the other numbers of its HUD; without them it finds its own.
  void ShareTopPieces(TopPieces* pieces) { topPieces_ = pieces; }
  // Hands the texts that it may show to `primer`, to be rendered before they show.
  void ReadyTexts(engine::ui::TextPrimer& primer) const;
  void SetText(engine::ui::Vec2 startPosition, int damage, bool isHeal, bool isAdditional, bool isFlowing,
               bool isCritical = false);
  void HideItem();
  bool IsVisible() const { return isVisible_; }

 protected:
  void OnUpdate() override;

 private:
  // How far down from the top the number must stay, clear of the pieces of the fixed HUD above it.
  float ClearanceAbove();

  TopPieces ownTopPieces_;
  TopPieces* topPieces_ = &ownTopPieces_;
  bool isVisible_ = false;
  bool isFlowing_ = false;
  float size_ = 1;
  float shown_ = 0;
  float risen_ = 0;
};

// The HP bar over a fighter, with its shield points beside it while it has any.
class FloatingHUDItemHP : public FloatingHUDItem {
 public:
  engine::Handle<engine::ui::Slider> slider;
  engine::Handle<engine::ui::Image> fill;
  std::string allyColor = "ui/bar_fill_hp";
  std::string enemyColor = "ui/bar_fill_hp_low";
  engine::Handle<engine::Node> shieldTransform;
  engine::Handle<engine::ui::Label> shieldText;
  int previousAdditionalHP = -1;

  void Bind(const engine::ui::Layout& layout);
  // Hands the texts that it may show to `primer`, to be rendered before they show.
  void ReadyTexts(engine::ui::TextPrimer& primer) const;
  void Init(const FighterHandle& identity, bool isAlly);
  void Refresh();
};

// The skill-point bar under a fighter's HP bar.
class FloatingHUDItemSP : public FloatingHUDItem {
 public:
  static constexpr float kMaximum = 500;

  engine::Handle<engine::ui::Slider> slider;

  void Bind(const engine::ui::Layout& layout);
  void Init(const FighterHandle& identity, bool isAlly);
  void Refresh();
};

// The total damage dealt to the guild's crystal or the raid boss, standing over it; a prop near the side
// of the screen keeps the whole panel on it.
class FloatingHUDItemPropDamage : public FloatingHUDItem {
 public:
  engine::Handle<engine::ui::Label> titleText;
  engine::Handle<engine::ui::Label> damageText;

  void Bind(const engine::ui::Layout& layout);
  // As a number's.
  void ShareTopPieces(TopPieces* pieces) { topPieces_ = pieces; }
  // Hands the texts that it may show to `primer`, to be rendered before they show.
  void ReadyTexts(engine::ui::TextPrimer& primer) const;
  void SetText(int damage);

 protected:
  void OnLateUpdate() override;

 private:
  TopPieces ownTopPieces_;
  TopPieces* topPieces_ = &ownTopPieces_;
};

}  // namespace lumenfort
