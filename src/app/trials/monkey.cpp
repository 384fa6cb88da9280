/*
 * Plays the game with random input and checks that the home screen can still be reached. Act picks
 * one weighted action, which sends its input through Step, and Step also counts down the frames
 * for which network answers are held back. At intervals Play calls FindHome, which first lets held
 * answers go and then taps its way out. One seeded random source makes all the choices, so a run
 * can only repeat with the same seed and the same behaviour of the game.
 */
#include "app/trials/monkey.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "app/drive/driver.h"
#include "app/drive/screen_reader.h"
#include "engine/scene/node.h"
#include "engine/ui/interface.h"
#include "engine/ui/pointer_target.h"
#include "net/transport_faults.h"

namespace lumenfort::trials {

namespace {

constexpr float kFrame = drive::Driver::kFrameSeconds;
// How many ways out the search for the home screen tries before it gives up.
constexpr int kMostWaysOut = 150;

// What a player taps to get past whatever is in the way, in the order tried; the back key comes last.
constexpr std::array<std::string_view, 13> kWaysForward = {
    "Alert Panel/Accept Button",
    "Loading Initial Canvas 2/Button",
    "Guest Button",
    "Notification/Buttons/Cancel Button",
    "GDPR Panel/OK Button",
    "GDPR Panel/Check Box",
    "Next Button",
    "Server Selection Panel/Start Button",
    "Dialogue Popup",
    "Confirm Button",
    "Close Button",
    "Main Panel/Cancel Button",
    "Stand-in Ad/Skip Button",
};

// Texts a player might type: plain, long, in other scripts, and shaped like markup or formats, which
// must stay plain text.
constexpr std::array<std::string_view, 9> kTypings = {
    "Lumen",
    "骑士团",
    "<size=90>big</size>",
    "{0}{1}%s%n",
    "🐉🐉",
    "     ",
    "a very long name that goes on and on well past any limit a field could have for it",
    "\t\n",
    "0123456789",
};

constexpr std::array<engine::EditKey, 4> kEditKeys = {engine::EditKey::kBackspace, engine::EditKey::kEnter,
                                                      engine::EditKey::kLeft, engine::EditKey::kPaste};

// Whether a tap that lands on `hit` reaches the control of `node`.
bool Reaches(const engine::Node& hit, const engine::Node& node) {
  const engine::ui::PointerTarget* control = drive::TapTarget(node);
  // Without the null check, two nodes that both have no control would compare equal and count as a
  // hit.
  return control && drive::TapTarget(hit) == control;
}

}  // namespace

Monkey::Monkey(drive::Driver& driver, std::uint64_t seed) : driver_(driver), random_(seed) {}

std::optional<std::string> Monkey::Play(int actions, int checkEvery,
                                        const std::function<void(int)>& progress) {
  for (int done = 0; done < actions;) {
    Act();
    ++done;
    // Checks fall on each multiple of checkEvery and on the last action: 25 actions with
    // checkEvery 10 are checked after 10, 20 and 25. checkEvery must not be zero, as it divides
    // here.
    if (done % checkEvery != 0 && done != actions) continue;
    if (const std::optional<std::string> fault = FindHome())
      return fmt::format("after action {}: {}", done, *fault);
    if (progress) progress(done);
  }
  return std::nullopt;
}

void Monkey::Act() {
  struct Choice {
    int weight;
    void (*act)(Monkey&);
  };
  // The weights add up to 100, so each one reads as a percentage. A roll of 55 passes the first
  // entry (15 left) and the second (3 left), and lands on the third, the double tap, as 3 is below
  // 6.
  static constexpr Choice kChoices[] = {
      {40, [](Monkey& m) { m.TapControl(); }},
      {12, [](Monkey& m) { m.TapAnywhere(1); }},
      {6, [](Monkey& m) { m.TapAnywhere(2); }},
      {8, [](Monkey& m) { m.Drag(); }},
      {5, [](Monkey& m) { m.Type(); }},
      {10, [](Monkey& m) { m.Back(); }},
      {8, [](Monkey& m) { m.Wait(m.random_.Range(0.1f, 3.0f)); }},
      {2, [](Monkey& m) { m.Pause(); }},
      {2, [](Monkey& m) { m.PassTime(); }},
      {6, [](Monkey& m) { m.Misbehave(); }},
      {1, [](Monkey& m) { m.Restart(); }},
  };
  int total = 0;
  for (const Choice& choice : kChoices) total += choice.weight;
  int roll = random_.Range(0, total);
  for (const Choice& choice : kChoices) {
    if (roll < choice.weight) return choice.act(*this);
    roll -= choice.weight;
  }
}

void Monkey::TapControl() {
  engine::ui::Interface& ui = driver_.GetGame().Interface();
  // Laid out first, so that the controls and their centres match what the interface holds now.
  ui.LayOut();
  const std::vector<engine::Node*> controls = drive::ShowingControls(ui);
  if (controls.empty()) return TapAnywhere(1);
  const std::optional<engine::Point> centre = ui.CentreOf(*random_.Pick(controls));
  if (!centre) return;
  TapAt(*centre, random_.Range(0, 8) == 0 ? 2 : 1);
}

void Monkey::TapAt(engine::Point point, int times) {
  for (int tap = 0; tap < times; ++tap) {
    // Press and release go in separate steps, and an empty one follows the last tap, so a double
    // tap takes five.
    Step({engine::PointerMove{point.x, point.y}, engine::PointerDown{point.x, point.y}});
    Step({engine::PointerUp{point.x, point.y}});
  }
  Step();
}

void Monkey::TapAnywhere(int times) {
  const engine::ui::Vec2 screen = driver_.GetGame().Interface().Screen();
  TapAt({random_.Range(0.0f, screen.x), random_.Range(0.0f, screen.y)}, times);
}

void Monkey::Drag() {
  const engine::ui::Vec2 screen = driver_.GetGame().Interface().Screen();
  const engine::Point from{random_.Range(0.0f, screen.x), random_.Range(0.0f, screen.y)};
  const engine::Point to{random_.Range(0.0f, screen.x), random_.Range(0.0f, screen.y)};
  // A roll of 0 turns the wheel at the starting point instead of dragging.
  if (random_.Range(0, 4) == 0) {
    Step({engine::PointerMove{from.x, from.y}, engine::Wheel{0, random_.Range(-3.0f, 3.0f)}});
    return;
  }
  constexpr int kMoves = 8;
  Step({engine::PointerMove{from.x, from.y}, engine::PointerDown{from.x, from.y}});
  for (int move = 1; move <= kMoves; ++move) {
    // The share runs from 1/8 to 1, so the pointer is at the end point before the release: from x
    // 100 to x 500 the first move lands on 150.
    const float share = static_cast<float>(move) / kMoves;
    const engine::Point at{from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
    Step({engine::PointerMove{at.x, at.y}});
  }
  Step({engine::PointerUp{to.x, to.y}});
}

void Monkey::Type() {
  if (random_.Range(0, 3) == 0) {
    Step({engine::EditKeyPressed{random_.Pick(kEditKeys)}});
    return;
  }
  Step({engine::TextTyped{std::string(random_.Pick(kTypings))}});
}

void Monkey::Back() {
  Step({engine::BackKey{}});
  Step();
}

void Monkey::Pause() {
  Step({engine::WindowHidden{}});
  // The clock moves between hiding and showing, so the game comes back to find up to 15 minutes
  // gone after a single step in the background.
  driver_.WallClock().Advance(random_.Range(1.0f, 900.0f));
  Step();
  Step({engine::WindowShown{}});
}

void Monkey::PassTime() {
  constexpr float kHour = 3600;
  // A roll of 0 jumps 20 to 50 hours, the others 6 minutes to 3 hours, all with the window still
  // shown.
  driver_.WallClock().Advance(random_.Range(0, 4) == 0 ? random_.Range(20 * kHour, 50 * kHour)
                                                       : random_.Range(0.1f * kHour, 3 * kHour));
  Step();
}

void Monkey::Misbehave() {
  FaultyTransport& faults = driver_.GetGame().Faults();
  if (random_.Range(0, 2) == 0) {
    faults.FailNext(std::string(FaultyTransport::kAnyCall));
    return;
  }
  faults.Hold(true);
  // The longer hold wins: with 200 frames left, a new roll of 50 changes nothing, so a second hold
  // never cuts the first one short.
  heldFrames_ = std::max(heldFrames_, random_.Range(10, 300));
}

void Monkey::Restart() {
  // Held answers belong to the game that is about to end, so they are let go and the count cleared
  // before a new game takes its place.
  LetTheNetworkGo();
  driver_.Run(drive::ParseScript("restart"), "restart");
}

void Monkey::Wait(double seconds) {
  for (double waited = 0; waited < seconds; waited += kFrame) Step();
}

void Monkey::Step(const engine::InputEvents& events) {
  driver_.Step(events);
  // The count is lowered after the frame has run, and the release happens just once, when it
  // reaches zero; at zero it stays untouched.
  if (heldFrames_ > 0 && --heldFrames_ == 0) {
    // What was held goes on in any order: answers overtake each other.
    FaultyTransport& faults = driver_.GetGame().Faults();
    faults.Hold(false);
    // The count is read anew for each release because the index must stay below it: with three
    // held, the picks come from 0 to 2, then 0 to 1, then 0.
    while (faults.HeldCount() > 0)
      faults.Release(static_cast<std::size_t>(random_.Range(0, static_cast<int>(faults.HeldCount()))));
  }
}

void Monkey::LetTheNetworkGo() {
  heldFrames_ = 0;
  FaultyTransport& faults = driver_.GetGame().Faults();
  faults.Hold(false);
  faults.ReleaseAll();
}

std::optional<std::string> Monkey::FindHome() {
  // The search also plays frames through the driver directly, which Step does not count, so a hold
  // must not still be running here.
  LetTheNetworkGo();
  for (int attempt = 0; attempt < kMostWaysOut; ++attempt) {
    // The back key used below can make the game ask to quit; it is then started again and the
    // search goes on.
    if (driver_.GetGame().QuitRequested()) driver_.Run(drive::ParseScript("restart"), "restart");
    if (HomeShows()) return std::nullopt;
    bool tapped = false;
    for (const std::string_view way : kWaysForward) {
      // TapWidget gives back a value when the tap failed, so the loop moves on to the next way and
      // stops at the first that worked. The next attempt starts from the top of the list again,
      // after a second for the screen to change.
      if (driver_.TapWidget(std::string(way))) continue;
      tapped = true;
      break;
    }
    if (!tapped) Back();
    Wait(1);
  }
  return fmt::format("the home screen never came back; the screen shows:\n{}",
                     drive::DescribeScreen(driver_.GetGame().Interface()));
}

bool Monkey::HomeShows() {
  engine::ui::Interface& ui = driver_.GetGame().Interface();
  ui.LayOut();
  const engine::Node* button = drive::FindShowing(ui, "Dungeon Button");
  if (!button) return false;
  const std::optional<engine::Point> centre = ui.CentreOf(*button);
  // Finding the button is not enough: a cover left over it would take the hit at its centre, and
  // the home screen then does not count as showing.
  const engine::Node* hit = centre ? ui.HitAt(*centre) : nullptr;
  return hit && Reaches(*hit, *button);
}

}  // namespace lumenfort::trials
