/*
 * Fills the guild hall's raid page from the cached guild and passes its button presses to the
 * menu. Bind comes first, as it stores the handles that the refreshes write through.
 * RefreshGuildRaid then rewrites the whole page from one Cache() result, starting with the time
 * left, which can also be refreshed alone. Rebuilding the log leaves logFocusPending_ set, and a
 * later FocusLog call uses that mark up to scroll the log.
 */
#include "screens/guild/guild_raid_tab.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/format.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "outgame/guild_battle_actions.h"
#include "screens/guild/guild_rows.h"
#include "screens/guild/guild_rules.h"
#include "screens/guild/ui_popup_guild.h"
#include "screens/home/summon/rig_preview.h"
#include "screens/modes/dungeon/dungeon_texts.h"

namespace lumenfort {

namespace {

constexpr std::string_view kRaidLogRowFile = "guild/raid_log_row.xml";
constexpr std::string_view kRaidQuest = "quest_007";
constexpr int kHourSeconds = 3600;
// Every raid boss stands on the giant's frame, as it does on the battle field; the kraken keeps a view of its
// own all the same.
constexpr std::string_view kBossRig = "giant";
constexpr std::array<std::string_view, 3> kChestPictures = {"ui/home/chest", "ui/home/chest",
                                                            "ui/home/chest"};
// An empty chest is the same chest, dimmed until a stage fills it.
constexpr std::array<std::string_view, 3> kEmptyChestPictures = kChestPictures;
constexpr engine::Color kEmptyChestTint{0x8C, 0x8C, 0x9C, 0xFF};

}  // namespace

void GuildRaidTab::Bind(const engine::ui::Layout& layout) {
  logRows_ = &layout.Find("Raid Log Rows");
  logTemplate_ = &layout.Find("Raid Log Row Template");
  // The template is the pattern AddRow works from, so it is hidden to keep it from standing in the
  // log as a hit.
  logTemplate_->SetActive(false);
  logScroll_ = &layout.Get<engine::ui::ScrollView>("Raid Log");
  bossHpSlider_ = &layout.Get<engine::ui::Slider>("Boss Hp Bar");
  rewardIcon_ = &layout.Get<engine::ui::Image>("Chest Icon");
  // Two previews are kept side by side because the bosses need different views; a refresh shows
  // one and hides the other.
  bossPreview_ = &layout.Find("Boss Preview").AddComponent<RigPreview>();
  bossPreviewBlob_ = &layout.Find("Boss Preview Blob").AddComponent<RigPreview>();
  // Both listeners hold this tab's address, so the tab has to live as long as the buttons can be
  // pressed.
  layout.Get<engine::ui::Button>("Reward Button").onClick.AddListener([this] {
    OnGuildRaidRewardButtonClicked();
  });
  layout.Get<engine::ui::Button>("Raid Play Button").onClick.AddListener([this] {
    OnGuildRaidPlayButtonClicked();
  });
}

// With no link or no guild in the cache it returns early and the page keeps what it showed before.
void GuildRaidTab::RefreshGuildRaid() {
  if (!IsLinked()) return;
  RefreshGuildRaidLeftTimteInformation();
  const GuildCache cache = Cache();
  if (!cache.guild) return;
  const GuildRaidModel& raid = cache.guild->GuildRaidData;
  const engine::ui::Layout layout = Shown();
  GuildMenu* menu = Menu();
  // A fallen boss counts as one step of the raid quest. The test for a current value of 0 stops
  // later refreshes from reporting it again once the cached quest shows progress.
  if (raid.BossHP == 0 && cache.dailyQuests && menu)
    for (const DailyQuestModel& quest : *cache.dailyQuests)
      if (quest.QuestId == kRaidQuest && !quest.QuestProgressInfo.IsComplete &&
          quest.QuestProgressInfo.CurrentValue == 0)
        menu->UpdateDailyQuestProgress(std::string(kRaidQuest), 1);

  // The chest's index goes unchecked into arrays of three pictures, so RaidChestOf has to keep it
  // between 0 and 2.
  const RaidChest chest = RaidChestOf(raid);
  rewardIcon_->picture = std::string(
      (chest.hasReward ? kChestPictures : kEmptyChestPictures)[static_cast<std::size_t>(chest.index)]);
  // The tint is written in both cases, since an earlier refresh may have left the chest dimmed.
  rewardIcon_->tint = chest.hasReward ? engine::kWhite : kEmptyChestTint;
  layout.Get<engine::ui::Button>("Reward Button").interactable = chest.hasReward;

  // The old rows go first; otherwise each refresh would add the whole log once more.
  ClearRows(*logRows_);
  // Seconds become whole hours, cut and not rounded: 7250 s / 3600 is 2.01, so 2. Without a menu
  // there is no clock and the hour is 0.
  const int nowHours = menu ? static_cast<int>(std::trunc(menu->Now() / kHourSeconds)) : 0;
  for (const GuildRaidLogModel& entry : raid.GuildRaidLogList)
    AddRow<ListItemGuildRaidLog>(*logRows_, *logTemplate_, kRaidLogRowFile)
        .UpdateEntity(nowHours, entry.TimeStamp, entry.Name, entry.Damage);
  // The scroll is not moved yet because the new rows have no sizes until the end of the frame.
  logFocusPending_ = true;
  layout.Find("Raid Log Empty").SetActive(raid.GuildRaidLogList.empty());

  layout.Get<engine::ui::Label>("Boss Name").text =
      Format("{0} {1} {2}", EntityText(raid.BossId), raid.BossTier, VantoricText("lv_after"));
  const int basePower = cache.config ? cache.config->GuildRaidBossTraitPower : 0;
  const int increment = cache.setting ? cache.setting->GuildRaidTraitIncrement : 0;
  // The trait's own text serves as the format, with the boss's power as its value. A missing
  // config or setting counts as 0 in that power.
  layout.Get<engine::ui::Label>("Boss Trait").text = Format(
      EntityText(BossTraitKey(raid.BossTraitIndex)), BossTraitPower(basePower, raid.BossTier, increment));
  // The cast keeps the fraction: 250 of 1000 gives 0.25, where whole numbers would give 0. A
  // maximum of 0 shows an empty bar instead of dividing by it.
  const float hp = raid.BossMaxHP > 0 ? static_cast<float>(raid.BossHP) / raid.BossMaxHP : 0.f;
  bossHpSlider_->SetNormalized(std::clamp(hp, 0.f, 1.f));
  layout.Get<engine::ui::Label>("Boss Hp").text = Format("({0}/{1})", raid.BossHP, raid.BossMaxHP);

  const bool full = UsesFullBossPreview(raid.BossId);
  RigPreview& used = full ? *bossPreview_ : *bossPreviewBlob_;
  // The view that this boss uses is shown as well as the other hidden, so that a new boss always shows.
  bossPreview_->GetNode().SetActive(full);
  bossPreviewBlob_->GetNode().SetActive(!full);
  // An index past the end of the clip list gives an empty clip name below. A negative one turns
  // into a huge unsigned number here and ends the same way.
  const auto index = static_cast<std::size_t>(BossAnimationIndex(raid.BossId));
  const bool fallen = raid.BossHP < 1;
  const std::vector<std::string>& clips =
      fallen ? hall_.bossDeadAnimationNameList : hall_.bossIdleAnimationNameList;
  used.Show(kBossRig, "Skins/" + raid.BossId, index < clips.size() ? clips[index] : "");

  engine::ui::Label& availability = layout.Get<engine::ui::Label>("Raid Availability");
  engine::ui::Button& play = layout.Get<engine::ui::Button>("Raid Play Button");
  // The fallen boss is tested first, so entries left over today cannot open the play button
  // against it.
  if (fallen) {
    availability.text = Format(UiText("arena_availability_info_now"), "-", "-");
    // The master is asked about a higher tier as long as the guild's data says the question has
    // not been put.
    if (IsGuildMaster(cache) && !cache.guild->DidAskUpgradeBossTier && menu) menu->ShowAskBossUpgrade();
    play.interactable = false;
  } else if (cache.guild->DailyLimitRaidLeft != 0) {
    availability.text = Format(UiText("arena_availability_info_now"), cache.guild->DailyLimitRaidLeft,
                               cache.guild->DailyLimitRaidMaxCount);
    play.interactable = true;
  } else {
    // The reset time is given in the player's zone; without a menu the offset is 0, which means
    // UTC.
    availability.text =
        Format(UiText("time_daily_reset"), DailyResetTime(menu ? menu->UtcOffsetSeconds() : 0));
    play.interactable = false;
  }
  if (menu) menu->ShowDialogue("guild_raid_01");
}

void GuildRaidTab::RefreshGuildRaidLeftTimteInformation() {
  // A set logRows_ shows that Bind has run, so a call that comes before it does nothing.
  if (hall_.currentTabId != GuildPopupView::kRaidTab || !IsLinked() || !logRows_) return;
  const GuildCache cache = Cache();
  if (!cache.guild) return;
  const GuildRaidModel& raid = cache.guild->GuildRaidData;
  const engine::ui::Layout layout = Shown();
  std::string& text = layout.Get<engine::ui::Label>("Raid Time Left").text;
  // A beaten boss is tested before the clock, so its time text is blank even when the time has run
  // out as well.
  if (raid.BossHP == 0) {
    text.clear();
  } else if (raid.BossRaidLeftTime <= 0) {
    text = UiText("desc_guild_raid_left_time_end");
    layout.Get<engine::ui::Button>("Raid Play Button").interactable = false;
  } else {
    // Two formats are nested: the inner one puts the number into its unit's text, the outer one
    // puts that into the sentence.
    const KeyedText left = RaidTimeLeft(raid.BossRaidLeftTime);
    text = Format(UiText("desc_guild_raid_left_time"), Format(UiText(left.key), left.value));
  }
}

void GuildRaidTab::FocusLog() {
  if (!logFocusPending_ || !logScroll_) return;
  // Clearing the mark lets the player scroll freely afterwards, until the next refresh sets it
  // again.
  logFocusPending_ = false;
  // The newest hit is at the foot of the log.
  logScroll_->StopMovement();
  logScroll_->SetNormalizedPosition({0, 0});
}

void GuildRaidTab::OnGuildRaidRewardButtonClicked() {
  if (Menu()) Menu()->RequestRaidReward();
}

void GuildRaidTab::OnGuildRaidPlayButtonClicked() {
  if (!Menu()) return;
  Menu()->LogEvent("Click,guildBoss");
  // The raid is told apart from a guild battle by isGuildRaid; the indexes are fixed. The empty
  // second argument means that nothing is called back here when the deploy screen closes.
  DeployTarget target{.dungeonIndex = 1, .floorIndex = 0, .isGuildRaid = true};
  target.additionalInfo = {.MinLevel = 0, .IsHard = false, .IsSpecial = false, .IsDefence = false};
  Menu()->ShowCharacterDeploy(target, {});
}

}  // namespace lumenfort
