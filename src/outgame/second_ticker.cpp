/*
 * Lowers the cached countdowns by the real seconds that have passed and redraws the screens that
 * show them. LogicOnEverySecondCoroutine starts Run, which measures the whole seconds gone by and
 * hands them to Tick. Tick changes the numbers inside the gateway's cache and calls each view only
 * after its own number has moved.
 */
#include "outgame/second_ticker.h"

#include <cmath>

#include "engine/device/preferences.h"
#include "engine/scene/world.h"
#include "net/gateway/server_network_manager.h"
#include "outgame/outgame_controller.h"

namespace lumenfort {

namespace {

constexpr std::string_view kRefundOfferFinishTime = "refund_offer_finish_time";

// Counts down towards 0 and stops there.
template <typename T>
void CountDown(T& left, int elapsed) {
  // The step may overshoot: 2 left and 5 elapsed gives -3, which the next line lifts to 0.
  if (left > 0) left -= elapsed;
  if (left < 0) left = 0;
}

}  // namespace

void SecondTicker::LogicOnEverySecondCoroutine() {
  root_.StartRoutine(Run());
}

int SecondTicker::CurrentSecond() const {
  return static_cast<int>(std::trunc(root_.GetWorld().Time().realTime));
}

engine::Routine SecondTicker::Run() {
  const engine::FrameTime& time = root_.GetWorld().Time();
  int noted = CurrentSecond();
  for (;;) {
    const int now = CurrentSecond();
    // A late wake-up is made good in one call: noted 12 and now 15 gives Tick(3). An early one
    // counts nothing and sleeps again.
    if (now > noted) Tick(now - noted);
    // Moves on even when Tick found no user, so that waiting time is not taken off later.
    noted = now;
    // Sleeps until the next whole second rather than looking every frame, so that a still screen sleeps
    // as long as well.
    co_await engine::RealSeconds(static_cast<float>(noted + 1 - time.realTime));
  }
}

void SecondTicker::Tick(int elapsed) {
  ServerNetworkManager* gateway = ServerNetworkManager::Instance();
  if (!gateway || !gateway->user) return;
  OutgameViews& views = root_.views;

  CountDown(gateway->arena.CooldownLeft, elapsed);
  Redraw(views.arena, [](ArenaView& arena) { arena.RefreshArenaCooldownInformation(); });

  CatalogModel& catalog = *gateway->catalog;
  for (double* refresh : {&catalog.ArenaTokenShopNextRefreshTime, &catalog.GachaTokenShopNextRefreshTime,
                          &catalog.GuildTokenShopNextRefreshTime})
    CountDown(*refresh, elapsed);
  Redraw(views.shop, [](ShopView& shop) { shop.RefreshTokenCooldownInformation(); });

  UserModel& user = *gateway->user;
  if (user.IsRefundOfferOn) {
    CountDown(user.RefundOfferLeftTime, elapsed);
    // CountDown stops at exactly 0, so this equality catches the end. With the flag cleared, later
    // ticks skip the whole block.
    if (user.RefundOfferLeftTime == 0) {
      user.IsRefundOfferOn = false;
      if (engine::Preferences* preferences = root_.Services().preferences)
        preferences->Delete(kRefundOfferFinishTime);
    }
    Redraw(views.home, [](HomeView& home) { home.RefreshRefundOffer(); });
  }

  if (gateway->guild) {
    CountDown(gateway->guild->GuildRaidData.BossRaidLeftTime, elapsed);
    Redraw(views.guild, [](GuildView& guild) { guild.RefreshGuildRaidLeftTimteInformation(); });
  }

  CountDown(gateway->MineCooldownLeft, elapsed);
  Redraw(views.mineDetail, [](MineDetailView& mine) { mine.RefreshMineCooldownInformation(); });

  Redraw(views.home, [](HomeView& home) { home.RefreshSupplyBox(); });
}

}  // namespace lumenfort
