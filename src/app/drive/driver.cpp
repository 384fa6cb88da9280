/*
 * Plays a parsed script against a running game and stops at the first line that fails. Run walks
 * the lines, Do picks a handler by the command's type, and the handlers move the game on through
 * Step, the one place that runs a frame. A handler's failure comes back as a text, and nothing
 * means that it passed. A backend that stops answering is noticed inside Step, which cannot return
 * a failure, so it is left in backendFault_ for Run to pick up after the command.
 */
#include "app/drive/driver.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <ostream>

#include "app/counting_transport.h"
#include "app/drive/screen_reader.h"
#include "engine/device/window.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/interface.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "net/transport_faults.h"

namespace lumenfort::drive {

namespace {

// A backend that takes longer than this for one frame's requests has stopped answering.
constexpr std::chrono::seconds kBackendLimit{30};

// Joins the lambdas of Do into one object with all their call operators, so that std::visit
// chooses by the command's type. A new kind of Command without a lambda then fails to compile.
template <typename... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

// The walk starts at the node itself, so a node counts as below itself. DoTap relies on that when
// the tap hits the very widget it was aimed at.
bool IsBelow(const engine::Node& node, const engine::Node& ancestor) {
  for (const engine::Node* at = &node; at; at = at->Parent())
    if (at == &ancestor) return true;
  return false;
}

// Both must be in the same units. The edges count as inside, so a centre exactly on the border of
// a scroll view does not make it scroll.
bool Inside(const engine::ui::Box& outer, engine::ui::Vec2 point) {
  return point.x >= outer.x && point.x <= outer.x + outer.width && point.y >= outer.y &&
         point.y <= outer.y + outer.height;
}

// The node must have a UiRect. DoTap takes its nodes from FindShowing, which finds none without
// one.
engine::ui::Vec2 Centre(const engine::Node& node) {
  const engine::ui::Box box = node.GetComponent<engine::ui::UiRect>()->ShownBox();
  return {box.x + box.width / 2, box.y + box.height / 2};
}

}  // namespace

// `out` is kept as a reference and must outlive the driver. The video system is made before the
// game, and being declared before it, is also destroyed after it.
Driver::Driver(GameSetup setup, std::ostream& out)
    : setup_(std::move(setup)), out_(out), video_(setup_.headless) {
  // A journey runs the same way every time, down to the ids its world hands out.
  setup_.seededIds = true;
  game_ = std::make_unique<Game>(setup_, clock_);
  // The first scene is made at the end of the first frame and starts in the second.
  Step();
  Step();
}

Driver::~Driver() = default;

// The order matters: quit requests are gathered, the backend catches up, the clock moves, and then
// the frame runs, so the frame sees both the answers and its own new time. Window events other
// than a quit are dropped, which keeps a real mouse or keyboard out of a journey. After a timeout
// the frame still runs.
void Driver::Step(const engine::InputEvents& events) {
  engine::InputEvents all = events;
  // The game asks to quit through the window's event queue.
  for (engine::InputEvent& event : game_->Window().PollEvents())
    if (std::holds_alternative<engine::QuitRequested>(event)) all.push_back(event);
  // Whatever was asked of the backend since the last frame is answered in this one.
  if (!game_->Requests().WaitUntilAnswered(kBackendLimit, game_->Faults().HeldCount()))
    backendFault_ = fmt::format("the backend did not answer within {} s", kBackendLimit.count());
  clock_.Advance(kFrameSeconds);
  game_->Frame(kFrameSeconds, all);
}

// A script with even one unreadable line is not started at all; its errors are returned together,
// one to a line.
std::optional<std::string> Driver::Run(const Script& script, std::string_view scriptName) {
  if (!script.errors.empty()) {
    std::string message;
    for (const ScriptError& error : script.errors)
      message += fmt::format("{}:{}: {}\n", scriptName, error.line, error.message);
    // Takes off the line break after the last error. There is at least one error here, so the
    // message is not empty.
    message.pop_back();
    return message;
  }
  for (const Line& line : script.lines) {
    std::optional<std::string> fault;
    // A game that has quit gets no more frames from the script. Restart is let through because it
    // replaces that game with a new one.
    if (game_->QuitRequested() && !std::holds_alternative<Restart>(line.command)) {
      fault = "the game has quit; only restart can go on from here";
    } else {
      fault = Do(line.command);
    }
    // The command's own fault comes first, as it says more about the line. Otherwise a backend
    // that fell silent fails the line even though the command passed.
    if (!fault && backendFault_) fault = backendFault_;
    if (fault) {
      return fmt::format("{}:{}: {}\n  {}\nThe screen shows:\n{}", scriptName, line.number, line.text, *fault,
                         DescribeScreen(game_->Interface()));
    }
  }
  return std::nullopt;
}

std::optional<std::string> Driver::Do(const Command& command) {
  return std::visit(Overloaded{
                        [&](const Tap& tap) -> std::optional<std::string> {
                          // FindShowing judges widgets by their boxes, so these are brought up to
                          // date before it decides whether to tap. A widget that does not show
                          // makes tap-if pass without a frame.
                          game_->Interface().LayOut();
                          if (tap.ifShowing && !FindShowing(game_->Interface(), tap.target))
                            return std::nullopt;
                          return DoTap(tap.target);
                        },
                        [&](const TypeText& type) { return DoType(type.text); },
                        [&](const Back&) -> std::optional<std::string> {
                          // The key arrives in one frame, and a second one lets the game act on it
                          // before the next line looks at the screen.
                          Step({engine::BackKey{}});
                          Step();
                          return std::nullopt;
                        },
                        [&](const Wait& wait) { return StepFor(wait.seconds); },
                        [&](const WaitFor& wait) -> std::optional<std::string> {
                          // The check comes before the step, so a widget that already shows costs
                          // no frame. Thirty seconds at a sixtieth each is about 1800 frames.
                          for (double waited = 0; waited <= kWaitForLimit; waited += kFrameSeconds) {
                            if (FindShowing(game_->Interface(), wait.target)) return std::nullopt;
                            Step();
                          }
                          return fmt::format("\"{}\" did not show within {} s", wait.target, kWaitForLimit);
                        },
                        [&](const Expect& expect) { return DoExpect(expect); },
                        [&](const ExpectGone& gone) -> std::optional<std::string> {
                          if (engine::Node* node = FindShowing(game_->Interface(), gone.target))
                            return fmt::format("\"{}\" should be gone, but shows as {}", gone.target,
                                               PathOf(*node));
                          return std::nullopt;
                        },
                        [&](const SkipTime& skip) -> std::optional<std::string> {
                          // The wall clock jumps in one go, and a single frame follows. So
                          // "skip-time 3600" runs one frame, while "wait 60" runs 3600 of them.
                          clock_.Advance(skip.seconds);
                          Step();
                          return std::nullopt;
                        },
                        [&](const Restart&) -> std::optional<std::string> {
                          // The old game is destroyed before the new one is built; assigning alone
                          // would build the second while the first still lived. The clock is kept,
                          // so time goes on across the restart.
                          game_.reset();
                          game_ = std::make_unique<Game>(setup_, clock_);
                          Step();
                          Step();
                          return std::nullopt;
                        },
                        [&](const FailCall& fail) -> std::optional<std::string> {
                          game_->Faults().FailNext(fail.call);
                          return std::nullopt;
                        },
                        [&](const Tree&) -> std::optional<std::string> {
                          out_ << DescribeScreen(game_->Interface()) << std::flush;
                          return std::nullopt;
                        },
                        [&](const Shot& shot) { return DoShot(shot.file); },
                    },
                    command);
}

// Rounds to whole frames: 0.5 s gives 30, and 0.008 s is 0.48 of a frame and gives none.
std::optional<std::string> Driver::StepFor(double seconds) {
  const long frames = std::lround(seconds / kFrameSeconds);
  for (long frame = 0; frame < frames; ++frame) Step();
  return std::nullopt;
}

// Goes from the innermost scroll view outwards, with a fresh layout after each move, so an outer
// view measures the widget where the inner one has put it. Views that already show the widget's
// centre are left alone.
void Driver::ScrollIntoView(engine::Node& node) {
  engine::ui::Interface& ui = game_->Interface();
  for (engine::Node* at = node.Parent(); at; at = at->Parent()) {
    auto* view = at->GetComponent<engine::ui::ScrollView>();
    const auto* viewRect = at->GetComponent<engine::ui::UiRect>();
    if (!view || !view->IsLive() || !viewRect) continue;
    const engine::ui::Box shown = viewRect->ShownBox();
    if (Inside(shown, Centre(node))) continue;
    // The content moves in proportion to the position, so two trials show where the widget would lie
    // at any position.
    const engine::ui::Vec2 start = view->NormalizedPosition();
    view->SetNormalizedPosition({0, 0});
    ui.LayOut();
    const engine::ui::Vec2 atZero = Centre(node);
    view->SetNormalizedPosition({1, 1});
    ui.LayOut();
    const engine::ui::Vec2 atOne = Centre(node);
    const engine::ui::Vec2 middle{shown.x + shown.width / 2, shown.y + shown.height / 2};
    // Solves a straight line for the position that brings the centre to the middle. With the
    // centre at -300 for position 0, at 100 for position 1 and the middle at 0, it gives 300 / 400
    // = 0.75. Near the ends of the content the clamp stops at 0 or 1. An axis along which the
    // widget hardly moves keeps its position, which also avoids dividing by almost zero.
    const auto solve = [](float zero, float one, float wanted, float current, bool scrolls) {
      if (!scrolls || std::abs(one - zero) < 1e-3f) return current;
      return std::clamp((wanted - zero) / (one - zero), 0.0f, 1.0f);
    };
    view->SetNormalizedPosition({solve(atZero.x, atOne.x, middle.x, start.x, view->horizontal),
                                 solve(atZero.y, atOne.y, middle.y, start.y, view->vertical)});
    // Movement left over from earlier scrolling could carry the widget away again before the tap
    // lands.
    view->StopMovement();
    ui.LayOut();
  }
}

// The checks run in a fixed order, so the message gives the first reason: not showing, disabled,
// off the screen, taking no taps, covered. No frame runs until all have passed.
std::optional<std::string> Driver::DoTap(const std::string& target) {
  engine::ui::Interface& ui = game_->Interface();
  ui.LayOut();
  engine::Node* node = FindShowing(ui, target);
  if (!node) return fmt::format("no widget \"{}\" shows", target);
  ScrollIntoView(*node);
  engine::ui::PointerTarget* control = TapTarget(*node);
  if (control && !control->AcceptsPointer()) return fmt::format("\"{}\" is disabled", PathOf(*node));
  // Asked for after the scrolling, which may have moved the widget. On a screen 1280 wide, x =
  // 1279.5 is still on it and 1280 is not.
  const std::optional<engine::Point> centre = ui.CentreOf(*node);
  const engine::ui::Vec2 screen = ui.Screen();
  if (!centre || centre->x < 0 || centre->y < 0 || centre->x >= screen.x || centre->y >= screen.y)
    return fmt::format("\"{}\" lies off the screen", PathOf(*node));
  engine::Node* hit = ui.HitAt(*centre);
  if (!hit) return fmt::format("\"{}\" does not take taps", PathOf(*node));
  // The tap may land on a part inside the widget, such as a button's picture. It may also land
  // beside a label that was named, as long as both belong to the same control.
  const bool reaches = IsBelow(*hit, *node) || (control && TapTarget(*hit) == control);
  if (!reaches) return fmt::format("\"{}\" is covered by \"{}\"", PathOf(*node), PathOf(*hit));
  // Press and release go into separate frames, so the game sees the pointer held down for one
  // frame. The third frame lets the result of the tap appear.
  Step({engine::PointerMove{centre->x, centre->y}, engine::PointerDown{centre->x, centre->y}});
  Step({engine::PointerUp{centre->x, centre->y}});
  Step();
  return std::nullopt;
}

std::optional<std::string> Driver::DoType(const std::string& text) {
  if (!game_->Interface().Focused()) return "no text field has the keyboard; tap one first";
  Step({engine::TextTyped{text}});
  Step();
  return std::nullopt;
}

// Without a text it is enough that the widget shows. With one, the whole text must be equal,
// including letter case and spaces.
std::optional<std::string> Driver::DoExpect(const Expect& expect) {
  game_->Interface().LayOut();
  engine::Node* node = FindShowing(game_->Interface(), expect.target);
  if (!node) return fmt::format("no widget \"{}\" shows", expect.target);
  if (!expect.text) return std::nullopt;
  const std::string shown = ShownText(*node);
  if (shown == *expect.text) return std::nullopt;
  return fmt::format("\"{}\" should read \"{}\", but reads \"{}\"", PathOf(*node), *expect.text, shown);
}

std::optional<std::string> Driver::DoShot(const std::string& file) {
  game_->DrawNow();
  if (!game_->SaveFrame(file)) return fmt::format("cannot write the picture {}", file);
  return std::nullopt;
}

}  // namespace lumenfort::drive
