#pragma once

#include <string>
#include <string_view>

namespace lumenfort {

// The system clipboard, for tools that copy a text out of the game or paste one in.
class EditorBoard {
 public:
  void SetText(std::string_view str);
  std::string GetText() const;
};

}  // namespace lumenfort
