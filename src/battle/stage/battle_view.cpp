/*
 * Draws the battlefield, back to front, from components found in the world. Prepare loads the
 * pictures ahead whenever the set of fighters changes, and Draw asks the texture store for them
 * under the same group, the scene's name. Draw takes the camera's view once, lays down the map and
 * the darkened stage, then sorts fighters, props, effects and special objects by depth and draws
 * each with a few shared helpers. World points become pixels through the same two functions that
 * BattleView offers to callers, so things placed with WorldToScreen line up with the picture.
 */
#include "battle/stage/battle_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <variant>
#include <vector>

#include "battle/combat/fighter.h"
#include "battle/hud/list_item_skill.h"
#include "battle/stage/camera_controller.h"
#include "battle/stage/character_animation.h"
#include "battle/stage/effect_visual.h"
#include "battle/stage/map_backdrop.h"
#include "battle/stage/prop_view.h"
#include "battle/stage/special_objects.h"
#include "battle/stage/stage_units.h"
#include "battle/stage/status_visuals.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_store.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace lumenfort {
namespace {

constexpr std::string_view kGlow = "effects/glow";
constexpr std::string_view kArc = "effects/arc";
constexpr std::string_view kStreak = "effects/streak";
constexpr std::string_view kRing = "effects/ring";
constexpr std::string_view kShard = "effects/shard";
constexpr std::string_view kCrystal = "effects/crystal";
constexpr std::string_view kVignette = "effects/vignette";
constexpr std::string_view kShip = "effects/ship";
constexpr std::string_view kSkeleton = "effects/skeleton";
// The field's pictures besides the status marks': its effects and the special objects' figures.
constexpr std::string_view kFieldPictures[] = {kGlow,    kArc,      kStreak, kRing,    kShard,
                                               kCrystal, kVignette, kShip,   kSkeleton};
// A tint for the soft glow picture, drawn with the default blend so that it darkens the ground
// instead of lighting it.
constexpr engine::Color kShadow{20, 16, 48, 200};
// How tall a shadow lies on the ground for its width.
constexpr float kShadowFlatness = 0.3f;
constexpr engine::Color kDarkness{12, 10, 32, 255};
// The dim pool of light that the field keeps while the map is hidden, so that a skill plays on a stage.
constexpr engine::Color kDarkStage{86, 70, 170, 150};

engine::Color Scaled(engine::Color color, float alpha) {
  // The alpha is a share of the colour's own alpha: 0.5 of a colour with alpha 230 gives 115. The
  // clamp keeps the product within a byte.
  return {color.r, color.g, color.b, static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * color.a)};
}

// A share of the way from one colour to another.
engine::Color Towards(engine::Color from, engine::Color to, float share) {
  // The bytes are widened to int before subtracting, so going down works as well: from 200 to 100
  // at a share of 0.25 gives 175.
  const auto mix = [share](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * share));
  };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

engine::Color Lit(engine::Color color, engine::Color light) {
  // Each channel is multiplied by the light as a share of 255, so white light changes nothing and
  // 200 under a light of 128 becomes 100. The alpha is the colour's own.
  return {static_cast<std::uint8_t>(color.r * light.r / 255),
          static_cast<std::uint8_t>(color.g * light.g / 255),
          static_cast<std::uint8_t>(color.b * light.b / 255), color.a};
}

