#pragma once

#include <string>

#include "backend/publisher/publisher.h"

namespace lumenfort::backend {

// Hands each code to a program that the operator names, such as one that sends the text message: it is
// started with the number and the code as its two arguments, directly and without a shell, and left to run.
class ProgramSmsDelivery final : public SmsDelivery {
 public:
  explicit ProgramSmsDelivery(std::string program) : program_(std::move(program)) {}

  // False when the program cannot be started.
  bool Deliver(const std::string& phone, const std::string& code) override;

 private:
  std::string program_;
};

}  // namespace lumenfort::backend
