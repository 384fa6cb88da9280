/*
 * Builds the rows of the guild lists: Bind looks up a row's controls and wires its buttons, and
 * UpdateEntity writes the data into them, so Bind has to come first. Rows with buttons keep the id
 * or index that a press needs and pass it to links.menu, doing nothing when there is no menu. The
 * member and opponent rows also read links.cache while they are filled, so their links must be set
 * before UpdateEntity.
 */
#include "screens/guild/guild_rows.h"

#include "base/format.h"
#include "core/ui/popup_layout.h"
#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "screens/characters/cells/list_item_slot.h"
#include "screens/guild/guild_rules.h"
#include "screens/modes/dungeon/dungeon_texts.h"

namespace lumenfort {

namespace {

constexpr std::string_view kSlotFile = "characters/slot_cell.xml";
// Used for the text of the member count; nothing here enforces it.
constexpr int kMemberLimit = 15;
// A guild name equal to this marker is replaced by the translated text for having no guild; the
// match is exact.
constexpr std::string_view kNoGuild = "NO GUILD";
// The plates of the first three places.
constexpr std::array<std::string_view, 4> kRankingPlates = {"", "ui/rank_frame_gold", "ui/rank_frame_violet",
                                                            "ui/rank_frame_blue"};
// Index 0 is the master and 1 a plain member, the same order as in kRoleColours, since one role
// number picks from both.
constexpr std::array<std::string_view, 2> kRolePictures = {"ui/home/seal", "ui/home/shield"};
constexpr std::array<engine::Color, 2> kRoleColours = {engine::Color{255, 214, 107, 255},
                                                       engine::Color{180, 186, 224, 255}};
// The order must follow the colour values of MemberActivity, which are cast straight to an index
// here.
constexpr std::array<engine::Color, 4> kActivityColours = {
    engine::Color{180, 186, 224, 255}, engine::Color{99, 214, 143, 255}, engine::Color{255, 214, 107, 255},
    engine::Color{238, 85, 102, 255}};

engine::Handle<engine::ui::Label> LabelOf(const engine::ui::Layout& layout, std::string_view name) {
  return &layout.Get<engine::ui::Label>(name);
}

void OnClick(const engine::ui::Layout& layout, std::string_view name, std::function<void()> action) {
  layout.Get<engine::ui::Button>(name).onClick.AddListener(std::move(action));
}

std::string Shown(const KeyedText& text) {
  return Format(UiText(text.key), text.value);
}

}  // namespace

// ---- ranking

void ListItemGuildRanking::Bind(const engine::ui::Layout& layout) {
  statValueText_ = LabelOf(layout, "Score");
  rankText_ = LabelOf(layout, "Rank");
  guildNameText_ = LabelOf(layout, "Guild Name");
  guildMasterNameText_ = LabelOf(layout, "Master Name");
  background_ = &layout.Get<engine::ui::Image>("Plate");
  // The layout's own plate is remembered before a refill can change it, as places below the third
  // go back to it.
  templatePicture_ = background_->picture;
}

void ListItemGuildRanking::UpdateEntity(int position, int statValue, const std::string& guildName,
                                        const std::string& guildMasterName) {
  // Place 0 stands for no entry: the texts are emptied and the plate switched off, but the row
  // keeps its node.
  if (position == 0) {
    for (auto* label :
         {statValueText_.Get(), rankText_.Get(), guildNameText_.Get(), guildMasterNameText_.Get()})
      label->text.clear();
    background_->SetEnabled(false);
    return;
  }
  // An earlier fill with place 0 may have switched the plate off.
  background_->SetEnabled(true);
  statValueText_->text = std::to_string(statValue);
  rankText_->text = "#" + std::to_string(position);
  guildNameText_->text = guildName;
  guildMasterNameText_->text = guildMasterName;
  // The place is the index itself: 1 takes the gold plate and 3 the blue one, while 4 is past the
  // end and takes the layout's plate. The empty name at index 0 is not reached, since place 0 has
  // returned above.
  background_->picture = position < static_cast<int>(kRankingPlates.size())
                             ? std::string(kRankingPlates[static_cast<std::size_t>(position)])
                             : templatePicture_;
}

// ---- recommended guild

void ListItemRecommendGuild::Bind(const engine::ui::Layout& layout) {
  guildNameText_ = LabelOf(layout, "Guild Name");
  guildRankText_ = LabelOf(layout, "Rank");
  guildMemberCountText_ = LabelOf(layout, "Members");
  privateInfoText_ = LabelOf(layout, "Privacy");
  // The join button is looked up twice: here as a node to show or hide, below as a button to
  // listen to.
  joinButton_ = &layout.Find("Join Button");
  appliedButton_ = &layout.Find("Applied Mark");
  OnClick(layout, "Join Button", [this] { OnJoinButtonClicked(); });
  OnClick(layout, "Info Button", [this] { OnInfoButtonClicked(); });
}

void ListItemRecommendGuild::UpdateEntity(const std::string& id, const std::string& guildName, int guildRank,
                                          int guildScore, int memberCount, const std::string& notice,
                                          bool isPrivateGuild, bool isAvailable) {
  // These three are kept because the info and join buttons need them long after this call has
  // ended.
  guildId = id;
  guildNotice = notice;
  isPrivate = isPrivateGuild;
  guildNameText_->text = guildName;
  guildRankText_->text = RankText("# {0}", guildRank, guildScore);
  // Twelve members read as "12 / 15".
  guildMemberCountText_->text = std::to_string(memberCount) + " / " + std::to_string(kMemberLimit);
  privateInfoText_->text = UiText(isPrivate ? "guild_private" : "guild_public");
  // The join button and the applied mark exclude each other, so the row shows exactly one of them.
  joinButton_->SetActive(isAvailable);
  appliedButton_->SetActive(!isAvailable);
}

void ListItemRecommendGuild::OnInfoButtonClicked() {
  if (links.menu) links.menu->ShowGenericInfo(guildNotice);
}

void ListItemRecommendGuild::OnJoinButtonClicked() {
  // The privacy flag goes along with the id, so the menu can tell joining from applying without
  // looking the guild up.
  if (links.menu) links.menu->JoinGuild(guildId, isPrivate);
}

// ---- member

void ListItemGuildMember::Bind(const engine::ui::Layout& layout) {
  levelText_ = LabelOf(layout, "Level");
  nameText_ = LabelOf(layout, "Name");
  scoreText_ = LabelOf(layout, "Score");
  arenaCountText_ = LabelOf(layout, "Arena Count");
  raidScoreText_ = LabelOf(layout, "Raid Score");
  raidCountText_ = LabelOf(layout, "Raid Count");
  lastLoginInfoText_ = LabelOf(layout, "Last Active");
  memberRoleText_ = LabelOf(layout, "Role");
  roleIcon_ = &layout.Get<engine::ui::Image>("Role Icon");
  buttonBackground_ = &layout.Find("Master Buttons");
  likeButton_ = &layout.Find("Like Button");
  cogButton_ = &layout.Find("Cog Button");
  // The kick and hand-over buttons lie under the master's panel, so they can be seen only while
  // that panel is active too.
  kickButton_ = &layout.Find("Master Buttons/Kick Button");
  transferButton_ = &layout.Find("Master Buttons/Transfer Button");
  OnClick(layout, "Like Button", [this] { OnSendLikeButtonClicked(); });
  OnClick(layout, "Cog Button", [this] { OnCogButtonClicked(); });
  OnClick(layout, "Master Buttons/Kick Button", [this] { OnKickButtonClicked(); });
  OnClick(layout, "Master Buttons/Transfer Button", [this] { OnTransferButtonClicked(); });
}

// Fills the row from the arguments and takes the daily limits and the player's own identity from
// the cache.
void ListItemGuildMember::UpdateEntity(int memberLv, const std::string& memberName, const std::string& id,
                                       int score, int raidScore, int arenaCount, int raidCount,
                                       int lastTimeStamp, bool isMaster) {
  memberId = id;
  isGuildMaster = isMaster;
  // Without a cache function the row works on an empty cache: the limits read 0, and the cog and
  // like buttons stay hidden.
  const GuildCache cache = links.cache ? links.cache() : GuildCache{};
  const GuildModel* guild = cache.guild;
  levelText_->text = Format("Lv {0}", memberLv);
  // The tail is cut for display only; the buttons act on memberId, so two members shown under one
  // name are not mixed up.
  nameText_->text = WithoutTail(memberName);
  scoreText_->text = std::to_string(score);
  arenaCountText_->text = Format("({0}/{1})", arenaCount, guild ? guild->DailyLimitMaxCount : 0);
  raidScoreText_->text = std::to_string(raidScore);
  raidCountText_->text = Format("({0}/{1})", raidCount, guild ? guild->DailyLimitRaidMaxCount : 0);
  TimeConverter(lastTimeStamp);
  const std::size_t role = isMaster ? 0 : 1;
  memberRoleText_->text = UiText(isMaster ? "guild_master" : "guild_member");
  memberRoleText_->tint = kRoleColours[role];
  roleIcon_->picture = std::string(kRolePictures[role]);
  // This asks about the player looking at the list, while isMaster is about the member in this
  // row.
  const bool playerIsMaster = guild && cache.user && cache.user->BackendId == guild->GuildMasterId;
  // The cog stands on the other members' rows when the player is master; the master's own row has
  // none.
  cogButton_->SetActive(!isMaster && playerIsMaster);
  const bool isOwn = cache.user && cache.user->BackendId == memberId;
  // A like needs one left for today and a member other than the player.
  likeButton_->SetActive(guild && guild->DailyLimitLikeLeft > 0 && !isOwn);
  // A refilled row starts closed, so buttons opened for one member do not stay open for the next.
  buttonBackground_->SetActive(false);
  kickButton_->SetActive(false);
  transferButton_->SetActive(false);
}

// Words the member's last activity and picks its colour, using the player's own stamp from the
// member list as the reference.
void ListItemGuildMember::TimeConverter(int lastTimeStamp) {
  const GuildCache cache = links.cache ? links.cache() : GuildCache{};
  // Stays null when the player is not in the list, and MemberActivityOf has to cope with that.
  // Otherwise it points into the cached list and is used up within this call.
  const int* ownStamp = nullptr;
  if (cache.guild && cache.user)
    for (const GuildMemberModel& member : cache.guild->GuildMemberData.GuildMemberList)
      if (member.Id == cache.user->BackendId) ownStamp = &member.LastTimeStamp;
  const MemberActivity activity = MemberActivityOf(ownStamp, lastTimeStamp);
  lastLoginInfoText_->text = Shown(activity.text);
  lastLoginInfoText_->tint = kActivityColours[static_cast<std::size_t>(activity.colour)];
}

void ListItemGuildMember::OnSendLikeButtonClicked() {
  if (links.menu) links.menu->SendLikeGuildMember(memberId, nameText_->text);
}

void ListItemGuildMember::OnCogButtonClicked() {
  // The buttons open only when both are closed; if either is open, the press closes the panel and
  // both of them.
  const bool show = !kickButton_->IsActiveSelf() && !transferButton_->IsActiveSelf();
  buttonBackground_->SetActive(show);
  kickButton_->SetActive(show);
  transferButton_->SetActive(show);
}

void ListItemGuildMember::OnKickButtonClicked() {
  if (!links.menu) return;
  // The answer comes later, when the list may have been rebuilt. The callback therefore copies the
  // menu link and the id instead of holding this row, and still names the member who was asked
  // about.
  links.menu->AskYesNo(Format(UiText("message_guild_kick"), nameText_->text),
                       [menu = links.menu, id = memberId] { menu->KickGuildMember(id); });
}

void ListItemGuildMember::OnTransferButtonClicked() {
  if (!links.menu) return;
  // As with the kick, the callback holds copies, so a refill while the question is open cannot
  // hand the guild to someone else.
  links.menu->AskYesNo(Format(UiText("message_guild_give_master"), nameText_->text),
                       [menu = links.menu, id = memberId] { menu->GuildMasterTransfer(id); });
}

std::string ListItemGuildMember::ShownName() const {
  return nameText_->text;
}
bool ListItemGuildMember::IsLikeShown() const {
  return likeButton_->IsActiveSelf();
}
bool ListItemGuildMember::AreMasterButtonsShown() const {
  // The kick button can speak for the hand-over button, since the two are switched together.
  return kickButton_->IsActiveSelf();
}

// ---- raid log, applicant, donator

void ListItemGuildRaidLog::Bind(const engine::ui::Layout& layout) {
  timeText_ = LabelOf(layout, "Time");
  nameText_ = LabelOf(layout, "Name");
  damageText_ = LabelOf(layout, "Damage");
}

void ListItemGuildRaidLog::UpdateEntity(int nowHours, int timeStamp, const std::string& memberName,
                                        int damage) {
  // The age is worked out once, at the fill, so it does not move on until the log is built again.
  timeText_->text = Shown(RaidLogAge(nowHours, timeStamp));
  nameText_->text = WithoutTail(memberName);
  damageText_->text = std::to_string(damage);
}

void ListItemGuildApplicant::Bind(const engine::ui::Layout& layout) {
  levelText_ = LabelOf(layout, "Level");
  nameText_ = LabelOf(layout, "Name");
  OnClick(layout, "Accept Button", [this] {
    // The id is read at the press, not when the listener is added, so a refilled row answers for
    // the applicant it now shows.
    if (links.menu) links.menu->AccpectGuildApplicant(applicantId);
  });
  OnClick(layout, "Refuse Button", [this] {
    if (links.menu) links.menu->RefuseGuildApplicant(applicantId);
  });
}

void ListItemGuildApplicant::UpdateEntity(const std::string& id, int memberLevel,
                                          const std::string& memberName) {
  // Both answers are sent with this id; the name below is only for reading.
  applicantId = id;
  levelText_->text = Format("Lv {0}", memberLevel);
  nameText_->text = WithoutTail(memberName);
}

void ListItemGuildDonator::Bind(const engine::ui::Layout& layout) {
  levelText_ = LabelOf(layout, "Level");
  nameText_ = LabelOf(layout, "Name");
  doanteAmountText_ = LabelOf(layout, "Amount");
}

void ListItemGuildDonator::UpdateEntity(int memberLevel, const std::string& memberName, int doanteAmount) {
  levelText_->text = Format("Lv {0}", memberLevel);
  nameText_->text = WithoutTail(memberName);
  doanteAmountText_->text = std::to_string(doanteAmount);
}

// ---- guild battle opponent

void ListItemGuildArenaOpponent::Bind(const engine::ui::Layout& layout) {
  guildRankText_ = LabelOf(layout, "Guild Rank");
  guildScoreText_ = LabelOf(layout, "Guild Score");
  guildNameText_ = LabelOf(layout, "Guild Name");
  nameText_ = LabelOf(layout, "Name");
  powerText_ = LabelOf(layout, "Power");
  nonExistenceCover_ = &layout.Find("Cover");
  // The team's slots are bound as cells from a layout file of their own into the four handles of
  // arenaTeamList_.
  BindCells<ListItemSlot>(layout, "Team/Slot ", kSlotFile, arenaTeamList_);
  OnClick(layout, "Challenge Button", [this] { OnChallengebuttonClicked(); });
}

void ListItemGuildArenaOpponent::UpdateEntity(bool isAvail, int position, int guildScore,
                                              const std::string& guildName, const std::string& name,
                                              const Characters* team, int adventureGroupBuff, int guildBuff,
                                              const TempleListModel* templeData) {
  // A place without an opponent is only covered. The texts of an earlier fill stay underneath, so
  // code that reads the row should ask IsCovered first.
  if (!isAvail) {
    nonExistenceCover_->SetActive(true);
    return;
  }
  guildRankText_->text = RankText("#{0}", position, guildScore);
  guildScoreText_->text = std::to_string(guildScore);
  guildNameText_->text = guildName == kNoGuild ? VantoricText("no_guild") : guildName;
  nameText_->text = name;
  int power = 0;
  // An opponent without a stored team is covered as well, though its guild's texts are already
  // filled and its power is written as 0.
  if (!team) {
    nonExistenceCover_->SetActive(true);
  } else {
    nonExistenceCover_->SetActive(false);
    const GuildCache cache = links.cache ? links.cache() : GuildCache{};
    // The loop runs over the four slots and not over the team: a team of two leaves the last two
    // slots empty, and a fifth hero would be neither drawn nor counted.
    for (std::size_t i = 0; i < arenaTeamList_.size(); ++i) {
      ListItemSlot& slot = *arenaTeamList_[i];
      // Each slot gets its inventory and balance before its UpdateEntity call, so they are in
      // place when it is filled.
      slot.links.inventory = cache.inventory;
      slot.links.balance = cache.balance;
      const CharacterInstanceModel* hero = i < team->size() ? (*team)[i].get() : nullptr;
      // A gap inside the team is treated like a short team: the slot is drawn empty and adds no
      // power.
      if (!hero) {
        slot.UpdateEntity("", 0, 0, 0, true, SlotType::NONE);
        continue;
      }
      // Power needs the balance tables. Without them the heroes are still drawn but the sum stays
      // 0; with them, heroes of 1200 and 900 give 2100.
      if (cache.balance)
        power += hero->GetCurrentPowerWithBuffs(adventureGroupBuff, guildBuff, templeData,
                                                cache.templeBuffValues, *cache.balance);
      slot.UpdateEntity(hero->CharacterId, hero->GrowthInfo.Level, hero->GrowthInfo.Rank,
                        hero->GrowthInfo.Star, false, SlotType::NONE);
    }
  }
  powerText_->text = std::to_string(power);
}

void ListItemGuildArenaOpponent::OnChallengebuttonClicked() {
  if (!links.menu) return;
  links.menu->LogEvent("Click,guildBattle");
  // The opponent's index travels as the floor index, so the row with opponentIndex 2 asks for
  // floor 2; isGuildArena marks the target as a guild battle.
  DeployTarget target{.dungeonIndex = 1, .floorIndex = opponentIndex, .isGuildArena = true};
  target.additionalInfo = {.MinLevel = 0, .IsHard = false, .IsSpecial = false, .IsDefence = false};
  // Whoever fills the list may set onDeployClosed; it is passed on as it is, even when empty.
  links.menu->ShowCharacterDeploy(target, onDeployClosed);
}

bool ListItemGuildArenaOpponent::IsCovered() const {
  // True for a place without an opponent and for an opponent without a team, as the two share one
  // cover.
  return nonExistenceCover_->IsActiveSelf();
}

}  // namespace lumenfort
