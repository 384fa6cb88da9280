#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/gateway/reply.h"
#include "rules/models/items_and_mail.h"

namespace lumenfort {

class ServerNetworkManager;

// One rewarded ad as the backend's catalogue has it: views left today and seconds before the next view.
// An ad that the catalogue lacks reads as no id and both numbers 0.
struct AdItem {
  std::string ID;
  int Times = 0;
  int CoolDown = 0;
};

// The rewarded ads' requests: the catalogue, the reward of a watched ad and the summon that an ad pays
// for, and whether the reward for rating the game is still open. A reward answers with the ad's views
// left and its wait; when no view is left today it reaches `onTimesLimit` instead, and grants nothing.
class AdRequests {
 public:
  explicit AdRequests(ServerNetworkManager& gateway) : gateway_(gateway) {}

  // The catalogue in the order of the answer.
  void GetAdInfo(Reply<std::vector<AdItem>> onSuccess, Reply<std::string> onFailure);
  // A gold ad names the gold it asks for; the backend grants no more than the player's progress is worth.
  void GetAdReward(const std::string& adId, std::optional<int> gold, Reply<AdItem> onSuccess,
                   Reply<> onTimesLimit, Reply<> onFailure);
  // The summon comes in the order it is revealed in: heroes drawn more than once first.
  void GetAdGaCha(const std::string& adId, Reply<GachaResultListModel, AdItem> onSuccess, Reply<> onFailure);
  void GetGradeGemSwitch(Reply<bool> onAnswer, Reply<std::string> onFailure);

 private:
  ServerNetworkManager& gateway_;
};

// The catalogue of a "messageValue" text: each ad id maps to its "times" and "cooldown", written either as
// numbers or as their decimal texts.
std::vector<AdItem> ReadAdCatalogue(const std::string& messageValue);
// The views left and the wait of one ad, from the same kind of text.
AdItem ReadAdViews(const std::string& adId, const std::string& messageValue);

}  // namespace lumenfort
