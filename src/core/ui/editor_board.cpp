/*
 * Passes text straight to and from the engine's clipboard calls and keeps no copy itself.
 */
#include "core/ui/editor_board.h"

#include "engine/device/services.h"

namespace lumenfort {

void EditorBoard::SetText(std::string_view str) {
  engine::SetClipboardText(str);
}

std::string EditorBoard::GetText() const {
  return engine::ClipboardText();
}

}  // namespace lumenfort
