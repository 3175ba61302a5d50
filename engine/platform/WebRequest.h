#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// One GET of an address:
//   file://PATH                 a local file (PATH absolute)
//   jar:file://PACKAGE!/INNER   a file inside the installed package. PACKAGE must be the data
//                               path; INNER is relative to it, and a leading "assets/" names the
//                               package's asset folder, which is the data folder itself
//   http://..., https://...     through libcurl on the worker thread, with a time-out
// Whatever the scheme, the result arrives on the main thread between frames: isDone() turns
// true and the completion callback runs inside work posted with MainThread::Post, so a routine
// can wait with Wait::Until([r] { return r->isDone(); }). The request keeps itself alive until
// it completes, so dropping the handle early is safe.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
 public:
  enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };
  using Completion = std::function<void(WebRequest&)>;

  static std::shared_ptr<WebRequest> Get(std::string url);

  // http(s) transfers sent whose outcome has not yet been handed to the main thread. A driver
  // that computes frames faster than real time (the headless run) waits for them between frames,
  // so an answer arrives at the same frame however long the network takes.
  static int TransfersInFlight();
  // Waits until no transfer is in flight or `limit` has passed; true when none is.
  static bool WaitForTransfers(std::chrono::milliseconds limit);

  // Seconds for the whole transfer; 0 means no limit. Set before Send.
  void SetTimeout(int seconds) { timeout_ = seconds < 0 ? 0 : seconds; }
  int timeout() const { return timeout_; }
  // The largest answer taken, in bytes (after any content decoding); 0 means no limit. A longer
  // answer is cut off there and ends as a DataProcessingError whose error() names the limit,
  // with no text. Set before Send.
  void SetMaxBytes(std::size_t bytes) { maxBytes_ = bytes; }
  std::size_t maxBytes() const { return maxBytes_; }
  // Runs on the main thread once the request is done (at once if it already is).
  void OnComplete(Completion completion);

  // Starts the request (once) and returns the handle to wait on.
  std::shared_ptr<WebRequest> Send();
  // Ends a running http(s) request as a connection error "Request aborted".
  void Abort();

  const std::string& url() const { return url_; }
  bool isDone() const { return done_.load(std::memory_order_acquire); }
  Result result() const { return result_; }
  std::int64_t responseCode() const { return responseCode_; }
  const std::string& text() const { return body_; }
  std::span<const std::uint8_t> data() const;
  const std::string& error() const { return error_; }
  bool isTimedOut() const { return result_ == Result::ConnectionError && error_ == "timeout"; }

  struct Passkey {
   private:
    Passkey() = default;
    friend class WebRequest;
  };
  WebRequest(Passkey, std::string url);

 private:
  struct Outcome {
    Result result = Result::ConnectionError;
    std::int64_t responseCode = 0;
    std::string body;
    std::string error;
  };

  Outcome ReadLocalFile() const;
  Outcome ReadPackageFile() const;
  void SendOverHttp();
  void DeliverOnMainThread(Outcome outcome);
  void Complete(Outcome outcome);

  std::string url_;
  int timeout_ = 0;
  std::size_t maxBytes_ = 0;
  bool sent_ = false;
  Completion completion_;
  std::shared_ptr<std::atomic<bool>> aborted_ = std::make_shared<std::atomic<bool>>(false);

  std::atomic<bool> done_{false};
  Result result_ = Result::InProgress;
  std::int64_t responseCode_ = 0;
  std::string body_;
  std::string error_;
};

}  // namespace engine
