#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace lumenfort::engine::ui {

// A theme or layout file that cannot be used. The message begins with the file and, where there is one,
// the line and column of the fault ("home.xml:12:5: ..."), so that whoever edits the file can go there.
class LayoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "file:line:column" for a byte offset into the file's text; lines and columns count from 1.
std::string PlaceIn(std::string_view fileName, std::string_view text, std::ptrdiff_t offset);

}  // namespace lumenfort::engine::ui
