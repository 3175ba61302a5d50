/*
 * Carries out one GET per object and hands the outcome to the main thread. Send picks a route by
 * scheme: file and package addresses are read at once on the calling thread, http(s) ones become a
 * job for the network worker. All routes end in DeliverOnMainThread, which posts Complete; that
 * fills in the result fields, marks the request done and runs the callback. A shared counter
 * tracks http(s) transfers from before their start until their outcome has been posted.
 */
#include "engine/platform/WebRequest.h"

#include <cctype>
#include <exception>
#include <filesystem>
#include <thread>
#include <utility>

#include "engine/core/MainThread.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"
#include "engine/platform/WebRequestWorker.h"

namespace engine {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kPackageScheme = "jar:file://";
constexpr std::string_view kPackageSeparator = "!/";
constexpr std::string_view kPackageAssetFolder = "assets/";

bool HasScheme(std::string_view url, std::string_view scheme) {
  if (url.size() < scheme.size()) return false;
  for (size_t i = 0; i < scheme.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
  }
  return true;
}

WebRequest::Result ResultOf(WebTransferOutcome::Kind kind) {
  switch (kind) {
    case WebTransferOutcome::Kind::Success: return WebRequest::Result::Success;
    case WebTransferOutcome::Kind::ConnectionError: return WebRequest::Result::ConnectionError;
    case WebTransferOutcome::Kind::ProtocolError: return WebRequest::Result::ProtocolError;
    case WebTransferOutcome::Kind::DataProcessingError: return WebRequest::Result::DataProcessingError;
  }
  return WebRequest::Result::ConnectionError;
}

// Trivially destructible, so a transfer ending on the worker thread during exit still finds it.
std::atomic<int> transfersInFlight{0};

// Resolves links and ".." first, so two spellings of one folder compare equal. An error on either
// side counts as different.
bool SamePath(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ecA;
  std::error_code ecB;
  const auto canonicalA = std::filesystem::weakly_canonical(a, ecA);
  const auto canonicalB = std::filesystem::weakly_canonical(b, ecB);
  return !ecA && !ecB && canonicalA == canonicalB;
}

}  // namespace

WebRequest::WebRequest(Passkey, std::string url) : url_(std::move(url)) {}

// Send needs shared_from_this, which works only on an object owned by a shared_ptr. The
// constructor must be public for make_shared, and the Passkey keeps other code from calling it.
std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
  return std::make_shared<WebRequest>(Passkey{}, std::move(url));
}

int WebRequest::TransfersInFlight() { return transfersInFlight.load(std::memory_order_acquire); }

// The count is tested before the deadline, so a limit of zero still returns true when nothing is
// in flight.
bool WebRequest::WaitForTransfers(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (TransfersInFlight() > 0) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// The view points into the request's own body: it is empty before completion and must not outlive
// the request.
std::span<const std::uint8_t> WebRequest::data() const {
  return {reinterpret_cast<const std::uint8_t*>(body_.data()), body_.size()};
}

// There is a single slot: a second callback set before completion replaces the first. On a
// finished request the callback runs at once, on the calling thread.
void WebRequest::OnComplete(Completion completion) {
  if (isDone()) {
    if (completion) completion(*this);
    return;
  }
  completion_ = std::move(completion);
}

std::shared_ptr<WebRequest> WebRequest::Send() {
  auto self = shared_from_this();
  if (sent_) {
    Log::Warning("WebRequest sent twice; the second send is ignored: " + url_);
    return self;
  }
  sent_ = true;
  if (HasScheme(url_, kPackageScheme)) {
    DeliverOnMainThread(ReadPackageFile());
  } else if (HasScheme(url_, kFileScheme)) {
    DeliverOnMainThread(ReadLocalFile());
  } else if (HasScheme(url_, "http://") || HasScheme(url_, "https://")) {
    SendOverHttp();
  } else {
    DeliverOnMainThread({Result::ConnectionError, 0, {}, "Unsupported protocol"});
  }
  return self;
}

void WebRequest::Abort() {
  if (isDone()) return;
  *aborted_ = true;
  // The flag is set before the wake-up, so the worker finds it when it looks. Only http(s) jobs
  // share the flag; a file outcome already posted is still delivered as it is.
  WebRequestWorker::Instance().Wake();
}

WebRequest::Outcome WebRequest::ReadLocalFile() const {
  const std::filesystem::path path(url_.substr(kFileScheme.size()));
  if (!path.is_absolute()) return {Result::ConnectionError, 0, {}, "file address is not an absolute path"};
  if (maxBytes_ != 0) {
    // A device or a pipe never ends, so only a regular file has a size to hold to the limit.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
      return {Result::ConnectionError, 0, {}, "not a regular file: " + path.string()};
    }
    const auto size = std::filesystem::file_size(path, ec);
    // A file of exactly maxBytes_ bytes is still accepted.
    if (!ec && size > maxBytes_) {
      return {Result::DataProcessingError, 0, {}, "the answer is larger than " + std::to_string(maxBytes_) + " bytes"};
    }
  }
  auto bytes = AtomicFile::Read(path);
  if (!bytes) return {Result::ConnectionError, 0, {}, "Cannot read file " + path.string()};
  // A file has no HTTP status, so a successful read reports 200 and a failed one 0.
  return {Result::Success, 200, std::move(*bytes), {}};
}

