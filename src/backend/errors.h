#pragma once

#include <stdexcept>
#include <string>

namespace lumenfort::backend {

// A call that the backend turns down as a whole: it is answered with `status` and a short snake_case
// `code`, and nothing that the call did is kept.
class CallError : public std::runtime_error {
 public:
  CallError(int status, std::string code, const std::string& message)
      : std::runtime_error(message), status_(status), code_(std::move(code)) {}

  int Status() const { return status_; }
  const std::string& Code() const { return code_; }

 private:
  int status_;
  std::string code_;
};

// An argument that is missing, of the wrong type or out of range.
inline CallError InvalidArgument(const std::string& message) {
  return CallError(400, "invalid_argument", message);
}

// A rule of the game says no (not enough gems, already claimed, ...). Inside a script it becomes the
// script's error result; elsewhere a refused call.
class Refusal : public std::runtime_error {
 public:
  explicit Refusal(const std::string& reason) : std::runtime_error(reason) {}
  std::string Reason() const { return what(); }
};

}  // namespace lumenfort::backend
