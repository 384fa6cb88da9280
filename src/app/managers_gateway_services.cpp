/*
 * Answers the gateway's questions about settings, texts and the device from the managers that sit
 * on the same node, and from the core services. Managers are looked up at each call and not kept,
 * so it does not matter in which order the components were added. Where a manager or the
 * preferences are missing, reads give false or an empty text and writes do nothing; only the
 * balance tables insist on their manager.
 */
#include "app/managers_gateway_services.h"

#include <stdexcept>
#include <string>

#include "base/installation.h"
#include "core/managers/balance_info_manager.h"
#include "core/managers/language_manager.h"
#include "core/managers/option_manager.h"
#include "engine/device/preferences.h"
#include "engine/scene/node.h"
#include "sdk/native/social_platform_manager.h"

namespace lumenfort {

namespace {

// What the backend is told about the device at a device login.
constexpr std::string_view kDeviceModel = "desktop";
#if defined(_WIN32)
constexpr std::string_view kOperatingSystem = "Windows";
#elif defined(__APPLE__)
constexpr std::string_view kOperatingSystem = "macOS";
#else
constexpr std::string_view kOperatingSystem = "Linux";
#endif

}  // namespace

// The result is a reference, so there is no empty answer to give; a missing manager is a mistake
// in how the node was put together, and it throws.
BalanceTables& ManagersGatewayServices::Balance() {
  BalanceInfoManager* balance = GetNode().GetComponent<BalanceInfoManager>();
  if (!balance) throw std::logic_error("the gateway runs without the balance manager beside it");
  return balance->Tables();
}

std::string ManagersGatewayServices::PublisherText(std::string_view key) const {
  const LanguageManager* language = GetNode().GetComponent<LanguageManager>();
  return language ? language->GetTextData(LanguageDataType::VANTORIC, key) : std::string();
}

// The chosen login mode alone is not enough: a player who picked the platform's login but is not
// authenticated there gets false.
bool ManagersGatewayServices::IsGameServicesLogin() const {
  OptionManager* options = GetNode().GetComponent<OptionManager>();
  return options && options->LoginMode() == LoginModeType::PLATFORM_DEFAULT &&
         gameServices_.IsAuthenticated();
}

bool ManagersGatewayServices::IsPushOff() const {
  const OptionManager* options = GetNode().GetComponent<OptionManager>();
  return options && options->IsPushOff;
}

void ManagersGatewayServices::SetPushOff(bool isPushOff) {
  if (OptionManager* options = GetNode().GetComponent<OptionManager>()) options->IsPushOff = isPushOff;
}

// False means either that the key is not stored or that there are no preferences at all.
bool ManagersGatewayServices::HasPreference(std::string_view key) const {
  return core_.preferences && core_.preferences->Has(key);
}

void ManagersGatewayServices::DeletePreference(std::string_view key) {
  if (core_.preferences) core_.preferences->Delete(key);
}

void ManagersGatewayServices::SetPreferenceText(std::string_view key, std::string_view value) {
  if (core_.preferences) core_.preferences->SetText(key, value);
}

void ManagersGatewayServices::SetPreferenceInt(std::string_view key, std::int64_t value) {
  if (core_.preferences) core_.preferences->SetInt(key, value);
}

std::string ManagersGatewayServices::DeviceModel() const {
  return std::string(kDeviceModel);
}

std::string ManagersGatewayServices::OperatingSystem() const {
  return std::string(kOperatingSystem);
}

// The namespace is spelled out because a plain AppVersion() would find this method first and call
// itself without end.
std::string ManagersGatewayServices::AppVersion() const {
  return std::string(lumenfort::AppVersion());
}

}  // namespace lumenfort