WebRequest::Outcome WebRequest::ReadPackageFile() const {
  const std::string_view rest = std::string_view(url_).substr(kPackageScheme.size());
  const size_t separator = rest.find(kPackageSeparator);
  if (separator == std::string_view::npos) return {Result::ConnectionError, 0, {}, "package address has no \"!/\""};
  const std::filesystem::path package(rest.substr(0, separator));
  std::string_view inner = rest.substr(separator + kPackageSeparator.size());
  std::error_code ec;
  if (!std::filesystem::is_directory(package, ec) || !SamePath(package, Application::dataPath())) {
    return {Result::ConnectionError, 0, {}, "not the installed package: " + package.string()};
  }
  // The prefix goes before the path check, so the check sees what will be joined: "assets/../x" is
  // judged as "../x".
  if (inner.starts_with(kPackageAssetFolder)) inner.remove_prefix(kPackageAssetFolder.size());
  if (!Resources::IsSafeRelativePath(inner)) {
    return {Result::ConnectionError, 0, {}, "path leaves the package: " + std::string(inner)};
  }
  const std::filesystem::path path = package / std::filesystem::path(inner);
  auto bytes = AtomicFile::Read(path);
  if (!bytes) return {Result::ConnectionError, 0, {}, "Cannot read file " + path.string()};
  return {Result::Success, 200, std::move(*bytes), {}};
}

void WebRequest::SendOverHttp() {
  if (auto why = WebRequestWorker::Unavailable()) {
    DeliverOnMainThread({Result::ConnectionError, 0, {}, std::move(*why)});
    return;
  }
  WebRequestWorker::Job job;
  job.url = url_;
  job.timeoutSeconds = timeout_;
  job.maxBytes = maxBytes_;
  job.aborted = aborted_;
  // The job holds a reference to the request, which keeps it alive when the caller has dropped its
  // handle.
  job.done = [self = shared_from_this()](WebTransferOutcome outcome) {
    self->DeliverOnMainThread(
        {ResultOf(outcome.kind), outcome.responseCode, std::move(outcome.body), std::move(outcome.error)});
    // Only once the outcome is posted: a driver that saw none in flight finds it in the queue.
    transfersInFlight.fetch_sub(1, std::memory_order_release);
  };
  // Counted before Start, because the worker may finish the job before Start returns and its
  // decrement must not come first.
  transfersInFlight.fetch_add(1, std::memory_order_acq_rel);
  if (!WebRequestWorker::Instance().Start(std::move(job))) {
    // A refused job is completed here instead, in the same order as above: post first, then lower
    // the count.
    DeliverOnMainThread({Result::ConnectionError, 0, {}, "the network worker has shut down"});
    transfersInFlight.fetch_sub(1, std::memory_order_release);
  }
}

// The lambda is mutable so that the body can be moved out of it rather than copied.
void WebRequest::DeliverOnMainThread(Outcome outcome) {
  MainThread::Post(
      [self = shared_from_this(), outcome = std::move(outcome)]() mutable { self->Complete(std::move(outcome)); });
}

void WebRequest::Complete(Outcome outcome) {
  result_ = outcome.result;
  responseCode_ = outcome.responseCode;
  body_ = std::move(outcome.body);
  error_ = std::move(outcome.error);
  // Stored after the result fields with release order, so a thread that sees isDone() true also
  // sees them complete. It also comes before the callback, which can therefore rely on isDone().
  done_.store(true, std::memory_order_release);
  // Taking the callback out of the member frees its captures when this call ends. One that
  // captured the request's own handle would otherwise keep the request alive for good.
  auto completion = std::move(completion_);
  completion_ = nullptr;
  if (!completion) return;
  // An exception from the callback stops here, so it cannot reach the code that runs the posted
  // work.
  try {
    completion(*this);
  } catch (const std::exception& e) {
    Log::Exception(std::string("WebRequest completion failed: ") + e.what());
  } catch (...) {
    Log::Exception("WebRequest completion failed with an unknown exception");
  }
}

}  // namespace engine
