/*
 * Sends one web request with a time and size limit and reports its end through callbacks. A failed
 * transfer runs the failure callback; otherwise the parser gets the success callback, and a false
 * result from it also counts as failure.
 */
#include "game/data/ServerTimeRequest.h"

#include <utility>

#include "engine/platform/WebRequest.h"
#include "game/core/URL.h"
#include "game/data/ZorvParseManager.h"
#include "game/util/ZorvDebug.h"
#include "game/util/ZorvUtil.h"

void ServerTimeRequest::GetServerTimeAsync(std::function<void(bool)> AfterDownloadAction,
                                           std::function<void()> failedCB) {
  auto request = engine::WebRequest::Get(URL::SERVER_TIME_URL);
  request->SetTimeout(TimeoutSeconds);
  request->SetMaxBytes(MaxAnswerBytes);
  // The handler owns both callbacks, since the answer can arrive after this call has returned.
  request->OnComplete([after = std::move(AfterDownloadAction), failed = std::move(failedCB)](engine::WebRequest& done) {
    if (done.result() != engine::WebRequest::Result::Success) {
      ZorvDebug::Log("Server time request failed: " + done.error());
      ZorvUtil::SafeCall(failed);
      return;
    }
    if (!ZorvParseManager::ParseServerTimeData(done.text(), after)) ZorvUtil::SafeCall(failed);
  });
  request->Send();
}