// Where on a figure a status mark sits, and how it moves.
enum class MarkPlace { kFeet, kBody, kHead };
// Rising pieces climb and fade in a loop, orbiting ones circle, pulsing ones swell or brighten in
// place, and a spinning mark turns about its upright axis.
enum class MarkMotion { kRise, kOrbit, kPulse, kSpin };
struct StatusMark {
  StatusVisual visual;
  std::string_view sprite;
  engine::Color color;
  engine::Color glow;
  MarkPlace place;
  MarkMotion motion;
  int count;   // how many pieces make the mark
  float size;  // field units at scale 1
};
// Looked up by the number of the StatusVisual, so the rows must stand in the order of that enum,
// with one for each value that a fighter can show. The visual in a row is not checked when it is
// read.
constexpr StatusMark kStatusMarks[] = {
    {StatusVisual::kFire,
     "effects/flame",
     {255, 170, 60, 230},
     {255, 96, 30, 170},
     MarkPlace::kBody,
     MarkMotion::kRise,
     5,
     0.55f},
    {StatusVisual::kIce,
     "effects/shard",
     {200, 240, 255, 190},
     {90, 180, 255, 110},
     MarkPlace::kFeet,
     MarkMotion::kPulse,
     5,
     0.38f},
    {StatusVisual::kPoison,
     "effects/bubble",
     {150, 255, 110, 220},
     {70, 200, 60, 150},
     MarkPlace::kBody,
     MarkMotion::kRise,
     6,
     0.3f},
    {StatusVisual::kCurse,
     "effects/rune",
     {214, 140, 255, 235},
     {130, 50, 200, 170},
     MarkPlace::kHead,
     MarkMotion::kSpin,
     1,
     0.9f},
    {StatusVisual::kStun,
     "effects/star",
     {255, 230, 90, 255},
     {255, 200, 60, 140},
     MarkPlace::kHead,
     MarkMotion::kOrbit,
     3,
     0.35f},
    {StatusVisual::kShield,
     "effects/ring",
     {120, 200, 255, 150},
     {80, 160, 255, 90},
     MarkPlace::kBody,
     MarkMotion::kPulse,
     1,
     2.3f},
    {StatusVisual::kFearless,
     "effects/flame",
     {255, 120, 80, 200},
     {255, 70, 40, 120},
     MarkPlace::kFeet,
     MarkMotion::kRise,
     4,
     0.7f},
    {StatusVisual::kReflect,
     "effects/rune",
     {220, 250, 255, 200},
     {150, 230, 255, 120},
     MarkPlace::kBody,
     MarkMotion::kSpin,
     1,
     1.6f},
    {StatusVisual::kTaunt,
     "effects/ring",
     {255, 80, 80, 220},
     {255, 40, 40, 120},
     MarkPlace::kFeet,
     MarkMotion::kPulse,
     1,
     1.9f},
};

// One thing to draw at its depth.
struct Drawable {
  // The node's z; a greater one lies further back and is drawn earlier.
  float depth;
  std::variant<const CharacterAnimation*, const PropView*, const EffectVisual*, const SpecialObject*> item;
};

}  // namespace

namespace {

CameraController::View ViewNow() {
  const CameraController* camera = CameraController::Instance();
  // With no camera in the world the default view stands in, so points can still be placed.
  return camera ? camera->CurrentView() : CameraController::View{};
}

float PixelsPerUnitIn(const CameraController::View& view, float depth, engine::Size screen) {
  // A screen 1000 pixels wide showing 10 units gives 100 pixels to a unit at depth 0. Where depth
  // times kDepthShrink is 0.1, a unit shrinks to 90.
  return static_cast<float>(screen.width) / view.widthUnits * (1 - depth * BattleView::kDepthShrink);
}

engine::Point WorldToScreenIn(const CameraController::View& view, engine::Vec3 world, engine::Size screen) {
  const float unit = PixelsPerUnitIn(view, world.z, screen);
  // Screen y grows downwards, so height is subtracted from the ground line. With the camera's
  // centreY at 2.6, a point at height 0 and depth 0 falls exactly on that line; at 3.6 it falls
  // one unit lower. Depth lifts a point by kDepthRise for each unit, which makes the ground seem
  // to slope away.
  const float ground = static_cast<float>(screen.height) * BattleView::kGroundLine;
  return {static_cast<float>(screen.width) / 2 + (world.x - view.centreX) * unit,
          ground - (world.y + world.z * BattleView::kDepthRise - (view.centreY - 2.6f)) * unit};
}

}  // namespace

float BattleView::PixelsPerUnit(float depth, engine::Size screen) const {
  return PixelsPerUnitIn(ViewNow(), depth, screen);
}

engine::Point BattleView::WorldToScreen(engine::Vec3 world, engine::Size screen) const {
  // The camera's view, shake and all, is worked out once for the point.
  return WorldToScreenIn(ViewNow(), world, screen);
}

