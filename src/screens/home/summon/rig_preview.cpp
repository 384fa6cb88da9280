/*
 * Loads rigs from the asset folder and draws a figure's current pose as a single textured mesh.
 * Show makes the figure, OnUpdate moves its clip on, and Draw turns its quads into screen
 * vertices. Without a figure, as after a rig that could not be loaded, updating and drawing do
 * nothing. The mirror setting is kept apart from the figure, so it may be set before Show and
 * outlasts a change of rig.
 */
#include "screens/home/summon/rig_preview.h"

#include <functional>
#include <map>

#include "base/files.h"
#include "base/installation.h"
#include "base/log.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_store.h"
#include "engine/scene/world.h"

namespace lumenfort {

namespace {

constexpr std::string_view kCutOutRig = "humanoid";
constexpr std::string_view kCreatureRig = "giant";
constexpr int kCreatureBody = 2;

// Each rig is read once and shared by every preview.
std::shared_ptr<const engine::Rig> LoadRig(std::string_view name) {
  // The map lives as long as the program and has no lock, so calls must come from one thread.
  static std::map<std::string, std::shared_ptr<const engine::Rig>, std::less<>> rigs;
  if (const auto found = rigs.find(name); found != rigs.end()) return found->second;
  std::shared_ptr<const engine::Rig> rig;
  if (const std::optional<std::string> text =
          ReadFile(AssetFolder() / "Rigs" / (std::string(name) + ".json"))) {
    try {
      rig = std::make_shared<const engine::Rig>(engine::ReadRig(*text));
    } catch (const engine::RigError& error) {
      Log::Error("RigPreview.LoadRig: {}", error.what());
    }
  }
  // A null result is stored as well, so a missing or faulty file is tried once per name and not at
  // each Show.
  rigs.emplace(std::string(name), rig);
  return rig;
}

}  // namespace

// Body type 2 gives "giant"; any other number gives "humanoid".
std::string_view RigOfBody(int bodyType) {
  return bodyType == kCreatureBody ? kCreatureRig : kCutOutRig;
}

void RigPreview::Show(std::string_view rigName, const std::string& skin, std::string_view clip) {
  const std::shared_ptr<const engine::Rig> rig = LoadRig(rigName);
  if (!rig) {
    figure_.reset();
    return;
  }
  figure_ = std::make_unique<engine::RigFigure>(rig);
  figure_->SetSkin(skin);
  figure_->SetClip(clip, true);
  // A new figure knows nothing of an earlier SetMirrored, so the stored setting is applied again.
  figure_->SetMirrored(isMirrored_);
}

void RigPreview::SetMirrored(bool isMirrored) {
  isMirrored_ = isMirrored;
  if (figure_) figure_->SetMirrored(isMirrored);
}

void RigPreview::OnUpdate() {
  if (figure_ && !isStill) figure_->Advance(GetWorld().Time().delta);
}

std::optional<std::uint64_t> RigPreview::StillKey() const {
  if (!isStill) return std::nullopt;
  if (!figure_) return 0;
  // The same hash combined with 1 or with 2 gives different numbers, so the two facings of one
  // skin never share a key.
  return std::hash<std::string>{}(figure_->Skin()) ^ (figure_->IsMirrored() ? 1 : 2);
}

std::string_view RigPreview::Picture() const {
  return figure_ ? std::string_view(figure_->Skin()) : std::string_view();
}

void RigPreview::Draw(const engine::ui::DrawContext& context, const engine::ui::Box& shown, engine::ui::Vec2,
                      float alpha) {
  if (!figure_) return;
  const engine::Rect box = context.ToScreen(shown);
  // Only the height sets the scale: in a box 300 high, a point at half of kFigureHeight lands 150
  // above the feet. A wide pose may reach past the sides.
  const float unit = box.height / kFigureHeight;
  const engine::Point feet{box.x + box.width / 2, box.y + box.height};
  const engine::Texture skin = context.textures.Get(figure_->Skin(), context.textureGroup);
  const engine::Rig& rig = figure_->Data();
  std::vector<engine::Vertex> vertices;
  std::vector<int> indices;
  for (const engine::RigQuad& quad : figure_->Quads()) {
    const auto w = static_cast<float>(quad.region.width);
    const auto h = static_cast<float>(quad.region.height);
    const engine::RigPoint corners[] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    // Indices count through the whole mesh, so each quad starts after the vertices before it. The
    // second quad has base 4 and adds 4, 5, 6 and 4, 6, 7.
    const int base = static_cast<int>(vertices.size());
    // The products are cut to 8 bits without clamping, so the tint and alpha factors must stay
    // within 0 to 1.
    const engine::Color colour{static_cast<std::uint8_t>(quad.color.red * tint.r),
                               static_cast<std::uint8_t>(quad.color.green * tint.g),
                               static_cast<std::uint8_t>(quad.color.blue * tint.b),
                               static_cast<std::uint8_t>(quad.color.alpha * alpha * tint.a)};
    for (const engine::RigPoint& corner : corners) {
      // Only the position is transformed; the untransformed corner picks the place in the atlas.
      // Rig y grows upwards and screen y downwards, hence the minus below. A region at x 256, 128
      // wide, in an atlas 1024 wide runs from 0.25 to 0.375.
      const engine::RigPoint p = quad.transform.Apply(corner);
      vertices.push_back(
          {{feet.x + p.x * unit, feet.y - p.y * unit},
           colour,
           (static_cast<float>(quad.region.x) + corner.x) / static_cast<float>(rig.atlasWidth),
           (static_cast<float>(quad.region.y) + corner.y) / static_cast<float>(rig.atlasHeight)});
    }
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
  }
  context.renderer.DrawMesh(skin, vertices, indices);
}

}  // namespace lumenfort
