/*
 * Runs the frame of the guild hall: it binds the tabs, switches between their panels and loads
 * what a tab needs. OpenWithValues shows a tab at once from the cached data, while a click on a
 * tab sends a request first and switches from its success callback. ShowTab sets the look of the
 * buttons and the visible panel, and the tab objects then draw their own content. Bind must run
 * before the other methods, since they use the root, buttons and panels it stores.
 */
#include "screens/guild/ui_popup_guild.h"

#include <cmath>

#include "base/format.h"
#include "base/log.h"
#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "screens/guild/guild_rules.h"
#include "screens/home/button_labels.h"
#include "screens/modes/dungeon/dungeon_texts.h"

namespace lumenfort {

namespace {

constexpr std::string_view kFile = "guild/guild.xml";
constexpr std::string_view kTabPicture = "ui/tab";
constexpr std::string_view kTabSelectedPicture = "ui/tab_selected";
constexpr engine::Color kTabText{255, 255, 255, 255};
constexpr engine::Color kTabSelectedText{58, 44, 34, 255};
// The label of a tab that cannot be opened yet, dimmed with its greyed frame.
constexpr engine::Color kTabLockedText{150, 152, 168, 255};
// Must equal the number of values that the battle info text is formatted with, values[0] to
// values[11].
constexpr std::size_t kBattleRewardValues = 12;

}  // namespace

// Builds a new Layout around the bound root on each call, so lookups see the tree as it is now.
// Needs root_ from Bind.
engine::ui::Layout UIPopupGuild::Shown() const {
  return engine::ui::Layout(std::string(kFile), *root_);
}

void UIPopupGuild::Bind(const engine::ui::Layout& layout) {
  root_ = &layout.Root();
  HideEmptyButtonLabels(layout.Root());
  // The loop number is the tab id: it picks the button and panel by name and indexes both arrays,
  // so the names in the layout must follow the ids 0 to 3.
  for (int tab = 0; tab < 4; ++tab) {
    tabButtons_[tab] = &layout.Get<engine::ui::Button>(Format("Tabs/Tab {0}", tab));
    // tab is captured by value, because the loop variable is gone by the time of a click.
    tabButtons_[tab]->onClick.AddListener([this, tab] { OnTabButtonClicked(tab); });
    tabContents_[tab] = &layout.Find(Format("Tab Panel {0}", tab));
  }
  // Kept apart from the other labels because SetTabLabel changes its text with the player's
  // membership.
  guildTabText_ = &layout.Get<engine::ui::Label>("Tabs/Tab 1/Label");
  ranking_.Bind(layout);
  myGuild_.Bind(layout);
  battle_.Bind(layout);
  raid_.Bind(layout);
  const auto click = [&](std::string_view name, auto action) {
    layout.Get<engine::ui::Button>(name).onClick.AddListener(std::move(action));
  };
  click("Close Button", [this] { Close(); });
  // Both info buttons share one handler, which picks its text by currentTabId.
  click("Battle Info Button", [this] { OnGuildInfoButtonClicked(); });
  click("Raid Info Button", [this] { OnGuildInfoButtonClicked(); });
}

// Leaves UIPopup::Open uncalled, so this logs a warning and shows nothing.
void UIPopupGuild::Open() {
  Log::Warning("UIPopupGuild shouldn't be open without parameters");
}

// tabId has to be 0 to 3. ShowTab hides all the panels for an id outside that range, and the
// switch treats any id it does not name as the raid.
void UIPopupGuild::OpenWithValues(int tabId) {
  UIPopup::Open();
  battle_.Link();
  // Without a cache function an empty GuildCache stands in, so the code below needs no further
  // test.
  const GuildCache cache = links.cache ? links.cache() : GuildCache{};
  SetTabLabel(cache);
  currentTabId = tabId;
  ShowTab(tabId);
  switch (tabId) {
    case kBattleTab: RefreshGuildBattle(); break;
    case kMyGuildTab: HasGuild(cache) ? RefreshMyGuildInfo() : RefreshRecommendGuild(); break;
    case kRankingTab: RefreshGuildRanking(); break;
    default: RefreshGuildRaid(); break;
  }
}

bool UIPopupGuild::Close() {
  // The base may decline to close; the home view is then left alone.
  if (!UIPopup::Close()) return false;
  if (links.menu) {
    links.menu->ShowMainMenu();
    links.menu->RefreshHome();
  }
  return true;
}

// Paints the labels as if all the tabs were open, so ApplyTabButtonRule has to run after it for
// locked tabs to be dimmed.
void UIPopupGuild::ShowTab(int tabId) {
  for (int tab = 0; tab < 4; ++tab) {
    const bool chosen = tab == tabId;
    tabContents_[tab]->SetActive(chosen);
    engine::ui::Button& button = *tabButtons_[tab];
    const std::string picture(chosen ? kTabSelectedPicture : kTabPicture);
    // The picture goes into the button and into the Image on its node, so that the two agree.
    button.normalPicture = picture;
    if (auto* image = button.GetNode().GetComponent<engine::ui::Image>()) image->picture = picture;
    if (engine::Node* label = button.GetNode().Find("Label"))
      if (auto* text = label->GetComponent<engine::ui::Label>())
        text->tint = chosen ? kTabSelectedText : kTabText;
  }
}

void UIPopupGuild::SetTabLabel(const GuildCache& cache) {
  guildTabText_->text = UiText(HasGuild(cache) ? "guild_my_guild" : "guild_search_guild");
}

void UIPopupGuild::ApplyTabButtonRule(const GuildCache& cache) {
  // The battle and the raid need a guild: without one their tabs stand greyed, with a dimmed label.
  for (const int tab : {kBattleTab, kRaidTab}) {
    engine::ui::Button& button = *tabButtons_[tab];
    button.interactable = HasGuild(cache);
    // Relies on ShowTab having set the panels. Being locked wins over being chosen: without a
    // guild a shown battle tab still gets the locked colour.
    const bool chosen = tabContents_[tab]->IsActiveSelf();
    if (engine::Node* label = button.GetNode().Find("Label"))
      if (auto* text = label->GetComponent<engine::ui::Label>())
        text->tint = !button.interactable ? kTabLockedText : chosen ? kTabSelectedText : kTabText;
  }
}

// Nothing on screen changes here; the switch happens in the callback given to the menu. If that
// callback never runs, the old tab and currentTabId stay as they were.
void UIPopupGuild::OnTabButtonClicked(int tabId) {
  if (!links.menu || !links.cache) return;
  GuildMenu& menu = *links.menu;
  const GuildCache cache = links.cache();
  // An answer can arrive after the hall is gone. The callbacks hold this handle instead of the
  // bare pointer and do nothing when Get returns null.
  const auto handle = engine::Handle<UIPopupGuild>(this);
  // Makes the success callback for a request: it records the tab, shows its panel and then runs
  // redraw. Everything is captured by value, since the callback outlives this method.
  const auto switchTo = [handle, tabId](auto redraw) {
    return [handle, tabId, redraw] {
      UIPopupGuild* guild = handle.Get();
      if (!guild) return;
      guild->currentTabId = tabId;
      guild->ShowTab(tabId);
      redraw(*guild);
    };
  };
  switch (tabId) {
    case kRankingTab:
      menu.GetGuildRankingList(switchTo([](UIPopupGuild& guild) { guild.RefreshGuildRanking(); }));
      break;
    case kMyGuildTab: {
      if (HasGuild(cache)) {
        menu.GetGuildData(switchTo([](UIPopupGuild& guild) { guild.RefreshMyGuildInfo(); }));
        // Independent of the request above: it updates the messages but does not switch tabs, so
        // neither waits for the other.
        menu.RefreshGuildMessage([handle] {
          if (UIPopupGuild* guild = handle.Get()) guild->myGuild_.OnGuildMessagesRefreshed();
        });
        break;
      }
      const double elapsed = menu.Now();
      // Without settings there is no waiting time, and without guild data the leave time counts as
      // 0.
      const int coolTime = cache.setting ? cache.setting->GuildReJoinCoolTime : 0;
      const int lastLeave = cache.guild ? cache.guild->LastLeaveGuildTimeStamp : 0;
      // Leave time 1000, waiting time 600 and a clock at 1500.5 give 99.5, cut to 99, so the
      // player still has to wait. At 1599.5 the remaining 0.5 is cut to 0 and the request goes
      // out.
      const int remaining = static_cast<int>(std::trunc(lastLeave + coolTime - elapsed));
      if (remaining > 0) {
        menu.ShowToast(Format(UiText("message_info_left_time_rejoin_guild"), RejoinWaitText(remaining)),
                       true);
        break;
      }
      menu.GetGuildRecommendation(switchTo([](UIPopupGuild& guild) { guild.RefreshRecommendGuild(); }));
      break;
    }
    case kBattleTab:
      // With opponents already cached, the arena is refreshed and the callback just switches the
      // tab, its redraw being empty. With none, the arena is set up first and the callback draws
      // the battle.
      if (cache.guild && !cache.guild->ArenaOpponentList.empty())
        menu.RefreshGuildArena(switchTo([](UIPopupGuild&) {}));
      else
        menu.InitForGuildArena(switchTo([](UIPopupGuild& guild) { guild.RefreshGuildBattle(); }));
      break;
    case kRaidTab:
      // The raid needs a guild; without one the click sends nothing.
      if (HasGuild(cache))
        menu.GetGuildRaidData(switchTo([](UIPopupGuild& guild) { guild.RefreshGuildRaid(); }));
      break;
    default: break;
  }
}

void UIPopupGuild::OnGuildInfoButtonClicked() {
  if (!links.menu || !links.cache) return;
  const GuildCache cache = links.cache();
  if (currentTabId == kRaidTab) {
    if (!cache.guild) return;
    const GuildRaidModel& raid = cache.guild->GuildRaidData;
    // The text gets a tenth, a fifth and the whole of the boss reward, gold before token each
    // time: 1000 gold is shown as 100, 200 and 1000.
    links.menu->ShowGenericInfo(Format(UiText("message_guild_arena_info_2"), raid.BossRewardGold / 10,
                                       raid.BossRewardToken / 10, raid.BossRewardGold / 5,
                                       raid.BossRewardToken / 5, raid.BossRewardGold, raid.BossRewardToken));
    return;
  }
  std::vector<int> values = cache.config ? cache.config->GuildBattleRewardInfo : std::vector<int>{};
  // Guarantees that the indexes up to 11 exist. A list of 10 values gets two zeros at its end, a
  // missing config gives twelve zeros, and a longer list is cut.
  values.resize(kBattleRewardValues);
  links.menu->ShowGenericInfo(Format(UiText("message_guild_arena_info"), values[0], values[1], values[2],
                                     values[3], values[4], values[5], values[6], values[7], values[8],
                                     values[9], values[10], values[11]));
}

std::string UIPopupGuild::Text(std::string_view name) const {
  return Shown().Get<engine::ui::Label>(name).text;
}
// Asks about the whole chain of parents, so a node inside the panel of a hidden tab counts as not
// shown.
bool UIPopupGuild::IsShown(std::string_view name) const {
  return Shown().Find(name).ActiveInHierarchy();
}
bool UIPopupGuild::IsInteractable(std::string_view name) const {
  return Shown().Get<engine::ui::Button>(name).interactable;
}

}  // namespace lumenfort
