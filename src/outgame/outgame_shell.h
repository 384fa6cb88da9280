#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/scene/handle.h"

namespace lumenfort {

class OutgameController;

// A price that a request must be able to pay from the cached balance, and the alert when it cannot.
struct Cost {
  int owned = 0;
  int price = 0;
  std::string_view shortKey = "message_not_enough_gold";
};

// The standing services of the menu: the loading cover, the fade, alerts, toasts, dialogues and the one
// way a button's action turns into a gateway request.
//
// A request goes: the cached balance is checked (a short one alerts and sends nothing); the loading cover
// shows, and from that frame swallows every tap, so a second tap cannot send it again; one gateway
// request; the cover hides first thing in either answer; success then redraws what it changed, and a
// failure shows exactly one alert. Answers that come after the menu scene has gone find nothing to call.
class OutgameShell {
 public:
  static constexpr float kFadeSeconds = 0.75f;
  static constexpr std::string_view kFailureKey = "message_etc";

  explicit OutgameShell(OutgameController& root) : root_(root) {}

  // The cover is shown or not: two shows are undone by one hide.
  void ShowLoading() const;
  void HideLoading() const;
  bool IsLoading() const;

  void FadeIn() const;
  void FadeOut() const;
  bool IsFading() const;

  // A one-button alert with the screen text of the key.
  void Alert(std::string_view key, std::function<void()> onOk = {}, bool isOverFade = false) const;
  // OK and Cancel; Yes and No when `showYesNo`.
  void Ask(std::string_view key, std::function<void()> onOk, std::function<void()> onCancel,
           bool showYesNo = false, bool isOverFade = false) const;

  // After a failed change that the backend may have carried out in part, or not at all, while the game's
  // cache already shows it: under the cover, what the backend holds of the player's stock and teams is read
  // afresh, the screens that show them are redrawn, and then `then` runs, whether the reads came back or
  // not.
  void ReadBackThen(std::function<void()> then) const;
  // A failure answer that shows the alert of the key, whatever the failure carries.
  auto AlertOnFailure(std::string key = std::string(kFailureKey)) const {
    return [this, key = std::move(key)](const auto&...) { Alert(key); };
  }
  // The same, for a change that the cache shows before the backend has taken it: what the backend holds is
  // read back before the alert.
  auto ReadBackOnFailure(std::string key = std::string(kFailureKey)) const {
    return [this, key = std::move(key)](const auto&...) { ReadBackThen([this, key] { Alert(key); }); };
  }

  // `send(onSuccess, onFailure)` hands the two answers to one gateway request. Both answers hide the
  // cover first; `onFailure` gets what the gateway's failure carries.
  template <typename Send, typename OnSuccess, typename OnFailure>
  requires(!std::is_convertible_v<OnFailure, std::string_view>) bool Request(
      Send send, OnSuccess onSuccess, OnFailure onFailure, std::optional<Cost> cost = {}) const {
    if (cost && !Affordable(*cost)) return false;
    ShowLoading();
    send(Covered(std::move(onSuccess)), Covered(std::move(onFailure)));
    return true;
  }
  // The same with the one failure alert of `failureKey`.
  template <typename Send, typename OnSuccess>
  bool Request(Send send, OnSuccess onSuccess, std::string failureKey = std::string(kFailureKey),
               std::optional<Cost> cost = {}) const {
    return Request(std::move(send), std::move(onSuccess), AlertOnFailure(std::move(failureKey)), cost);
  }

  // An answer that hides the cover, then runs `then`; nothing at all once the menu has gone.
  template <typename Then>
  auto Covered(Then then) const {
    return Alive([then = std::move(then)](auto& root, const auto&... values) mutable {
      root.Shell().HideLoading();
      then(values...);
    });
  }
  // An answer that runs `then` only while the menu lives, with no cover involved.
  template <typename Then>
  auto Alive(Then then) const {
    return [root = Root(), then = std::move(then)](const auto&... values) mutable {
      if (OutgameController* alive = root.Get()) then(*alive, values...);
    };
  }

 private:
  bool Affordable(const Cost& cost) const;
  engine::Handle<OutgameController> Root() const;

  OutgameController& root_;
};

}  // namespace lumenfort
