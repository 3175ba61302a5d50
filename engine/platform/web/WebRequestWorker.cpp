// The browser's side of the web requests: each http(s) transfer is a fetch of the page's own,
// run by the browser beside the game; its end is heard on the main thread between frames.
#include "engine/platform/WebRequestWorker.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <string>
#include <utility>

namespace engine {

struct WebRequestWorker::Transfer {
  Job job;
  emscripten_fetch_t* fetch = nullptr;
};

namespace {

WebTransferOutcome OutcomeOf(const emscripten_fetch_t& fetch) {
  WebTransferOutcome outcome;
  outcome.responseCode = fetch.status;
  if (fetch.status == 0) {
    // The browser tells a page nothing more about a refused, blocked or unreachable address.
    outcome.kind = WebTransferOutcome::Kind::ConnectionError;
    outcome.error = fetch.statusText[0] != '\0' ? fetch.statusText : "Cannot connect to destination host";
    return outcome;
  }
  outcome.body.assign(fetch.data, static_cast<size_t>(fetch.numBytes));
  if (fetch.status >= 400) {
    outcome.kind = WebTransferOutcome::Kind::ProtocolError;
    outcome.error = "HTTP/1.1 " + std::to_string(fetch.status) +
                    (fetch.statusText[0] != '\0' ? " " + std::string(fetch.statusText) : std::string());
    return outcome;
  }
  outcome.kind = WebTransferOutcome::Kind::Success;
  return outcome;
}

}  // namespace

WebRequestWorker& WebRequestWorker::Instance() {
  static WebRequestWorker worker;
  return worker;
}

std::optional<std::string> WebRequestWorker::Unavailable() { return std::nullopt; }

WebRequestWorker::WebRequestWorker() = default;

WebRequestWorker::~WebRequestWorker() { Shutdown(); }

bool WebRequestWorker::Start(Job job) {
  if (stopping_) return false;
  auto transfer = std::make_unique<Transfer>();
  transfer->job = std::move(job);
  emscripten_fetch_attr_t attributes;
  emscripten_fetch_attr_init(&attributes);
  std::strcpy(attributes.requestMethod, "GET");
  attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attributes.timeoutMSecs =
      transfer->job.timeoutSeconds > 0 ? static_cast<unsigned>(transfer->job.timeoutSeconds) * 1000u : 0u;
  attributes.userData = this;
  attributes.onsuccess = [](emscripten_fetch_t* fetch) {
    static_cast<WebRequestWorker*>(fetch->userData)->Ended(fetch, OutcomeOf(*fetch));
  };
  attributes.onerror = [](emscripten_fetch_t* fetch) {
    WebTransferOutcome outcome = OutcomeOf(*fetch);
    // A fetch that ends with neither an answer nor a reason ran out of its time.
    if (fetch->status == 0 && fetch->readyState == 4 && fetch->statusText[0] == '\0') outcome.error = "timeout";
    static_cast<WebRequestWorker*>(fetch->userData)->Ended(fetch, std::move(outcome));
  };
  Transfer& started = *transfer;
  running_.push_back(std::move(transfer));
  started.fetch = emscripten_fetch(&attributes, started.job.url.c_str());
  return true;
}

void WebRequestWorker::Ended(void* handle, WebTransferOutcome outcome) {
  auto* fetch = static_cast<emscripten_fetch_t*>(handle);
  for (auto& transfer : running_) {
    if (transfer->fetch == fetch) {
      transfer->fetch = nullptr;
      Finish(*transfer, std::move(outcome));
      break;
    }
  }
  emscripten_fetch_close(fetch);
}

void WebRequestWorker::Wake() {
  std::vector<Transfer*> aborted;
  for (auto& transfer : running_) {
    if (transfer->job.aborted && *transfer->job.aborted) aborted.push_back(transfer.get());
  }
  for (Transfer* transfer : aborted) {
    emscripten_fetch_t* fetch = std::exchange(transfer->fetch, nullptr);
    WebTransferOutcome outcome;
    outcome.kind = WebTransferOutcome::Kind::ConnectionError;
    outcome.error = "Request aborted";
    Finish(*transfer, std::move(outcome));
    if (fetch != nullptr) emscripten_fetch_close(fetch);  // closing a running fetch cancels it
  }
}

void WebRequestWorker::Shutdown() {
  stopping_ = true;
  // Nobody is left to hear transfers still running at exit.
  for (auto& transfer : running_) {
    if (transfer->fetch != nullptr) emscripten_fetch_close(std::exchange(transfer->fetch, nullptr));
  }
  running_.clear();
}

void WebRequestWorker::Finish(Transfer& transfer, WebTransferOutcome outcome) {
  auto done = std::move(transfer.job.done);
  std::erase_if(running_, [&transfer](const auto& t) { return t.get() == &transfer; });
  if (done) done(std::move(outcome));
}

}  // namespace engine
