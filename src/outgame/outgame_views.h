/*
 * Gathers the handles of the menu scene's screens, with two helpers that reach through them. A
 * caller picks a handle out of OutgameViews and passes it to Redraw with a lambda, which runs at
 * once on the live screen or not at all. The shop and reward actions open, refresh and close
 * screens this way without testing handles themselves. IsActive answers a separate question:
 * whether a popup is on show right now.
 */
#pragma once

#include "core/ui/ui_popup.h"
#include "core/ui/ui_popup_dialogue.h"
#include "core/ui/ui_popup_generic_info.h"
#include "core/ui/ui_popup_toast.h"
#include "core/ui/ui_view_fade.h"
#include "core/ui/ui_view_outgame_loading_initial.h"
#include "engine/scene/handle.h"
#include "outgame/views/arena_views.h"
#include "outgame/views/countdown_views.h"
#include "outgame/views/dungeon_views.h"
#include "outgame/views/growth_views.h"
#include "outgame/views/guild_views.h"
#include "outgame/views/home_view.h"
#include "outgame/views/login_views.h"
#include "outgame/views/mine_view.h"
#include "outgame/views/offer_views.h"
#include "outgame/views/reward_views.h"
#include "outgame/views/summon_views.h"
#include "outgame/views/team_views.h"
#include "outgame/views/tower_view.h"

namespace lumenfort {

// The screens of the menu scene that the controller opens and redraws, set by the scene assembly. A
// screen that is missing is skipped; one that was never opened still receives its redraws.
struct OutgameViews {
  engine::Handle<HomeView> home;
  engine::Handle<UIViewFade> fade;
  engine::Handle<UIViewOutgameLoadingInitial> loadingInitial;
  engine::Handle<UIPopupToast> toast;
  engine::Handle<UIPopupDialogue> dialogue;
  engine::Handle<UIPopupGenericInfo> genericInfo;

  // Screens held as plain UIPopup can only be driven through the base calls, such as Open, Refresh
  // and Close. One that is opened with values of its own needs its concrete type here, since
  // Redraw hands the call the type named in the handle.
  engine::Handle<UIPopup> consent;
  engine::Handle<UIPopup> opening;
  engine::Handle<ServerSelectionView> serverSelection;
  engine::Handle<SignInMethodView> relogin;
  engine::Handle<OptionView> option;
  engine::Handle<UIPopup> nickname;
  engine::Handle<UIPopup> coupon;
  engine::Handle<UIPopup> notice;

  engine::Handle<DeployView> deploy;
  engine::Handle<DeployArenaView> deployArena;
  engine::Handle<UIPopup> characterList;
  engine::Handle<LockCharacterInfoView> lockCharacterInfo;
  engine::Handle<CharacterInfoView> characterInfo;
  engine::Handle<ItemUpgradeInfoView> itemUpgradeInfo;
  engine::Handle<IngredientGuideView> ingredientGuide;

  engine::Handle<DungeonMapView> dungeonMap;
  engine::Handle<DungeonInfoView> dungeonInfo;
  engine::Handle<DungeonResultView> dungeonResult;
  engine::Handle<DungeonRewardResultView> dungeonRewardResult;
  engine::Handle<DungeonSkipResultView> dungeonSkipResult;
  engine::Handle<LevelUpRewardView> levelUpReward;
  engine::Handle<TowerView> tower;

  engine::Handle<ArenaView> arena;
  engine::Handle<UIPopup> selectArena;
  engine::Handle<ArenaDefenseResultView> arenaDefenseResult;
  engine::Handle<ArenaRewardView> arenaReward;
  engine::Handle<ChampionArenaView> championArena;
  engine::Handle<ChampionArenaLeaderboardView> championArenaLeaderboard;
  engine::Handle<ChampionArenaDefenceResultView> championArenaDefenceResult;
  engine::Handle<ChampionArenaRewardView> championArenaReward;
  engine::Handle<HallOfFameView> hallOfFame;
  engine::Handle<HallOfFameView> hallOfFame2;
  engine::Handle<ShopView> shop;
  engine::Handle<OfferView> promotion;
  engine::Handle<OfferView> pickupPromotion;
  engine::Handle<OfferView> specialOffer;
  engine::Handle<ReceivedItemView> receivedItem;
  engine::Handle<UIPopup> inbox;
  engine::Handle<UIPopup> dailyReward;
  engine::Handle<UIPopup> dailyQuest;
  engine::Handle<UIPopup> growthSupport;
  engine::Handle<UIPopup> supplyBox;
  engine::Handle<UIPopup> adventureGroup;
  engine::Handle<UIPopup> temple;
  engine::Handle<PrayConfirmView> prayConfirm;
  engine::Handle<UIPopup> normalGacha;
  engine::Handle<UIPopup> specialGacha;
  engine::Handle<UIPopup> summonLevelInfo;
  engine::Handle<GachaResultView> gachaResult;
  engine::Handle<GuildView> guild;
  GuildViews guildPopups;
  engine::Handle<MineView> mine;
  engine::Handle<MineDetailView> mineDetail;
};

// Runs `call` on the screen when it exists.
template <typename View, typename Call>
void Redraw(const engine::Handle<View>& view, Call call) {
  // The handle is asked on every call, because it can outlive its screen. The call runs before
  // Redraw returns, so a lambda may capture locals by reference. Nothing is reported back for a
  // missing screen, so steps that must happen anyway belong outside the lambda.
  if (View* target = view.Get()) call(*target);
}

// Whether the popup exists and is shown.
template <typename View>
bool IsActive(const engine::Handle<View>& view) {
  // The handle is tested first because the other two tests go through it. Both of those count: an
  // open popup under an inactive node gives false, and so does a closed popup on an active one.
  return view && view->GetNode().ActiveInHierarchy() && view->IsOpen();
}

}  // namespace lumenfort