void BattleView::Prepare(engine::Renderer& renderer, engine::TextureStore& textures) const {
  const std::vector<CharacterAnimation*> fighters = GetWorld().FindComponents<CharacterAnimation>();
  // The fighters are compared as pointers and in order, so an unchanged set costs one search and
  // no loading. Two empty lists are equal too: nothing is loaded until the first fighter stands in
  // the world.
  if (std::ranges::equal(fighters, preparedFor_)) return;
  preparedFor_.assign(fighters.begin(), fighters.end());
  const engine::Scene* scene = GetNode().GetScene();
  const std::string_view group = scene ? std::string_view(scene->Name()) : std::string_view();
  // Everything the battle draws shares its large page: the skins, the field's pictures and the panels', and
  // the texts that the HUD renders ahead, so that fighters, effects and panels go to the device in few calls.
  std::vector<std::string> skins;
  for (const CharacterAnimation* fighter : fighters)
    if (fighter->Figure()) skins.push_back(fighter->Figure()->Skin());
  // These views point into the strings of skins, so that vector must be complete before they are
  // taken and stay untouched until the load is done. The same goes for pictures and paths below.
  const std::vector<std::string_view> skinPaths(skins.begin(), skins.end());
  // Large pages are switched on for the two loads here and off again at the end, so that setting
  // does not reach textures loaded elsewhere.
  renderer.SetLargePages(true);
  textures.Load(skinPaths, group);
  // The field's pictures first and the panels' after, so that each lies with those drawn next to it.
  std::vector<std::string> pictures(std::begin(kFieldPictures), std::end(kFieldPictures));
  for (const StatusMark& mark : kStatusMarks) pictures.emplace_back(mark.sprite);
  for (const CharacterAnimation* fighter : fighters) {
    const Fighter* owner = fighter->GetFighter();
    // An animation without a fighter still gets its skin loaded above, but has no face or skill
    // icons to add.
    if (!owner) continue;
    pictures.push_back(FacePicture(owner->Identity.CharacterId));
    for (const SkillInfoModel& skill : owner->Action.skillModelList)
      pictures.push_back(SkillIconPicture(skill));
  }
  if (scene) {
    for (const engine::Node* root : scene->Roots())
      for (const engine::ui::Image* image : root->GetComponentsInChildren<engine::ui::Image>(true))
        if (!image->picture.empty()) pictures.push_back(image->picture);
  }
  const std::vector<std::string_view> paths(pictures.begin(), pictures.end());
  textures.Load(paths, group);
  renderer.SetLargePages(false);
}

