#pragma once

#include <chrono>

#include "net/transport.h"

namespace lumenfort::sdk {

// The publisher's two remote switches: the open-test edition's mark and the review rule of phone sign-in.
struct RemoteSwitches {
  bool IsShowBeta = false;
  bool IsAppleTest = false;
};

// Asks the switch server and waits for it; any failure leaves both switches off, so the game starts
// without the server.
RemoteSwitches GetVantoricSwitch(Transport& switchServer,
                                 std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));

}  // namespace lumenfort::sdk
