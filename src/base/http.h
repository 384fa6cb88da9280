#pragma once

#include <map>
#include <string>

namespace lumenfort {

// What travels between game and backend, whether over a socket or by a direct call.
struct HttpRequest {
  std::string method = "POST";
  std::string path;
  std::map<std::string, std::string> headers;
  std::string body;
};

struct HttpResponse {
  int status = 0;  // 0: no answer came
  std::string contentType = "application/json";
  std::string body;
  std::map<std::string, std::string> headers;  // names in lower case; a repeated header keeps its last value

  bool IsOk() const { return status == 200; }
};

}  // namespace lumenfort
