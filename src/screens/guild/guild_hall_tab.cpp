/*
 * Gives the tabs their access to the hall's menu, cache and layout, looking the links up at every
 * call so that a later change of links takes effect at once.
 */
#include "screens/guild/guild_hall_tab.h"

#include "screens/guild/ui_popup_guild.h"

namespace lumenfort {

GuildMenu* GuildHallTab::Menu() const {
  return hall_.links.menu;
}

GuildCache GuildHallTab::Cache() const {
  return hall_.links.cache ? hall_.links.cache() : GuildCache{};
}

bool GuildHallTab::IsLinked() const {
  return static_cast<bool>(hall_.links.cache);
}

engine::ui::Layout GuildHallTab::Shown() const {
  return hall_.Shown();
}

void GuildHallTab::ClearRows(engine::Node& parent) {
  for (engine::Node* child : parent.Children()) {
    // Out of the layout at once, not only when the frame's destruction takes it.
    child->SetActive(false);
    child->Destroy();
  }
}

// A guild model may be present with an empty id, and that counts as having no guild.
bool HasGuild(const GuildCache& cache) {
  return cache.guild && !cache.guild->GuildId.empty();
}

bool IsGuildMaster(const GuildCache& cache) {
  return cache.guild && cache.user && cache.user->BackendId == cache.guild->GuildMasterId;
}

}  // namespace lumenfort
