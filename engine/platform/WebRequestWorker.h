#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// How a finished transfer ended, as the worker hands it back.
struct WebTransferOutcome {
  enum class Kind { Success, ConnectionError, ProtocolError, DataProcessingError };
  Kind kind = Kind::ConnectionError;
  std::int64_t responseCode = 0;
  std::string body;
  std::string error;
};

// The one thread that runs every http(s) transfer, all of them at once through libcurl's multi
// interface, so a slow server never holds up another request. `done` runs on this thread; the
// caller hands the outcome on to the main thread. At exit the thread is stopped and joined:
// transfers still running then are dropped without a callback, since nobody is left to hear it.
class WebRequestWorker {
 public:
  struct Job {
    std::string url;
    int timeoutSeconds = 0;    // 0: no limit
    std::size_t maxBytes = 0;  // 0: no limit
    std::shared_ptr<std::atomic<bool>> aborted;
    std::function<void(WebTransferOutcome)> done;
  };

  static WebRequestWorker& Instance();
  // Why no transfer can run in this process (the network library is missing), or nothing.
  static std::optional<std::string> Unavailable();
  // False once the worker has shut down; the job is then not run.
  bool Start(Job job);
  void Wake();  // look at abort flags now
  void Shutdown();

  ~WebRequestWorker();
  WebRequestWorker(const WebRequestWorker&) = delete;
  WebRequestWorker& operator=(const WebRequestWorker&) = delete;

  // One running transfer, with the body read so far (defined with the worker).
  struct Transfer;

 private:
  WebRequestWorker();
  void Run();
  void TakeNewJobs();
  void FinishDoneTransfers();
  void FinishAbortedTransfers();
  void Finish(Transfer& transfer, WebTransferOutcome outcome);
  // In the browser build, where the browser runs each transfer (`fetch` is its handle).
  void Ended(void* fetch, WebTransferOutcome outcome);

  void* multi_ = nullptr;  // CURLM*
  std::mutex mutex_;
  std::vector<Job> incoming_;
  bool stopping_ = false;
  std::vector<std::unique_ptr<Transfer>> running_;
  std::thread thread_;
};

}  // namespace engine
