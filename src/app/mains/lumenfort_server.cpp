// The backend over HTTP, for players who share a world.
#include <CLI/CLI.hpp>

#include "base/installation.h"

int main(int argc, char** argv) {
  using namespace lumenfort;
  std::string dataDir;
  std::string listen = "127.0.0.1:8640";
  std::string cert;
  std::string key;

  CLI::App app{"Serves one shared Lumenfort world over HTTP."};
  app.set_version_flag("--version", std::string(AppVersion()));
  app.add_option("--data-dir", dataDir, "Folder of the world's database")->required();
  app.add_option("--listen", listen, "Address and port to listen on");
  app.add_option("--cert", cert, "Certificate file, to serve HTTPS");
  app.add_option("--key", key, "Private key of the certificate");
  CLI11_PARSE(app, argc, argv);
  return 0;
}
