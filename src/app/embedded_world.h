#pragma once

#include <atomic>
#include <exception>
#include <filesystem>
#include <future>
#include <memory>

#include "backend/backend.h"
#include "base/clock.h"
#include "base/http.h"
#include "base/random.h"

namespace lumenfort {

// The backend that the game embeds, opened on a thread of its own: a new world is furnished with its
// rivals, which takes a while, and the game's first frames need none of it. Requests wait until the world
// is open. The world is opened as of the moment this object is made, whatever the clock reads once the
// thread gets to it, so that a stepped run furnishes the same world every time.
class EmbeddedWorld {
 public:
  // Starts opening the world in `file`, with the balance tables and settings of `titleFolder`.
  EmbeddedWorld(std::filesystem::path file, std::filesystem::path titleFolder, const Clock& clock,
                Random random, backend::PublisherSetup publisher, backend::PublicIds ids = {});
  // Waits for the opening to end.
  ~EmbeddedWorld();
  EmbeddedWorld(const EmbeddedWorld&) = delete;
  EmbeddedWorld& operator=(const EmbeddedWorld&) = delete;

  // Any thread may call; waits until the world is open, and answers with a failure when it could not be.
  HttpResponse Handle(const HttpRequest& request);
  // Waits until the world is open; throws the reason when it could not be.
  backend::Backend& Opened();
  // Throws the reason once the opening has failed; returns at once while it goes on or after it worked.
  void ThrowIfFailed() const;
  // Whether the world's last change was undone because its disk was full; false while it opens.
  bool IsDiskFull() const;

 private:
  // The game's clock, read as the moment of opening until the world is open.
  class OpeningClock final : public Clock {
   public:
    explicit OpeningClock(const Clock& clock) : clock_(clock), openedAt_(clock.Now()) {}
    double Now() const override { return opening_ ? openedAt_ : clock_.Now(); }
    int UtcOffset() const override { return clock_.UtcOffset(); }
    void Release() { opening_ = false; }

   private:
    const Clock& clock_;
    double openedAt_;
    std::atomic<bool> opening_{true};
  };

  OpeningClock clock_;
  std::unique_ptr<backend::Backend> backend_;
  std::shared_future<void> opening_;
};

}  // namespace lumenfort
