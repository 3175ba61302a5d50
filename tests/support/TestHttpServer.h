#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// A real HTTP/1.1 server on 127.0.0.1 with a port the system picks, for tests of code that
// downloads. It serves canned routes (status, body, an optional delay before answering, to
// force time-outs), counts requests, and stops cleanly: a delayed answer is cut short when the
// server shuts down. Unknown paths get 404. Every answer closes its connection.
class TestHttpServer {
 public:
  struct Route {
    int status = 200;
    std::string body;
    std::chrono::milliseconds delay{0};
    std::string contentType = "application/json";
    // Without a Content-Length the answer ends where the server closes the connection.
    bool announceLength = true;
  };

  TestHttpServer() {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) throw std::runtime_error("TestHttpServer: socket failed");
    const int on = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listenFd_, 64) != 0) {
      ::close(listenFd_);
      throw std::runtime_error("TestHttpServer: cannot listen on 127.0.0.1");
    }
    socklen_t length = sizeof address;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    acceptThread_ = std::thread([this] { AcceptLoop(); });
  }

  ~TestHttpServer() { Stop(); }
  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;

  void SetRoute(const std::string& path, Route route) {
    // Routes can change while the server runs: Serve copies the route under this lock, so an
    // answer under way keeps the old one. The path must have no query, because Serve cuts the
    // query off before the lookup.
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(route);
  }

  int port() const { return port_; }
  // "http://127.0.0.1:PORT" followed by the path (which may carry a query).
  std::string url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
  }

  int RequestCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(targets_.size());
  }
  int RequestCount(std::string_view path) const {
    std::lock_guard lock(mutex_);
    int count = 0;
    // The query is ignored: "/master?t=1" and "/master?t=2" both count for "/master".
    for (const auto& target : targets_) count += PathOf(target) == path ? 1 : 0;
    return count;
  }
  // Every request target in arrival order, query included ("/master?t=123").
  std::vector<std::string> RequestTargets() const {
    std::lock_guard lock(mutex_);
    return targets_;
  }

  void Stop() {
    {
      std::lock_guard lock(mutex_);
      // Lets a test stop the server early; the destructor's call then returns here.
      if (stopping_) return;
      stopping_ = true;
    }
    wake_.notify_all();
    // Only the accepting thread adds connections, so the list is final after this join.
    if (acceptThread_.joinable()) acceptThread_.join();
    std::vector<std::thread> connections;
    {
      std::lock_guard lock(mutex_);
      // Taken out under the lock but joined without it: Serve needs the same mutex to finish, so
      // joining while holding it would deadlock.
      connections.swap(connections_);
    }
    for (auto& connection : connections) connection.join();
    ::close(listenFd_);
  }

 private:
  static std::string_view PathOf(std::string_view target) { return target.substr(0, target.find('?')); }

  static std::string ReasonPhrase(int status) {
    switch (status) {
      case 200: return "OK";
      case 204: return "No Content";
      case 301: return "Moved Permanently";
      case 302: return "Found";
      case 400: return "Bad Request";
      case 403: return "Forbidden";
      case 404: return "Not Found";
      case 500: return "Internal Server Error";
      case 503: return "Service Unavailable";
      default: return "Status";
    }
  }

  bool Stopping() const {
    std::lock_guard lock(mutex_);
    return stopping_;
  }

  void AcceptLoop() {
    while (!Stopping()) {
      pollfd watch{listenFd_, POLLIN, 0};
      // A plain accept would block until a client came. The 20 ms limit lets the loop see the
      // stopping flag soon.
      if (::poll(&watch, 1, 20) <= 0) continue;
      const int client = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) continue;
      std::lock_guard lock(mutex_);
      // Finished threads stay in the list until Stop joins them.
      connections_.emplace_back([this, client] { Serve(client); });
    }
  }

  // Reads up to the end of the request head; false when the client went away or stopped.
  bool ReadRequestHead(int client, std::string& head) {
    char buffer[4096];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Searches everything received so far, so a blank line split between two reads is still found.
    while (head.find("\r\n\r\n") == std::string::npos) {
      // The size is checked before each read, so the head can pass 65536 by at most one buffer.
      if (Stopping() || std::chrono::steady_clock::now() > deadline || head.size() > 65536) return false;
      pollfd watch{client, POLLIN, 0};
      if (::poll(&watch, 1, 20) <= 0) continue;
      const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) return false;
      head.append(buffer, static_cast<size_t>(got));
    }
    return true;
  }

  void Serve(int client) {
    std::string head;
    if (!ReadRequestHead(client, head)) {
      ::close(client);
      return;
    }
    const size_t methodEnd = head.find(' ');
    const size_t targetEnd = head.find(' ', methodEnd + 1);
    const std::string target =
        methodEnd == std::string::npos ? "/" : head.substr(methodEnd + 1, targetEnd - methodEnd - 1);
    Route route{404, "no such route", std::chrono::milliseconds(0), "text/plain"};
    {
      std::lock_guard lock(mutex_);
      targets_.push_back(target);
      const auto found = routes_.find(std::string(PathOf(target)));
      if (found != routes_.end()) route = found->second;
    }
    if (route.delay.count() > 0) {
      std::unique_lock lock(mutex_);
      if (wake_.wait_for(lock, route.delay, [this] { return stopping_; })) {
        lock.unlock();
        ::close(client);
        return;
      }
    }
    const std::string response =
        "HTTP/1.1 " + std::to_string(route.status) + " " + ReasonPhrase(route.status) +
        "\r\nContent-Type: " + route.contentType +
        (route.announceLength ? "\r\nContent-Length: " + std::to_string(route.body.size()) : "") +
        "\r\nConnection: close\r\n\r\n" + route.body;
    size_t sent = 0;
    while (sent < response.size()) {
      const ssize_t n = ::send(client, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<size_t>(n);
    }
    ::shutdown(client, SHUT_WR);
    ::close(client);
  }

  // The socket and port are set before the accepting thread starts, and the socket is closed after
  // the joins, so both are read without the lock.
  int listenFd_ = -1;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::map<std::string, Route> routes_;
  std::vector<std::string> targets_;
  std::vector<std::thread> connections_;
  std::thread acceptThread_;
};
