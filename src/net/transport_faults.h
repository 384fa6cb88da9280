#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "net/transport.h"

namespace lumenfort {

// The name by which a request is known: the script's name for a script ("dungeonStart"), otherwise the
// call's path without its slash ("inventory").
std::string CallName(const HttpRequest& request);

// Stands between the client and another transport to make the network misbehave on purpose: the next
// request of a name can fail as if no answer came, and requests can be held back and then let through
// late or in another order. Used by tests and by the scripted driver.
class FaultyTransport final : public Transport {
 public:
  explicit FaultyTransport(Transport& inner) : inner_(inner) {}

  // The next request of that name is answered with status 0 and never reaches the backend; the name
  // kAnyCall stands for whichever request comes next.
  void FailNext(const std::string& callName);
  static constexpr std::string_view kAnyCall = "*";

  // While holding, requests wait here until released.
  void Hold(bool holding);
  std::size_t HeldCount() const;
  std::vector<std::string> HeldNames() const;
  // Lets the held request at `index` (in the order sent) go on; the others keep their places.
  void Release(std::size_t index);
  void ReleaseAll();

  // The name of every request sent through here, in order, failed and held ones too.
  std::vector<std::string> SentNames() const;

  void Send(HttpRequest request, Done done) override;

 private:
  struct Held {
    HttpRequest request;
    Done done;
  };

  Transport& inner_;
  mutable std::mutex mutex_;
  std::vector<std::string> failing_;
  std::vector<std::string> sent_;
  bool holding_ = false;
  std::vector<Held> held_;
};

}  // namespace lumenfort
