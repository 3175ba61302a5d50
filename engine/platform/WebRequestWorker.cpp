/*
 * Drives all http(s) transfers from one thread around a libcurl multi handle. Start queues a job
 * under the mutex and wakes the thread; each pass of Run takes queued jobs, ends aborted ones,
 * lets libcurl move data, reports finished ones and then sleeps in poll. Both kinds of ending go
 * through Finish, which releases the handle and calls the job's callback. Other threads share
 * incoming_ and stopping_ under the mutex, while running_ is used by the worker thread alone and
 * needs no lock.
 */
#include "engine/platform/WebRequestWorker.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

#include "engine/core/MainThread.h"
#include "engine/platform/Log.h"

namespace engine {

// One running job with the buffers libcurl writes into. libcurl keeps raw pointers to these
// members, so the object must stay at one address until its easy handle is cleaned up.
struct WebRequestWorker::Transfer {
  Job job;
  CURL* easy = nullptr;
  std::string body;
  std::string statusLine;
  char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

constexpr long kMaxRedirects = 32;
constexpr int kIdleWaitMilliseconds = 200;

size_t AppendBody(char* data, size_t size, size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  // libcurl treats any other return value as a write error and ends the transfer.
  return size * count;
}

// Keeps the last status line ("HTTP/1.1 404 Not Found"); after redirects that is the final one.
size_t KeepStatusLine(char* data, size_t size, size_t count, void* user) {
  const std::string_view line(data, size * count);
  // Called once per header line; ordinary headers are skipped, and each new status line overwrites
  // the last.
  if (line.starts_with("HTTP/")) {
    std::string& status = *static_cast<std::string*>(user);
    status.assign(line);
    while (!status.empty() && (status.back() == '\r' || status.back() == '\n')) status.pop_back();
  }
  return size * count;
}

void ConfigureEasy(CURL* easy, const std::string& url, int timeoutSeconds) {
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  // Keeps libcurl from using signals for time-outs, which would be unsafe in a program with
  // several threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are held to the same schemes, so a server cannot send the transfer on to a local
  // file address.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "PlimboYard");
  // 5 seconds become 5000 ms. For 0 the option stays unset, and libcurl's default is no limit.
  if (timeoutSeconds > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds) * 1000L);
}

// Turns libcurl's code and the HTTP status into one outcome. A 404 is still CURLE_OK to libcurl,
// since the exchange itself worked, so the status decides: it becomes a ProtocolError with the
// text "HTTP/1.1 404 Not Found" and keeps the server's body. Other codes are failures of the
// transfer, split into data and connection errors.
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
    // WebRequest::isTimedOut compares against this exact text, so the two must change together.
    outcome.error = "timeout";
  } else {
    // The buffer holds the more detailed message when libcurl wrote one; otherwise the general
    // text for the code is used.
    outcome.error = errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(code);
  }
  return outcome;
}

}  // namespace

WebRequestWorker& WebRequestWorker::Instance() {
  static WebRequestWorker worker;
  return worker;
}

WebRequestWorker::WebRequestWorker() {
  // The queues this worker hands results to must outlive it at exit; touching them here makes
  // them older, so they are destroyed after it.
  MainThread::HasPending();
  Log::ConsoleEnabled();
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
  // Started last, because Run uses multi_ straight away.
  thread_ = std::thread([this] { Run(); });
}

WebRequestWorker::~WebRequestWorker() {
  // The thread must be joined before the multi handle is freed, as Run works on it until it
  // returns.
  Shutdown();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

bool WebRequestWorker::Start(Job job) {
  {
    // The stop check and the push share one lock, so no job can be queued after Shutdown has set
    // the flag.
    std::lock_guard lock(mutex_);
    if (stopping_) return false;
    incoming_.push_back(std::move(job));
  }
  Wake();
  return true;
}

// curl_multi_wakeup may be called from any thread. A wake-up sent before the poll begins is kept
// and makes that poll return at once, so none is lost.
void WebRequestWorker::Wake() { curl_multi_wakeup(static_cast<CURLM*>(multi_)); }

void WebRequestWorker::Shutdown() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  Wake();
  // After the first join the thread is no longer joinable, so the destructor may call this again
  // after an explicit shutdown.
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
    // Runs before the perform step, so a job aborted while still queued ends without any data
    // being moved for it.
    FinishAbortedTransfers();
    int stillRunning = 0;
    curl_multi_perform(multi, &stillRunning);
    FinishDoneTransfers();
    // Sleeps until there is socket activity, a wake-up, a libcurl timer or 200 ms, whichever is
    // first.
    curl_multi_poll(multi, nullptr, 0, kIdleWaitMilliseconds, nullptr);
  }
  // Easy handles must leave the multi handle before they are cleaned up, and before the destructor
  // frees the multi handle.
  for (auto& transfer : running_) {
    curl_multi_remove_handle(multi, transfer->easy);
    curl_easy_cleanup(transfer->easy);
  }
  running_.clear();
}

void WebRequestWorker::TakeNewJobs() {
  std::vector<Job> jobs;
  {
    std::lock_guard lock(mutex_);
    // Swapping keeps the lock short: callers of Start are not held up while the transfers are set
    // up.
    jobs.swap(incoming_);
  }
  for (auto& job : jobs) {
    auto transfer = std::make_unique<Transfer>();
    transfer->job = std::move(job);
    transfer->easy = curl_easy_init();
    ConfigureEasy(transfer->easy, transfer->job.url, transfer->job.timeoutSeconds);
    curl_easy_setopt(transfer->easy, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(transfer->easy, CURLOPT_WRITEDATA, &transfer->body);
    curl_easy_setopt(transfer->easy, CURLOPT_HEADERFUNCTION, KeepStatusLine);
    curl_easy_setopt(transfer->easy, CURLOPT_HEADERDATA, &transfer->statusLine);
    curl_easy_setopt(transfer->easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    // Lets FinishDoneTransfers get from an easy handle back to its Transfer.
    curl_easy_setopt(transfer->easy, CURLOPT_PRIVATE, transfer.get());
    curl_multi_add_handle(static_cast<CURLM*>(multi_), transfer->easy);
    // Only the owning pointer moves into the vector, so the addresses given to libcurl above stay
    // valid when running_ grows.
    running_.push_back(std::move(transfer));
  }
}

void WebRequestWorker::FinishDoneTransfers() {
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    long status = 0;
    curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
    // Read before Finish, since removing the easy handle invalidates the message.
    const CURLcode code = message->data.result;
    Finish(*transfer, OutcomeOf(code, status, std::move(transfer->body), transfer->statusLine, transfer->errorBuffer));
  }
}

void WebRequestWorker::FinishAbortedTransfers() {
  // Collected first because Finish erases from running_, which would break a loop still walking
  // it.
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
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer.easy);
  curl_easy_cleanup(transfer.easy);
  // Taken out before the erase below destroys the transfer; from there on the reference must not
  // be used. The callback runs last, when running_ is already up to date.
  auto done = std::move(transfer.job.done);
  std::erase_if(running_, [&transfer](const auto& t) { return t.get() == &transfer; });
  if (done) done(std::move(outcome));
}

}  // namespace engine
