#pragma once

#include <string>
#include <string_view>

#include "engine/ui/layout_loader.h"
#include "screens/guild/guild_links.h"
#include "screens/guild/list_row.h"

namespace lumenfort {

class UIPopupGuild;

// One tab of the guild hall: it draws its panel from the hall's cache and acts through the hall's menu.
// The hall owns its tabs and switches between them; a tab owns nothing lasting, and its lists are made
// anew from the cache on every redraw.
class GuildHallTab {
 public:
  explicit GuildHallTab(UIPopupGuild& hall) : hall_(hall) {}

 protected:
  GuildMenu* Menu() const;
  // The cache as it is now; an empty one while the hall is not linked.
  GuildCache Cache() const;
  bool IsLinked() const;
  engine::ui::Layout Shown() const;

  // A row of behaviour `Row` made from its template at the end of `parent`.
  template <typename Row>
  static Row& AddRow(engine::Node& parent, engine::Node& rowTemplate, std::string_view file) {
    return AddListRow<Row>(parent, rowTemplate, file);
  }
  static void ClearRows(engine::Node& parent);

  UIPopupGuild& hall_;
};

// Whether the cached player has a guild, and whether the player is its master.
bool HasGuild(const GuildCache& cache);
bool IsGuildMaster(const GuildCache& cache);

}  // namespace lumenfort
