/*
 * Starts the operator's program for each code and returns at once; true means that it started, not
 * that the message was sent.
 */
#include "backend/publisher/program_sms_delivery.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "base/log.h"

namespace lumenfort::backend {

bool ProgramSmsDelivery::Deliver(const std::string& phone, const std::string& code) {
  // The argument array needs writable characters, so the const inputs are copied into locals that
  // last through the spawn.
  std::string program = program_;
  std::string number = phone;
  std::string secret = code;
  char* arguments[] = {program.data(), number.data(), secret.data(), nullptr};
  pid_t child = 0;
  // The error number is the return value, not errno. The program is taken as a path, without a
  // PATH search, and inherits this process's environment.
  const int failure = posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ);
  if (failure != 0) {
    Log::Error("Publisher: the text-message program cannot be started: {}", std::strerror(failure));
    return false;
  }
  // Reaped on the side, so that a slow program never holds up an answer.
  std::thread([child] {
    // Without waitpid the finished child would stay behind as a zombie. The thread holds its own
    // copy of the process id, so it does not depend on this object.
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
      Log::Warning("Publisher: the text-message program did not finish well");
  }).detach();
  return true;
}

}  // namespace lumenfort::backend
