#pragma once

#include "core/managers/platform.h"
#include "engine/scene/component.h"
#include "net/gateway/gateway_services.h"

namespace lumenfort {
namespace sdk {
class GameServices;
}

// The gateway's view of the persistent managers beside it and of this desktop: the balance tables of the
// balance manager on the same object, the publisher's texts and the login and push options of the
// managers, and the device's preferences. It lives on the "Managers" object, so that it goes with the
// gateway.
class ManagersGatewayServices final : public engine::Component, public GatewayServices {
 public:
  // `gameServices` must outlive this.
  ManagersGatewayServices(const CoreServices& core, const sdk::GameServices& gameServices)
      : core_(core), gameServices_(gameServices) {}

  BalanceTables& Balance() override;
  std::string PublisherText(std::string_view key) const override;
  bool IsGameServicesLogin() const override;
  bool IsPushOff() const override;
  void SetPushOff(bool isPushOff) override;
  bool HasPreference(std::string_view key) const override;
  void DeletePreference(std::string_view key) override;
  bool IsIPhone() const override { return false; }
  std::string DeviceModel() const override;
  std::string OperatingSystem() const override;
  std::string AppVersion() const override;
  void SetPreferenceText(std::string_view key, std::string_view value) override;
  void SetPreferenceInt(std::string_view key, std::int64_t value) override;

 private:
  CoreServices core_;
  const sdk::GameServices& gameServices_;
};

}  // namespace lumenfort
