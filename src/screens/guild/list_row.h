#pragma once

#include <string>
#include <string_view>

#include "engine/scene/world.h"
#include "engine/ui/layout_loader.h"

namespace lumenfort {

// A list row made from its template at the end of `parent`, shown, and bound to its own layout file as
// `Row`. Each row is named after its template and its place from 1 ("Member Row 2" of "Member Row
// Template"), so that a row can be told from its neighbours.
template <typename Row>
Row& AddListRow(engine::Node& parent, const engine::Node& rowTemplate, std::string_view file) {
  engine::Node& node = parent.GetWorld().Instantiate(rowTemplate, &parent);
  node.SetActive(true);
  std::string name = rowTemplate.Name();
  constexpr std::string_view kTemplate = " Template";
  if (name.ends_with(kTemplate)) name.resize(name.size() - kTemplate.size());
  node.SetName(name + " " + std::to_string(parent.Children().size()));
  auto& row = node.AddComponent<Row>();
  row.Bind(engine::ui::Layout(std::string(file), node));
  return row;
}

}  // namespace lumenfort
