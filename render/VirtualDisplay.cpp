/*
 * Runs Xvfb as a child process and points DISPLAY at it. Start forks and execs the server, then
 * ReadDisplayNumber waits on a pipe for its number. DISPLAY changes only once that number is
 * known, so a failed start leaves the environment as it was. The destructor ends and reaps the
 * server before it puts DISPLAY back.
 */
#include "render/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace render {
namespace {

constexpr int StartTimeoutMs = 15000;

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0';
}

// Reads the display number Xvfb writes to the pipe once it accepts clients.
std::string ReadDisplayNumber(int fd, pid_t pid) {
  // The number may arrive in pieces, so it counts only once its newline is there: "9" and then
  // "9\n" give "99". A timeout, a closed pipe or the child's exit gives an empty string.
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(StartTimeoutMs);
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd waitFor{fd, POLLIN, 0};
    // Waking after at most 100 ms lets the loop check the deadline and the child while the pipe is
    // quiet.
    const int ready = poll(&waitFor, 1, 100);
    if (ready > 0) {
      char buffer[32];
      const ssize_t n = read(fd, buffer, sizeof buffer);
      if (n <= 0) break;  // the server closed the pipe: it failed to start
      text.append(buffer, static_cast<size_t>(n));
      if (text.find('\n') != std::string::npos) {
        text.erase(text.find('\n'));
        return text;
      }
    } else if (ready < 0 && errno != EINTR) {
      break;
    }
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) break;
  }
  return {};
}

}  // namespace

bool VirtualDisplay::HasDisplay() {
#ifdef __EMSCRIPTEN__
  return true;  // the page's canvas
#else
  return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("SDL_VIDEODRIVER");
#endif
}

VirtualDisplay::VirtualDisplay(pid_t pid, std::string name, std::string previous, bool hadPrevious)
    : pid_(pid), name_(std::move(name)), previousDisplay_(std::move(previous)), hadPreviousDisplay_(hadPrevious) {}

std::unique_ptr<VirtualDisplay> VirtualDisplay::Start(std::string& error, int width, int height) {
  int fds[2];
  // Both ends close on exec; the child lifts that for its write end alone, so Xvfb never holds the
  // read end.
  if (pipe2(fds, O_CLOEXEC) != 0) {
    error = "cannot create a pipe for Xvfb";
    return nullptr;
  }
  const std::string fdText = std::to_string(fds[1]);
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  // Everything the child needs is built before fork: after it only exec-safe calls are made.
  std::vector<const char*> args = {"Xvfb",         "-displayfd", fdText.c_str(), "-screen",  "0",
                                   screen.c_str(), "-nolisten",  "tcp",          "-noreset", nullptr};
  const pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]), close(fds[1]);
    error = "cannot start Xvfb (fork failed)";
    return nullptr;
  }
  if (pid == 0) {
    // The child keeps only the write end, which Xvfb reports its display number on.
    fcntl(fds[1], F_SETFD, 0);
    const int devNull = open("/dev/null", O_WRONLY);
    if (devNull >= 0) dup2(devNull, STDOUT_FILENO), dup2(devNull, STDERR_FILENO);
    execvp("Xvfb", const_cast<char* const*>(args.data()));
    // Reached only when exec fails; _exit skips the exit handlers and stdio buffers inherited from
    // the parent.
    _exit(127);
  }
  // While the parent held this end open, a dead server would never show as end of file in
  // ReadDisplayNumber.
  close(fds[1]);
  const std::string number = ReadDisplayNumber(fds[0], pid);
  close(fds[0]);
  if (number.empty()) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    error = "Xvfb could not start (is the xvfb package installed?)";
    return nullptr;
  }
  const char* previous = std::getenv("DISPLAY");
  const bool hadPrevious = previous != nullptr;
  // Copied before setenv, which may invalidate getenv's pointer; hadPrevious tells an unset
  // DISPLAY from an empty one.
  std::string previousText = hadPrevious ? previous : "";
  const std::string name = ":" + number;
  setenv("DISPLAY", name.c_str(), 1);
  return std::unique_ptr<VirtualDisplay>(new VirtualDisplay(pid, name, std::move(previousText), hadPrevious));
}

VirtualDisplay::~VirtualDisplay() {
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  if (hadPreviousDisplay_) {
    setenv("DISPLAY", previousDisplay_.c_str(), 1);
  } else {
    unsetenv("DISPLAY");
  }
}

}  // namespace render
