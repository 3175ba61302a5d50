#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

// Runs `argv` in a child process (stderr to /dev/null), reads its stdout line by line and kills
// it with SIGKILL as soon as a line satisfies `killAt`, as a phone's system stops a game without
// warning; then reaps it. The lines are those read up to and with that one. A `killAt` that never
// takes a line watches the child to its end (or the time-out), with all it printed.
//
//   KilledRun run = KillAtLine({"/path/plimbo", "--headless"}, [](const std::string& line) {
//     return line.find("\"reward\"") != std::string::npos;
//   }, 120);
struct KilledRun {
  bool killed = false;  // killed at a line `killAt` took; false when the child ended or timed out
  std::vector<std::string> lines;
  int exitCode = -1;  // the child's exit code when it ended by itself, else -1
};

inline KilledRun KillAtLine(const std::vector<std::string>& argv, const std::function<bool(const std::string&)>& killAt,
                            int timeoutSeconds) {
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
        kill(child, SIGKILL);
        run.killed = true;
      }
    }
  }
  if (!run.killed && !ended) kill(child, SIGKILL);
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!run.killed && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  return run;
}
