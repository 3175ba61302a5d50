#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

// Runs `argv` in a child process (stderr to /dev/null), reads its stdout line by line and kills
// it with SIGKILL as soon as a line satisfies `killAt` (or `delay` after it, a moment the test
// does not choose), as a phone's system stops a game without warning; then reaps it. The lines
// are every one the child printed before it died. A `killAt` that never takes a line watches the
// child to its end (or the time-out), with all it printed.
//
//   KilledRun run = KillAtLine({"/path/plimbo", "--headless"}, [](const std::string& line) {
//     return line.find("\"reward\"") != std::string::npos;
//   }, 120);
struct KilledRun {
  bool killed = false;  // killed at a line `killAt` took; false when the child ended or timed out
  std::vector<std::string> lines;
  // The child's exit code when it ended by itself (also by answering SignalAtLine's signal),
  // else -1; and how long it took to end after the signal.
  int exitCode = -1;
  double secondsToExit = 0.0;
};

// The same with another signal, such as SIGTERM, which the child may answer by ending itself.
inline KilledRun SignalAtLine(const std::vector<std::string>& argv,
                              const std::function<bool(const std::string&)>& killAt, int timeoutSeconds, int signal,
                              std::chrono::microseconds delay = {});

inline KilledRun KillAtLine(const std::vector<std::string>& argv, const std::function<bool(const std::string&)>& killAt,
                            int timeoutSeconds, std::chrono::microseconds delay = {}) {
  return SignalAtLine(argv, killAt, timeoutSeconds, SIGKILL, delay);
}

inline KilledRun SignalAtLine(const std::vector<std::string>& argv,
                              const std::function<bool(const std::string&)>& killAt, int timeoutSeconds, int signal,
                              std::chrono::microseconds delay) {
  KilledRun run;
  int out[2];
  if (pipe(out) != 0) return run;
  const pid_t child = fork();
  if (child < 0) return run;
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    if (FILE* quiet = std::freopen("/dev/null", "w", stderr); !quiet) _exit(127);
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  close(out[1]);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  std::string pending;
  char buffer[4096];
  std::chrono::steady_clock::time_point signalled;
  bool ended = false;
  while (!run.killed) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    pollfd ready{out[0], POLLIN, 0};
    if (left <= 0 || poll(&ready, 1, static_cast<int>(left)) != 1) break;
    const ssize_t got = read(out[0], buffer, sizeof buffer);
    ended = got <= 0;
    if (ended) break;
    pending.append(buffer, static_cast<size_t>(got));
    for (size_t end; !run.killed && (end = pending.find('\n')) != std::string::npos;) {
      run.lines.push_back(pending.substr(0, end));
      pending.erase(0, end + 1);
      if (killAt(run.lines.back())) {
        if (delay.count() > 0) std::this_thread::sleep_for(delay);
        signalled = std::chrono::steady_clock::now();
        kill(child, signal);
        run.killed = true;
      }
    }
  }
  if (!run.killed && !ended) kill(child, SIGKILL);
  // What it printed before the signal is still in the pipe (a child that goes on after it is
  // read for a moment more at most).
  const auto drainUntil = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  for (pollfd ready{out[0], POLLIN, 0}; std::chrono::steady_clock::now() < drainUntil && poll(&ready, 1, 100) == 1;) {
    const ssize_t got = read(out[0], buffer, sizeof buffer);
    if (got <= 0) break;
    pending.append(buffer, static_cast<size_t>(got));
  }
  for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
    run.lines.push_back(pending.substr(0, end));
    pending.erase(0, end + 1);
  }
  close(out[0]);
  int status = 0;
  // A child that does not answer its signal within 10 s is killed: the run then shows -1.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > giveUp) kill(child, SIGKILL);
    usleep(10000);
  }
  run.secondsToExit = std::chrono::duration<double>(std::chrono::steady_clock::now() - signalled).count();
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}
