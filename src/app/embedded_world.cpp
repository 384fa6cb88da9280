/*
 * Opens a backend on a background thread and answers requests from it within the same process. The
 * shared future opening_ guards backend_: the thread sets the pointer, and the other methods read
 * it after the future is ready.
 */
#include "app/embedded_world.h"

#include <chrono>
#include <utility>

#include "backend/title/title.h"
#include "base/json.h"
#include "base/log.h"

namespace lumenfort {

EmbeddedWorld::EmbeddedWorld(std::filesystem::path file, std::filesystem::path titleFolder,
                             const Clock& clock, Random random, backend::PublisherSetup publisher,
                             backend::PublicIds ids)
    : clock_(clock) {
  opening_ =
      std::async(std::launch::async, [this, file = std::move(file), titleFolder = std::move(titleFolder),
                                      random, publisher = std::move(publisher), ids]() mutable {
        // The player's own world has rivals to fight, as a shared one has, and takes the desktop
        // store's purchases, which charge nothing.
        backend::Title title = backend::LoadTitle(titleFolder);
        title.grantsStorePurchases = true;
        backend_ = std::make_unique<backend::Backend>(file, std::move(title), clock_, random,
                                                      std::move(publisher), /*withRivals=*/true, ids);
        clock_.Release();
      }).share();
}

// The thread uses this object's members, so it must end first. wait, unlike get, does not throw
// when the opening failed.
EmbeddedWorld::~EmbeddedWorld() {
  opening_.wait();
}

// Blocks until the opening is done. A failed one throws its exception again on each call, so
// backend_ is not touched then.
backend::Backend& EmbeddedWorld::Opened() {
  opening_.get();
  return *backend_;
}

HttpResponse EmbeddedWorld::Handle(const HttpRequest& request) {
  try {
    Opened();
  } catch (const std::exception& error) {
    Log::Error("EmbeddedWorld {}: the world is not open: {}", request.path, error.what());
    return {.status = 503,
            .body = DumpJson(
                Json{{"error", {{"code", "world_closed"}, {"message", "the world could not be opened"}}}})};
  }
  return backend_->Handle(request);
}

// A wait of zero seconds just asks whether the opening is done; while it is still going on, this
// returns quietly.
void EmbeddedWorld::ThrowIfFailed() const {
  if (opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) opening_.get();
}

// A failed opening is ready too, but may have left no backend, hence the test of the pointer.
bool EmbeddedWorld::IsDiskFull() const {
  return opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready && backend_ &&
         backend_->IsDiskFull();
}

}  // namespace lumenfort
