#pragma once

#include "core/managers/scene_controllers.h"
#include "engine/scene/component.h"

namespace lumenfort {

// What the tutorial and the battle read of the player's state, taken from the gateway on the same
// "Managers" object, so that it lives and goes with the gateway. Before the login it reads as a new
// player's: the first tutorial step, no adventure group, temple or guild.
class ManagersGatewayState final : public engine::Component, public GatewayState {
 public:
  int TutorialProgress() const override;
  void UpdateTutorialProgress(int progress) override;
  int AdventureGroupLevel() const override;
  std::optional<TempleListModel> TempleData() const override;
  int GuildLevel() const override;
};

}  // namespace lumenfort
