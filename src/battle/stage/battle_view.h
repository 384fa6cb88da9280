#pragma once

#include <vector>

#include "engine/render/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/vec3.h"

namespace lumenfort::engine {
class Renderer;
class TextureStore;
}  // namespace lumenfort::engine

namespace lumenfort {

class CharacterAnimation;

// Draws the battle field far to near: the map's layers sliding with the camera under their own light,
// then every fighter, prop, effect and special object in one depth order (enemies mirrored), then a
// vignette unless post effects are off. One function turns a field point into a pixel, for the HUD's bars and
// numbers as well.
class BattleView : public engine::Component {
 public:
  static constexpr float kGroundLine = 0.8f;  // share of the screen's height where depth 0 meets the ground
  static constexpr float kDepthRise = 0.42f;  // how far up the screen one unit of depth lifts a point
  static constexpr float kDepthShrink = 0.035f;

  // The pixel of a field point on a screen of this size, as the camera sees it now.
  engine::Point WorldToScreen(engine::Vec3 world, engine::Size screen) const;
  // How many pixels one field unit spans at this depth.
  float PixelsPerUnit(float depth, engine::Size screen) const;

  void Draw(engine::Renderer& renderer, engine::TextureStore& textures) const;
  // Loads every picture that the battle may show before it first shows one, on large pages that the
  // battle's pictures share: the field's effects and status marks, each fighter's skin, face and skill icons,
  // and the pictures of the battle's panels, hidden ones too. Done again when the fighters change, with each
  // wave, so that no picture is read mid-fight.
  void Prepare(engine::Renderer& renderer, engine::TextureStore& textures) const;
  // Hides the map layers, for shots of the fighters alone.
  bool showBackgroundLayer = true;
  // The screen-wide finish over the field (the vignette); off when the options turn post effects off.
  bool postEffects = true;

 private:
  mutable std::vector<const CharacterAnimation*> preparedFor_;
};

// Prepares the battle of the loaded scenes, when there is one, before anything of the frame is drawn.
void PrepareBattle(const engine::World& world, engine::Renderer& renderer, engine::TextureStore& textures);
// Draws the battle of the loaded scenes, when there is one; the interface draws over it.
void DrawBattle(const engine::World& world, engine::Renderer& renderer, engine::TextureStore& textures);

}  // namespace lumenfort
