#pragma once

#include <cstdint>

#include <string>
#include <string_view>

namespace lumenfort {

class BalanceTables;

// What the gateway needs of the game's managers and of the device: the balance tables that the login fills,
// the publisher's texts that name the login's steps, the login and push options, the device's preference
// store, and what the device and the build say about themselves.
class GatewayServices {
 public:
  virtual ~GatewayServices() = default;

  virtual BalanceTables& Balance() = 0;
  // A text of the publisher's own table.
  virtual std::string PublisherText(std::string_view key) const = 0;

  // The login mode asks for the platform's game services, and their user is signed in.
  virtual bool IsGameServicesLogin() const = 0;
  virtual bool IsPushOff() const = 0;
  virtual void SetPushOff(bool isPushOff) = 0;
  virtual bool HasPreference(std::string_view key) const = 0;
  virtual void DeletePreference(std::string_view key) = 0;

  virtual bool IsIPhone() const = 0;
  virtual std::string DeviceModel() const = 0;
  virtual std::string OperatingSystem() const = 0;
  // The dotted version of this build.
  virtual std::string AppVersion() const = 0;

  // Keeps a text in the device's preference store, for screens that show it later.
  virtual void SetPreferenceText(std::string_view key, std::string_view value) = 0;
  virtual void SetPreferenceInt(std::string_view key, std::int64_t value) = 0;
};

}  // namespace lumenfort
