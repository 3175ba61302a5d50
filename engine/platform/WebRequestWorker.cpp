/*
 * Runs http(s) transfers side by side on one background thread through libcurl's multi interface.
 * Start puts a job into a queue under the mutex and wakes the thread; Run moves queued jobs into
 * running transfers, drops the aborted ones, lets libcurl work and reports what has ended. Both
 * kinds of ending pass through Finish, which frees the handle and calls the job's callback on the
 * worker thread. The mutex guards only the queue and the stop flag, since the list of running
 * transfers belongs to the worker thread alone.
 */
#include "engine/platform/WebRequestWorker.h"

#include "engine/platform/CurlLibrary.h"

#include <algorithm>
#include <utility>

#include "engine/core/MainThread.h"
#include "engine/platform/Log.h"

namespace engine {

// libcurl holds raw pointers to this object, its status line and its error buffer, so it must stay
// at one address until its easy handle is cleaned up. The list therefore owns it through a
// unique_ptr, which can move without moving the object.
struct WebRequestWorker::Transfer {
  Job job;
  CURL* easy = nullptr;
  std::string body;
  bool tooLarge = false;
  std::string statusLine;
  char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

constexpr long kMaxRedirects = 32;

// Only a worker made once the library has loaded runs any of this.
const CurlLibrary& Curl() { return *CurlLibrary::Get(); }
// Longest sleep between rounds. An abort flag set without a Wake is noticed after about this long
// on an idle connection.
constexpr int kIdleWaitMilliseconds = 200;

size_t AppendBody(char* data, size_t size, size_t count, void* user) {
  auto& transfer = *static_cast<WebRequestWorker::Transfer*>(user);
  const size_t bytes = size * count;
  const size_t limit = transfer.job.maxBytes;
  // Compares against the room left, not the sum: with a limit of 100 and 90 bytes held, 10 more
  // fit and 11 are refused. The min keeps the unsigned subtraction from wrapping.
  if (limit != 0 && bytes > limit - std::min(limit, transfer.body.size())) {
    // Taking fewer bytes than offered ends the transfer with a write error.
    transfer.tooLarge = true;
    return 0;
  }
  transfer.body.append(data, bytes);
  return bytes;
}

std::string TooLargeError(size_t limit) { return "the answer is larger than " + std::to_string(limit) + " bytes"; }

// Keeps the last status line ("HTTP/1.1 404 Not Found"); after redirects that is the final one.
size_t KeepStatusLine(char* data, size_t size, size_t count, void* user) {
  const std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) {
    std::string& status = *static_cast<std::string*>(user);
    status.assign(line);
    while (!status.empty() && (status.back() == '\r' || status.back() == '\n')) status.pop_back();
  }
  // Any other count would make libcurl fail the transfer, so lines of no interest are reported as
  // consumed too.
  return size * count;
}

void ConfigureEasy(CURL* easy, const std::string& url, int timeoutSeconds, size_t maxBytes) {
  Curl().easy_setopt(easy, CURLOPT_URL, url.c_str());
  // Keeps libcurl from using signals for timeouts, which are process-wide and do not suit a
  // transfer on a background thread.
  Curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  Curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  Curl().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  Curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  Curl().easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  Curl().easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  Curl().easy_setopt(easy, CURLOPT_USERAGENT, "PlimboYard");
  if (timeoutSeconds > 0) Curl().easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds) * 1000L);
  // An answer that announces its length is refused before any of it is read.
  if (maxBytes > 0) Curl().easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
}

// CURLE_OK only means that the exchange completed, so a 404 arrives here with that code and the
// status decides the kind. Its body is kept along with the error.
WebTransferOutcome OutcomeOf(CURLcode code, long status, std::string body, const std::string& statusLine,
                             const char* errorBuffer) {
  WebTransferOutcome outcome;
  outcome.responseCode = status;
  outcome.body = std::move(body);
  if (code == CURLE_OK) {
    if (status >= 400) {
      outcome.kind = WebTransferOutcome::Kind::ProtocolError;
      outcome.error = statusLine.empty() ? "HTTP error " + std::to_string(status) : statusLine;
    } else {
      outcome.kind = WebTransferOutcome::Kind::Success;
    }
    return outcome;
  }
  if (code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING) {
    outcome.kind = WebTransferOutcome::Kind::DataProcessingError;
  } else {
    outcome.kind = WebTransferOutcome::Kind::ConnectionError;
  }
  if (code == CURLE_OPERATION_TIMEDOUT) {
    outcome.error = "timeout";
  } else {
    // The buffer starts zeroed and libcurl may leave it so; the generic text for the code then
    // stands in.
    outcome.error = errorBuffer[0] != '\0' ? errorBuffer : Curl().easy_strerror(code);
  }
  return outcome;
}

}  // namespace

WebRequestWorker& WebRequestWorker::Instance() {
  static WebRequestWorker worker;
  return worker;
}

std::optional<std::string> WebRequestWorker::Unavailable() {
  if (CurlLibrary::Get() != nullptr) return std::nullopt;
  return "the network library cannot be loaded: " + CurlLibrary::LoadError();
}

