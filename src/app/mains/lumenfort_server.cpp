// The backend over HTTP, for players who share a world.
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <thread>

#include <unistd.h>

#include "app/data_folder_lock.h"
#include "backend/backend.h"
#include "backend/http_server.h"
#include "backend/publisher/program_sms_delivery.h"
#include "base/installation.h"
#include "base/log.h"

namespace {

// Waits for the request to stop (Ctrl-C, or a service manager's TERM) without a signal handler.
void StopOnSignal(lumenfort::backend::HttpServer& server, const sigset_t& signals) {
  // sigwait takes a pending signal only if it is blocked, which main sees to before it starts this
  // thread. Stop is then called from here while the main thread is inside Run.
  int signal = 0;
  sigwait(&signals, &signal);
  server.Stop();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace lumenfort;
  std::string dataDir;
  std::string listen = "127.0.0.1:8640";
  std::string cert;
  std::string key;
  std::string smsProgram;
  bool noRivals = false;
  bool sandboxStore = false;

  CLI::App app{"Serves one shared Lumenfort world over HTTP."};
  app.set_version_flag("--version", std::string(AppVersion()));
  app.add_option("--data-dir", dataDir, "Folder of the world's database")->required();
  app.add_option("--listen", listen, "Address and port to listen on");
  auto* certOption = app.add_option("--cert", cert, "Certificate file, to serve HTTPS");
  auto* keyOption = app.add_option("--key", key, "Private key of the certificate");
  app.add_option(
      "--sms-program", smsProgram,
      "Program that sends each sign-in code, run with the phone number and the code as its arguments; "
      "without it, phone sign-in is refused");
  app.add_flag("--no-rivals", noRivals, "Start a new world without simulated players");
  app.add_flag("--sandbox-store", sandboxStore,
               "Grant the offers that players' stores report as bought, with no payment checked; for test "
               "worlds only");
  // Each option requires the other, so a certificate without its key, or a key without its
  // certificate, is refused while parsing.
  certOption->needs(keyOption);
  keyOption->needs(certOption);
  CLI11_PARSE(app, argc, argv);

  const auto address = backend::ParseListenAddress(listen);
  if (!address) {
    std::fprintf(stderr, "--listen: \"%s\" is not an address and a port, such as 127.0.0.1:8640\n",
                 listen.c_str());
    return 2;
  }

  // Every thread started from here on leaves these signals to the waiting one.
  sigset_t signals;
  // A sigset_t has no defined contents until it is emptied, so this must come before the signals
  // are added.
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // A new thread inherits the mask of the one that starts it, so the mask is set before the server
  // and the stopper exist.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  try {
    std::filesystem::create_directories(dataDir);
    // The folder must exist before it can be locked. The lock is taken before the log and the
    // database are opened, and being declared first it is released last, after the server and the
    // world are gone.
    const DataFolderLock lock(dataDir);
    Log::AlsoWriteTo((std::filesystem::path(dataDir) / "server.log").string());
    const SystemClock clock;
    backend::PublisherSetup publisher;
    if (!smsProgram.empty()) publisher.sms = std::make_shared<backend::ProgramSmsDelivery>(smsProgram);
    const std::filesystem::path words = AssetFolder() / backend::kBlockedWordsFile;
    // A missing word list is only reported, and the server starts with the publisher's default
    // list.
    if (auto list = backend::LoadWordList(words.string()))
      publisher.blockedWords = std::move(*list);
    else
      std::fprintf(stderr, "The text filter's word list %s cannot be read: it blocks nothing\n",
                   words.c_str());
    backend::Title title = backend::LoadTitle(AssetFolder() / "title");
    // This has to be set before the title is moved into the backend.
    title.grantsStorePurchases = sandboxStore;
    backend::Backend world(std::filesystem::path(dataDir) / "world.db", std::move(title), clock,
                           std::move(publisher), !noRivals);
    backend::HttpServer server(world, cert, key);
    // The port printed below is the one Bind gives back, not the one asked for. The line is
    // flushed because Run then blocks, and a reader on a pipe would not see it.
    const int port = server.Bind(*address);
    std::printf("Serving on %s://%s:%d\n", cert.empty() ? "http" : "https", address->host.c_str(), port);
    std::fflush(stdout);
    std::thread stopper(StopOnSignal, std::ref(server), std::cref(signals));
    server.Run();
    // After Ctrl-C the stopper has already returned; this extra TERM then stays pending, as the
    // main thread blocks it, and the exit remains ordinary.
    kill(getpid(), SIGTERM);  // wakes the waiting thread when the server stopped by itself
    // The stopper holds references to the server and the signal set, and destroying a thread that
    // was not joined would terminate the program.
    stopper.join();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
