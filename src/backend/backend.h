#pragma once

#include <filesystem>
#include <mutex>

#include "backend/publisher/publisher.h"
#include "backend/storage/database.h"
#include "backend/title/title.h"
#include "base/clock.h"
#include "base/http.h"
#include "base/random.h"

namespace lumenfort::backend {

// The service behind the game, with one entry point. Each request is one call (its path names it, its
// JSON body carries the arguments) and runs as one transaction that is on disk before the answer leaves.
// Every call but the login needs the session token that the login gave, in the header
// "authorization: Bearer TOKEN". A fault in a request is always answered, never a crash.
class Backend {
 public:
  // Throws StorageError when the file cannot be used. Chance (summons) draws from `random`, which tests
  // seed; without one it is seeded unpredictably. `publisher` sets up the publisher's endpoints, and
  // `withRivals` seeds a new world with simulated players (rivals/rivals.h). Player and item ids come from
  // `ids`, unpredictable unless a world made for a scripted run seeds them.
  Backend(const std::filesystem::path& file, Title title, const Clock& clock, PublisherSetup publisher = {},
          bool withRivals = false);
  Backend(const std::filesystem::path& file, Title title, const Clock& clock, Random random,
          PublisherSetup publisher = {}, bool withRivals = false, PublicIds ids = {});

  // Any thread may call; calls run one at a time.
  HttpResponse Handle(const HttpRequest& request);

  const Title& GetTitle() const { return title_; }

 private:
  std::mutex mutex_;
  Database database_;
  Title title_;
  const Clock& clock_;
  Random random_;
  Publisher publisher_;
};

// The largest body a request may have.
inline constexpr std::size_t kMaxRequestBytes = 64 * 1024;

// The header that carries the session token, in lower case.
inline constexpr std::string_view kSessionHeader = "authorization";

}  // namespace lumenfort::backend