WebRequestWorker::WebRequestWorker() {
  // The queues this worker hands results to must outlive it at exit; touching them here makes
  // them older, so they are destroyed after it.
  MainThread::HasPending();
  Log::ConsoleEnabled();
  // Without the library the worker stays idle and refuses every job.
  if (CurlLibrary::Get() == nullptr) return;
  Curl().global_init(CURL_GLOBAL_DEFAULT);
  multi_ = Curl().multi_init();
  // Started last, because Run reads multi_ without a lock.
  thread_ = std::thread([this] { Run(); });
}

WebRequestWorker::~WebRequestWorker() {
  // The thread must be joined before the multi handle it uses is freed.
  Shutdown();
  if (multi_ != nullptr) Curl().multi_cleanup(static_cast<CURLM*>(multi_));
}

bool WebRequestWorker::Start(Job job) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_ || multi_ == nullptr) return false;
    incoming_.push_back(std::move(job));
  }
  // Called after the lock is released, so the woken thread need not wait for it.
  Wake();
  return true;
}

void WebRequestWorker::Wake() {
  if (multi_ != nullptr) Curl().multi_wakeup(static_cast<CURLM*>(multi_));
}

void WebRequestWorker::Shutdown() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  Wake();
  // A second call, such as the destructor's after an explicit Shutdown, finds nothing to join.
  // Calling this from a `done` callback would make the thread join itself.
  if (thread_.joinable()) thread_.join();
}

void WebRequestWorker::Run() {
  auto* multi = static_cast<CURLM*>(multi_);
  while (true) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) break;
    }
    TakeNewJobs();
    // Comes after taking new jobs and before any network work, so a job aborted while still queued
    // ends without being sent.
    FinishAbortedTransfers();
    int stillRunning = 0;
    Curl().multi_perform(multi, &stillRunning);
    FinishDoneTransfers();
    Curl().multi_poll(multi, nullptr, 0, kIdleWaitMilliseconds, nullptr);
  }
  for (auto& transfer : running_) {
    Curl().multi_remove_handle(multi, transfer->easy);
    Curl().easy_cleanup(transfer->easy);
  }
  running_.clear();
}

void WebRequestWorker::TakeNewJobs() {
  std::vector<Job> jobs;
  {
    std::lock_guard lock(mutex_);
    // Swapping keeps the lock short: handles are set up without blocking callers of Start.
    jobs.swap(incoming_);
  }
  for (auto& job : jobs) {
    auto transfer = std::make_unique<Transfer>();
    transfer->job = std::move(job);
    transfer->easy = Curl().easy_init();
    ConfigureEasy(transfer->easy, transfer->job.url, transfer->job.timeoutSeconds, transfer->job.maxBytes);
    Curl().easy_setopt(transfer->easy, CURLOPT_WRITEFUNCTION, AppendBody);
    Curl().easy_setopt(transfer->easy, CURLOPT_WRITEDATA, transfer.get());
    Curl().easy_setopt(transfer->easy, CURLOPT_HEADERFUNCTION, KeepStatusLine);
    Curl().easy_setopt(transfer->easy, CURLOPT_HEADERDATA, &transfer->statusLine);
    Curl().easy_setopt(transfer->easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    // Leads from a finished easy handle back to its Transfer in FinishDoneTransfers.
    Curl().easy_setopt(transfer->easy, CURLOPT_PRIVATE, transfer.get());
    Curl().multi_add_handle(static_cast<CURLM*>(multi_), transfer->easy);
    running_.push_back(std::move(transfer));
  }
}

void WebRequestWorker::FinishDoneTransfers() {
  int left = 0;
  while (CURLMsg* message = Curl().multi_info_read(static_cast<CURLM*>(multi_), &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* transfer = nullptr;
    Curl().easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    long status = 0;
    Curl().easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
    // Copied now because the message is no longer valid once Finish removes the handle.
    const CURLcode code = message->data.result;
    // Checked before OutcomeOf, which would see only a write error or a connection error and could
    // not name the limit.
    if (transfer->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      WebTransferOutcome outcome;
      outcome.kind = WebTransferOutcome::Kind::DataProcessingError;
      outcome.responseCode = status;
      outcome.error = TooLargeError(transfer->job.maxBytes);
      Finish(*transfer, std::move(outcome));
      continue;
    }
    Finish(*transfer, OutcomeOf(code, status, std::move(transfer->body), transfer->statusLine, transfer->errorBuffer));
  }
}

void WebRequestWorker::FinishAbortedTransfers() {
  // Collected first, since Finish erases from running_ and would upset a loop over it.
  std::vector<Transfer*> aborted;
  for (auto& transfer : running_) {
    if (transfer->job.aborted && *transfer->job.aborted) aborted.push_back(transfer.get());
  }
  for (Transfer* transfer : aborted) {
    WebTransferOutcome outcome;
    outcome.kind = WebTransferOutcome::Kind::ConnectionError;
    outcome.error = "Request aborted";
    Finish(*transfer, std::move(outcome));
  }
}

void WebRequestWorker::Finish(Transfer& transfer, WebTransferOutcome outcome) {
  Curl().multi_remove_handle(static_cast<CURLM*>(multi_), transfer.easy);
  Curl().easy_cleanup(transfer.easy);
  // Moved out before the erase destroys the transfer; `transfer` dangles from there on.
  auto done = std::move(transfer.job.done);
  std::erase_if(running_, [&transfer](const auto& t) { return t.get() == &transfer; });
  // Runs last and with no lock held, so the callback may call Start for a follow-up request.
  if (done) done(std::move(outcome));
}

}  // namespace engine
