#include "core/ui/screen_registry.h"

#include <algorithm>
#include <stdexcept>

namespace lumenfort {

void ScreenRegistry::Add(std::string name, std::function<void(const ScreenStage& stage)> open) {
  if (Find(name)) throw std::logic_error("two screens are called " + name);
  entries_.push_back({std::move(name), std::move(open)});
}

const ScreenEntry* ScreenRegistry::Find(std::string_view name) const {
  const auto found = std::ranges::find(entries_, name, &ScreenEntry::name);
  return found == entries_.end() ? nullptr : &*found;
}

}  // namespace lumenfort
