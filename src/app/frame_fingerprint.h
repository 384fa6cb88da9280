#pragma once

#include <cstdint>
#include <optional>

namespace lumenfort::engine {
class World;
namespace ui {
class Interface;
}
}  // namespace lumenfort::engine

namespace lumenfort {

// A digest of everything the interface would draw this frame: which canvases and nodes show, where, and
// what each picture and text looks like. Two frames with the same fingerprint look the same, so the
// second need not be drawn. Nothing, when something shows that cannot be summed up this way (a graphic of
// another kind): such a frame is always drawn. Call it after the interface has been laid out.
std::optional<std::uint64_t> FrameFingerprint(const engine::ui::Interface& ui, const engine::World& world);

}  // namespace lumenfort