void BattleView::Draw(engine::Renderer& renderer, engine::TextureStore& textures) const {
  const engine::Size screen = renderer.OutputSize();
  const engine::World& world = GetWorld();
  const CameraController* camera = CameraController::Instance();
  const CameraController::View view = camera ? camera->CurrentView() : CameraController::View{};
  const float darkness = camera ? camera->Darkness() : 0;
  const float width = static_cast<float>(screen.width);
  const float height = static_cast<float>(screen.height);
  // The battle's pictures are let go with its scene.
  const engine::Scene* scene = GetNode().GetScene();
  const std::string_view group = scene ? std::string_view(scene->Name()) : std::string_view();
  // The camera stands still while the field is drawn: every point is placed with the view taken above.
  const auto toScreen = [&](engine::Vec3 at) { return WorldToScreenIn(view, at, screen); };
  const auto unitAt = [&](float depth) { return PixelsPerUnitIn(view, depth, screen); };

  // The map: each layer twice the screen wide, sliding by its own share of the camera's travel.
  const MapBackdrop* map = world.FindComponent<MapBackdrop>();
  const bool showsMap = map && showBackgroundLayer;
  // The map's light colours the figures. As the stage darkens it goes over to white, so that the
  // figures keep their full colours once the map is hidden.
  const engine::Color light = showsMap ? Towards(map->Light(), engine::kWhite, darkness) : engine::kWhite;
  // At full darkness the opaque fill below would cover the layers, so they are skipped.
  if (showsMap && darkness < 1) {
    // Each layer is wider than the screen and slides by its own share of the camera's travel.
    for (const MapBackdrop::Layer& layer : map->Layers()) {
      engine::Texture texture = textures.Get(layer.texture, group);
      const float layerWidth = width * layer.widthShare;
      // The layer is centred and then shifted against the camera. On a 1000 pixel screen showing
      // 10 units, a layer of widthShare 2 starts at -500; with the camera at x 2 and a parallax of
      // 0.5 it slides another 100 pixels to -600.
      const float x = (width - layerWidth) / 2 - view.centreX * layer.parallax * (width / view.widthUnits);
      renderer.Draw(engine::Sprite{.texture = texture, .destination = {x, 0, layerWidth, height}});
    }
  }
  // The darkened stage fades over the map, or stands alone where there is no map to show.
  const float stage = showsMap ? darkness : 1;
  if (stage > 0) {
    renderer.FillRect({0, 0, width, height}, engine::Faded(kDarkness, stage));
    // The pool of light is wider than the screen by a tenth on each side and is centred at about
    // 0.73 of its height, low on the stage where the figures stand.
    renderer.Draw(engine::Sprite{.texture = textures.Get(kGlow, group),
                                 .destination = {-width * 0.1f, height * 0.35f, width * 1.2f, height * 0.75f},
                                 .tint = engine::Faded(kDarkStage, stage),
                                 .blend = engine::Blend::kAdditive});
  }

  // The list borrows pointers to the components for this one drawing. Fighters are the one kind
  // tested for visibility here.
  std::vector<Drawable> drawables;
  for (const CharacterAnimation* fighter : world.FindComponents<CharacterAnimation>())
    if (fighter->IsVisible()) drawables.push_back({fighter->GetNode().Position().z, fighter});
  for (const PropView* prop : world.FindComponents<PropView>())
    drawables.push_back({prop->GetNode().Position().z, prop});
  for (const EffectVisual* effect : world.FindComponents<EffectVisual>())
    drawables.push_back({effect->GetNode().Position().z, effect});
  for (const SpecialObject* special : world.FindComponents<SpecialObject>())
    drawables.push_back({special->GetNode().Position().z, special});
  // Far things come first so that near ones cover them. The sort is stable, so at equal depth the
  // order of gathering holds, and an effect at a fighter's own depth is drawn over the fighter.
  std::stable_sort(drawables.begin(), drawables.end(),
                   [](const Drawable& a, const Drawable& b) { return a.depth > b.depth; });

  const engine::Texture glow = textures.Get(kGlow, group);
  // Sizes are given in world units and turned into pixels at the point's own depth, so a glow
  // shrinks with distance as the figures do.
  auto glowAt = [&](engine::Vec3 at, float units, engine::Color color) {
    const engine::Point centre = toScreen(at);
    const float size = units * unitAt(at.z);
    renderer.Draw(engine::Sprite{.texture = glow,
                                 .destination = {centre.x - size / 2, centre.y - size / 2, size, size},
                                 .tint = color,
                                 .blend = engine::Blend::kAdditive});
  };
  auto spriteAt = [&](std::string_view path, engine::Vec3 at, float w, float h, engine::Color color,
                      bool mirror, engine::Blend blend) {
    const engine::Point centre = toScreen(at);
    const float unit = unitAt(at.z);
    renderer.Draw(
        engine::Sprite{.texture = textures.Get(path, group),
                       .destination = {centre.x - w * unit / 2, centre.y - h * unit / 2, w * unit, h * unit},
                       .tint = color,
                       .blend = blend,
                       .mirrorX = mirror});
  };
  // A fighter's shadow: a soft dark ellipse on the ground under it, laid over the ground as the figures are
  // laid over it, so that fighters and their shadows go to the device together.
  auto shadowAt = [&](engine::Vec3 at, float units) {
    const engine::Point centre = toScreen(at);
    // This width and the height below are the shadow's own and hide those of the screen inside the
    // lambda.
    const float width = units * unitAt(at.z);
    const float height = width * kShadowFlatness;
    renderer.Draw(engine::Sprite{.texture = glow,
                                 .destination = {centre.x - width / 2, centre.y - height / 2, width, height},
                                 .tint = kShadow});
  };
  // One figure's mesh at a time, in buffers that the figures of the drawing share.
  std::vector<engine::Vertex> vertices;
  // Cleared for each figure but not freed, so later figures reuse the memory.
  std::vector<int> indices;
  auto drawFigure = [&](const engine::RigFigure& figure, engine::Vec3 at, float scale, float overlay,
                        float flash) {
    // The shadow stays on the ground while the figure leaps.
    shadowAt({at.x, 0.0f, at.z}, 2.0f * scale);
    const engine::Texture skin = textures.Get(figure.Skin(), group);
    // Pixels for one rig unit: kRigUnitsPerWorld rig units make one world unit at scale 1.
    const float unit = unitAt(at.z) * scale / kRigUnitsPerWorld;
    const engine::Point feet = toScreen(at);
    // The overlay takes down green and blue and leaves red alone, so the figure turns redder: 0
    // gives 255, 0.5 gives 225 and 1 gives 195.
    const std::uint8_t warm = static_cast<std::uint8_t>(255 - overlay * 60);
    const std::vector<engine::RigQuad> quads = figure.Quads();
    vertices.clear();
    indices.clear();
    for (const engine::RigQuad& quad : quads) {
      const float w = static_cast<float>(quad.region.width);
      const float h = static_cast<float>(quad.region.height);
      const engine::RigPoint corners[] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
      // All quads share one vertex list, so the indices of each start at its own first corner. The
      // second quad has base 4 and adds 4, 5, 6 and 4, 6, 7.
      const int base = static_cast<int>(vertices.size());
      const engine::Color tint = Lit({static_cast<std::uint8_t>(quad.color.red * 255),
                                      static_cast<std::uint8_t>(quad.color.green * 255 * warm / 255),
                                      static_cast<std::uint8_t>(quad.color.blue * 255 * warm / 255),
                                      static_cast<std::uint8_t>(quad.color.alpha * 255)},
                                     light);
      for (const engine::RigPoint& corner : corners) {
        const engine::RigPoint p = quad.transform.Apply(corner);
        // Texture coordinates are shares of the atlas. A region at x 64 and 32 wide, in an atlas
        // 256 wide, runs from 0.25 to 0.375.
        const float u =
            (static_cast<float>(quad.region.x) + corner.x) / static_cast<float>(figure.Data().atlasWidth);
        const float v =
            (static_cast<float>(quad.region.y) + corner.y) / static_cast<float>(figure.Data().atlasHeight);
        // Rig y points up and screen y down, hence the minus. The rig's origin lands on the point
        // where the figure's node stands.
        vertices.push_back({{feet.x + p.x * unit, feet.y - p.y * unit}, tint, u, v});
      }
      for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
    }
    renderer.DrawMesh(skin, vertices, indices);
    if (flash > 0) {
      // The flash draws the same mesh a second time as added light. It overwrites the vertex
      // colours, so it has to follow the normal pass. A flash of 0.5 gives an alpha of 102.
      for (engine::Vertex& vertex : vertices) vertex.color = Scaled(engine::kWhite, flash * 0.8f);
      renderer.DrawMesh(skin, vertices, indices, engine::Blend::kAdditive);
    }
  };

  const float now = GetWorld().Time().time;
  // The marks of a fighter's statuses, over its figure; each piece keeps its own phase.
  auto drawStatus = [&](const CharacterAnimation& animation, const Fighter& fighter) {
    const engine::Vec3 feet = animation.GetNode().Position();
    const engine::Vec3 top = animation.TopPosition();
    const float scale = animation.Scale;
    for (StatusVisual visual : StatusVisualsOf(fighter.Identity)) {
      const StatusMark& mark = kStatusMarks[static_cast<int>(visual)];
      // A body mark sits halfway between feet and top: with the feet at 0 and the top at 2 it is
      // centred at 1. The head mark's height above the top grows with the figure's scale.
      const engine::Vec3 centre = mark.place == MarkPlace::kFeet ? feet + engine::Vec3{0, 0.15f, -0.05f}
                                  : mark.place == MarkPlace::kHead
                                      ? top + engine::Vec3{0, 0.25f * scale, -0.05f}
                                      : (feet + top) * 0.5f + engine::Vec3{0, 0, -0.05f};
      const float size = mark.size * scale;
      // Swings between 0.7 and 1.0, a little less than once a second.
      const float pulse = 0.85f + 0.15f * std::sin(now * 6);
      if (mark.motion == MarkMotion::kPulse && mark.count == 1) {
        // A ring at the feet is squashed to 0.35 of its height so that it seems to lie on the
        // ground, while one around the body stays round.
        const bool flat = mark.place == MarkPlace::kFeet;
        glowAt(centre, size * 1.3f, Scaled(mark.glow, pulse));
        spriteAt(mark.sprite, centre, size * pulse, size * (flat ? 0.35f : 1.0f) * pulse, mark.color, false,
                 engine::Blend::kAdditive);
        continue;
      }
      if (mark.motion == MarkMotion::kSpin) {
        glowAt(centre, size * 1.5f, Scaled(mark.glow, pulse));
        // The cosine narrows the picture to 0.3 of its width and widens it again, and its negative
        // half shows the picture mirrored, so a flat sprite seems to turn. A spinning mark is one
        // piece whatever its count says.
        const float turn = std::cos(now * 2.5f);
        spriteAt(mark.sprite, centre, size * (0.3f + 0.7f * std::abs(turn)), size, mark.color, turn < 0,
                 engine::Blend::kAdditive);
        continue;
      }
      for (int i = 0; i < mark.count; ++i) {
        // Spreads the pieces evenly over one cycle: three pieces get 0, 1/3 and 2/3.
        const float phase = static_cast<float>(i) / static_cast<float>(mark.count);
        engine::Vec3 at = centre;
        float alpha = 1;
        if (mark.motion == MarkMotion::kOrbit) {
          // Three full turns a second, the pieces keeping their distance. The circle is flattened
          // in depth, 0.45 across at scale 1 against 0.2 in z.
          const float angle = (now * 3 + phase) * 2 * std::numbers::pi_v<float>;
          at = at + engine::Vec3{std::cos(angle) * 0.45f * scale, 0, std::sin(angle) * 0.2f};
        } else if (mark.motion == MarkMotion::kRise) {
          // Runs from 0 to 1 and starts over 1.2 times a second. At scale 1 the piece climbs from
          // 0.3 below the centre to 0.6 above it. The sine makes it invisible at both ends, which
          // hides the jump back to the start.
          const float t = std::fmod(now * 1.2f + phase, 1.0f);
          at = at + engine::Vec3{(phase - 0.5f) * 0.8f * scale, t * 0.9f * scale - 0.3f, 0};
          alpha = std::sin(t * std::numbers::pi_v<float>);
        } else {
          // What is left is a pulsing mark of several pieces, such as the ice: they stand still
          // around the centre, and just their brightness follows the pulse.
          const float angle = phase * 2 * std::numbers::pi_v<float>;
          at = at + engine::Vec3{std::cos(angle) * 0.5f * scale, 0.1f + 0.15f * std::sin(angle * 2), 0};
          alpha = pulse;
        }
        glowAt(at, size * 1.6f, Scaled(mark.glow, alpha));
        spriteAt(mark.sprite, at, size, size * (mark.sprite == "effects/shard" ? 1.6f : 1.0f),
                 Scaled(mark.color, alpha), false, engine::Blend::kAdditive);
      }
    }
  };

  for (const Drawable& drawable : drawables) {
    if (const auto* fighter = std::get_if<const CharacterAnimation*>(&drawable.item)) {
      const CharacterAnimation& animation = **fighter;
      if (animation.Figure())
        drawFigure(*animation.Figure(), animation.GetNode().Position(), animation.Scale,
                   animation.OverlayAmount(), animation.HitFlash());
      // The marks are drawn straight after their own figure, so a nearer fighter covers both. They
      // also show when the animation has no figure.
      if (const Fighter* owner = animation.GetFighter()) drawStatus(animation, *owner);
    } else if (const auto* prop = std::get_if<const PropView*>(&drawable.item)) {
      // This name hides the camera's view in this branch, but toScreen and unitAt captured the
      // outer one and still use it.
      const PropView& view = **prop;
      const engine::Vec3 at = view.GetNode().Position();
      if (view.Figure()) {
        drawFigure(*view.Figure(), at, view.Scale, view.OverlayAmount(), view.HitFlash());
      } else {
        // A prop without a figure is drawn as a crystal whose glow swings between 0.6 and 1.0 of
        // its size, that is from 2.7 to 4.5 units.
        const float pulse = 0.8f + 0.2f * std::sin(GetWorld().Time().time * 3);
        glowAt(at + engine::Vec3{0, 1.6f, 0}, 4.5f * pulse, {120, 200, 255, 150});
        spriteAt(kCrystal, at + engine::Vec3{0, 1.5f, 0}, 2.0f, 3.2f, engine::kWhite, false,
                 engine::Blend::kNormal);
        if (view.HitFlash() > 0)
          glowAt(at + engine::Vec3{0, 1.6f, 0}, 3, Scaled(engine::kWhite, view.HitFlash()));
      }
    } else if (const auto* effect = std::get_if<const EffectVisual*>(&drawable.item)) {
      const EffectVisual& visual = **effect;
      const EffectLook& look = visual.Look();
      const float t = visual.Progress();
      // The effect brightens over the first 0.15 of its life and dims over the rest: the fade is
      // 0.5 at a progress of 0.075 and again at 0.575, and 0 at the end.
      const float fade = t < 0.15f ? t / 0.15f : 1 - (t - 0.15f) / 0.85f;
      const engine::Vec3 at = visual.GetNode().Position();
      const bool mirror = visual.facing < 0;
      const float size = look.size;
      if (look.look == "mood") {
        // A mood colours the whole screen at its own place in the depth order, so what is nearer
        // is drawn over it untouched. It skips the glow and the particles below.
        renderer.FillRect({0, 0, width, height}, Scaled(visual.Color(), 0.35f * fade));
        renderer.Draw(
            engine::Sprite{.texture = glow,
                           .destination = {-width * 0.25f, -height * 0.6f, width * 1.5f, height * 1.4f},
                           .tint = Scaled(visual.Glow(), 0.6f * fade),
                           .blend = engine::Blend::kAdditive});
        continue;
      }
      glowAt(at, size * 2.2f * (0.6f + 0.4f * fade), Scaled(visual.Glow(), 0.55f * fade));
      if (look.look == "arc") {
        spriteAt(kArc, at, size * 2.4f * (0.7f + 0.5f * t), size * 2.4f, Scaled(visual.Color(), fade), mirror,
                 engine::Blend::kAdditive);
      } else if (look.look == "arrow" || look.look == "bolt") {
        // The streak keeps an alpha share of at least 0.6, so a projectile can be seen from its
        // first moment to its last.
        spriteAt(kStreak, at, size * 2.2f, size * 0.5f, Scaled(visual.Color(), std::max(fade, 0.6f)), mirror,
                 engine::Blend::kAdditive);
      } else if (look.look == "ring" || look.look == "dome") {
        // The ring grows from 0.4 to 1.2 of its size while it fades: at size 2 its width goes from
        // 2 units to 6. A dome grows alike but stands taller, 2.4 against 0.9.
        spriteAt(kRing, at, size * 2.5f * (0.4f + 0.8f * t),
                 size * (look.look == "dome" ? 2.4f : 0.9f) * (0.4f + 0.8f * t), Scaled(visual.Color(), fade),
                 false, engine::Blend::kAdditive);
      } else {
        glowAt(at, size * 1.1f, Scaled(visual.Color(), fade));
      }
      const bool shards = look.look == "shard" || look.look == "rain" || look.look == "leaf";
      for (const EffectVisual::Particle& particle : visual.Particles()) {
        // The offset is multiplied by the facing, so the particles of an effect that faces left
        // fly the other way.
        const engine::Vec3 p =
            at + engine::Vec3{particle.offset.x * visual.facing, particle.offset.y, particle.offset.z};
        if (shards) {
          spriteAt(kShard, p, 0.35f * particle.size * size, 0.6f * particle.size * size,
                   Scaled(visual.Color(), fade), false, engine::Blend::kAdditive);
        } else {
          glowAt(p, 0.45f * particle.size * size, Scaled(visual.Glow(), fade));
        }
      }
    } else if (const auto* special = std::get_if<const SpecialObject*>(&drawable.item)) {
      const SpecialObject& object = **special;
      const engine::Vec3 at = object.GetNode().Position();
      const engine::Vec3 size = ToVec3(object.Look().size);
      // Special objects of other kinds are gathered and sorted but draw nothing here.
      if (object.Look().kind == "ship" || object.Look().kind == "skeleton") {
        const std::string_view path = object.Look().kind == "ship" ? kShip : kSkeleton;
        glowAt(at, size.x * 1.4f, Scaled(object.Glow(), 0.35f));
        // Sprites are centred on their point, so lifting this one by half its height sets its
        // lower edge at the node. The enemy's are mirrored.
        spriteAt(path, at + engine::Vec3{0, size.y * 0.5f, 0}, size.x, size.y, engine::kWhite,
                 !object.FiredByAlly(), engine::Blend::kNormal);
      }
    }
  }
  // Drawn last so that it lies over the whole field.
  if (postEffects)
    renderer.Draw(
        engine::Sprite{.texture = textures.Get(kVignette, group), .destination = {0, 0, width, height}});
}

void PrepareBattle(const engine::World& world, engine::Renderer& renderer, engine::TextureStore& textures) {
  // A world without a battle view, such as one showing another scene, is left alone here and in
  // DrawBattle.
  if (const BattleView* view = world.FindComponent<BattleView>()) view->Prepare(renderer, textures);
}

void DrawBattle(const engine::World& world, engine::Renderer& renderer, engine::TextureStore& textures) {
  if (const BattleView* view = world.FindComponent<BattleView>()) view->Draw(renderer, textures);
}

}  // namespace lumenfort
