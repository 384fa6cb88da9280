#pragma once

#include <nlohmann/json_fwd.hpp>
#include <stdexcept>

namespace lumenfort {

// Objects keep their keys in the order written. Headers include this file; sources include base/json.h.
using Json = nlohmann::ordered_json;

// A text that is not JSON, or a value that is not of the type asked for.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace lumenfort
