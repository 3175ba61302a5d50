/*
 * Checks web requests against a local HTTP server and against files on disk. Send starts the work,
 * and the result is posted to the main thread, where it sets the state that isDone reports and
 * runs the callbacks. The tests must therefore pump the main thread, through PumpMainThreadUntil
 * or RunPending, before they look at a result. Failures come back as a Result value with an error
 * text and are not thrown at the caller. File and package addresses go through the same steps
 * without a server.
 */
#include "engine/platform/WebRequest.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/MainThread.h"
#include "engine/platform/Application.h"
#include "support/LogCapture.h"
#include "support/MainThreadPump.h"
#include "support/TempDir.h"
#include "support/TestHttpServer.h"

using engine::WebRequest;
using namespace std::chrono_literals;

namespace {

// Sends one request and pumps the main thread until it is done. A request that does not finish is
// recorded as a failure, but it is still returned, so the caller's own checks run as well.
std::shared_ptr<WebRequest> SendAndWait(const std::string& url, int timeoutSeconds = 5) {
  auto request = WebRequest::Get(url);
  request->SetTimeout(timeoutSeconds);
  request->Send();
  EXPECT_TRUE(PumpMainThreadUntil([&] { return request->isDone(); })) << url;
  return request;
}

class WebRequestHttpTest : public ::testing::Test {
 protected:
  // A member, so each test gets its own server and its own routes.
  TestHttpServer server;
};

TEST_F(WebRequestHttpTest, A200DeliversTheBodyOnlyThroughTheMainThread) {
  server.SetRoute("/master/game", {200, R"({"gameMaster":{}})"});
  auto request = WebRequest::Get(server.url("/master/game?t=1700000000"));
  int completions = 0;
  // The callback holds a reference to completions, so the test has to pump until it has run before
  // the variable goes away.
  request->OnComplete([&](WebRequest& done) {
    EXPECT_TRUE(done.isDone());
    ++completions;
  });
  request->Send();

  // However long the worker takes, nothing changes until the main thread runs posted work.
  while (!engine::MainThread::HasPending()) std::this_thread::sleep_for(1ms);
  // The answer is already queued at this point, but the request must not change until the main
  // thread takes it.
  EXPECT_FALSE(request->isDone());
  EXPECT_EQ(completions, 0);
  ASSERT_TRUE(PumpMainThreadUntil([&] { return request->isDone(); }));

  EXPECT_EQ(completions, 1);
  EXPECT_EQ(request->result(), WebRequest::Result::Success);
  EXPECT_EQ(request->responseCode(), 200);
  EXPECT_EQ(request->text(), R"({"gameMaster":{}})");
  EXPECT_EQ(request->data().size(), request->text().size());
  EXPECT_TRUE(request->error().empty());
  // The server saw the query string unchanged, and a single request.
  EXPECT_EQ(server.RequestTargets(), std::vector<std::string>{"/master/game?t=1700000000"});
}

TEST_F(WebRequestHttpTest, AnAnswerLargerThanItsLimitIsCutOffThere) {
  // 8 << 20 is 8 MiB, far above the limit of 64 << 10, which is 65536 bytes.
  const std::string huge(8 << 20, 'x');
  server.SetRoute("/announced", {200, huge});
  server.SetRoute("/streamed", {200, huge, 0ms, "text/plain", false});
  // This body is exactly as long as the limit, which must still be accepted.
  server.SetRoute("/fits", {200, std::string(64 << 10, 'x'), 0ms, "text/plain", false});
  for (const char* path : {"/announced", "/streamed", "/fits"}) {
    SCOPED_TRACE(path);
    auto request = WebRequest::Get(server.url(path));
    request->SetTimeout(5);
    request->SetMaxBytes(64 << 10);
    request->Send();
    ASSERT_TRUE(PumpMainThreadUntil([&] { return request->isDone(); }));
    if (std::string_view(path) == "/fits") {
      EXPECT_EQ(request->result(), WebRequest::Result::Success);
      EXPECT_EQ(request->text().size(), 64u << 10);
      continue;
    }
    EXPECT_EQ(request->result(), WebRequest::Result::DataProcessingError);
    EXPECT_EQ(request->error(), "the answer is larger than 65536 bytes");
    // The part that arrived before the cut is dropped, so a caller cannot mistake it for the full
    // answer.
    EXPECT_TRUE(request->text().empty());
  }
}

TEST_F(WebRequestHttpTest, A404IsAProtocolErrorThatKeepsItsCodeAndBody) {
  server.SetRoute("/missing", {404, "gone"});
  auto request = SendAndWait(server.url("/missing"));
  EXPECT_EQ(request->result(), WebRequest::Result::ProtocolError);
  EXPECT_EQ(request->responseCode(), 404);
  // An error status still delivers the body, unlike an answer that breaks the size limit.
  EXPECT_EQ(request->text(), "gone");
  EXPECT_EQ(request->error(), "HTTP/1.1 404 Not Found");
}

TEST_F(WebRequestHttpTest, ASlowServerTimesOutWithoutHoldingUpOtherRequests) {
  server.SetRoute("/slow", {200, "late", 3000ms});
  server.SetRoute("/fast", {200, "quick"});
  const auto start = std::chrono::steady_clock::now();
  auto slow = WebRequest::Get(server.url("/slow"));
  // The time-out of one second is well below the server's delay of three.
  slow->SetTimeout(1);
  slow->Send();
  // This pumps the main thread while the slow request is pending, so it would also deliver the
  // slow result if that were ready.
  auto fast = SendAndWait(server.url("/fast"));
  EXPECT_FALSE(slow->isDone()) << "the fast answer came while the slow one was still waiting";
  EXPECT_EQ(fast->text(), "quick");

  ASSERT_TRUE(PumpMainThreadUntil([&] { return slow->isDone(); }));
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(slow->result(), WebRequest::Result::ConnectionError);
  EXPECT_EQ(slow->error(), "timeout");
  EXPECT_TRUE(slow->isTimedOut());
  // No status arrived before the time-out, so the code stays 0.
  EXPECT_EQ(slow->responseCode(), 0);
  // 2800 ms lies between the time-out at 1000 ms and the answer at 3000 ms, which leaves room for
  // a slow machine and still tells the two apart.
  EXPECT_LT(elapsed, 2800ms) << "gave up at the time-out, not when the server answered";
}

TEST_F(WebRequestHttpTest, WaitingForTransfersEndsOnceTheAnswerIsQueuedForTheMainThread) {
  server.SetRoute("/late", {200, "late", 300ms});
  // Transfers are counted for the whole process, so one left running by an earlier test would show
  // up here.
  ASSERT_TRUE(WebRequest::WaitForTransfers(0ms)) << "nothing is in flight before a send";
  auto request = WebRequest::Get(server.url("/late"));
  request->SetTimeout(5);
  request->Send();
  EXPECT_EQ(WebRequest::TransfersInFlight(), 1);
  // The server waits 300 ms, so a wait of 50 ms has to give up and return false.
  EXPECT_FALSE(WebRequest::WaitForTransfers(50ms));

  ASSERT_TRUE(WebRequest::WaitForTransfers(5000ms));
  // A transfer stops counting once its answer is queued, which is before the request itself is
  // done.
  EXPECT_FALSE(request->isDone()) << "the answer waits for the main thread";
  engine::MainThread::RunPending();
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->text(), "late");
}

TEST_F(WebRequestHttpTest, NothingListeningIsAConnectionError) {
  // The address is taken while the server still runs, so that it names a port that was really in
  // use.
  const std::string url = server.url("/x");
  server.Stop();
  auto request = SendAndWait(url);
  EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError);
  EXPECT_FALSE(request->error().empty());
}

TEST_F(WebRequestHttpTest, DroppedHandlesAndThrowingCallbacksAreSafe) {
  server.SetRoute("/ok", {200, "fine"});
  LogCapture log;
  // Declared outside the block, because the callback writes to it after the request handle is
  // gone.
  bool ran = false;
  {
    auto request = WebRequest::Get(server.url("/ok"));
    request->OnComplete([&](WebRequest&) {
      // Set before the throw, since the pump below waits for it.
      ran = true;
      throw std::runtime_error("caller is gone");
    });
    request->Send();
  }
  ASSERT_TRUE(PumpMainThreadUntil([&] { return ran; }));
  // The exception is caught and logged where the callback is run, so it does not reach the code
  // that pumps the main thread.
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Exception), 1);
  EXPECT_FALSE(log.Contains("fine")) << "bodies are never logged";
}

TEST_F(WebRequestHttpTest, AbortEndsARunningRequest) {
  server.SetRoute("/slow", {200, "late", 3000ms});
  auto request = WebRequest::Get(server.url("/slow"));
  request->Send();
  // Gives the transfer time to start, so that the abort hits a running request.
  std::this_thread::sleep_for(50ms);
  request->Abort();
  // The limit of 2000 ms is shorter than the server's delay, so waiting for the answer would fail
  // here.
  ASSERT_TRUE(PumpMainThreadUntil([&] { return request->isDone(); }, 2000ms));
  EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError);
  EXPECT_EQ(request->error(), "Request aborted");
}

// The worker is joined at exit even while a transfer waits on a server that never answers.
TEST(WebRequestExit, AProcessExitsPromptlyWithARequestInFlight) {
  // The threadsafe style starts the test program anew for the child, which avoids forking a
  // process that already has worker threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child waits until the server has counted the request, so it exits in the middle of a
  // transfer. std::exit runs static destructors but not those of local variables, so the server is
  // still there and still silent while the worker is joined.
  EXPECT_EXIT(
      {
        TestHttpServer hanging;
        hanging.SetRoute("/hang", {200, "", 60000ms});
        auto request = WebRequest::Get(hanging.url("/hang"));
        request->Send();
        while (hanging.RequestCount() == 0) std::this_thread::sleep_for(1ms);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

class WebRequestFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(package / "Data");
    std::ofstream(package / "Data" / "Data.bytes", std::ios::binary) << R"({"DBKey":"k"})";
    // A real file beside the package, so a refused read cannot be mistaken for a missing file.
    std::ofstream(dir / "outside.txt") << "private";
    engine::Application::SetDataPath(package);
  }
  void TearDown() override { engine::Application::SetDataPath({}); }
  // The part before "!/" names the package and the part after it names the file inside.
  std::string PackageUrl(const std::string& inner) const { return "jar:file://" + package.string() + "!/" + inner; }

  TempDir dir;
  // Declared after dir because it is built from it, and members are initialised in the order they
  // are declared.
  std::filesystem::path package = dir / "assets";
};

TEST_F(WebRequestFileTest, PackageReadsFindTheAssetFolderInsideTheInstalledPackage) {
  // The package folder is itself the asset folder, so a leading "assets/" is optional and both
  // forms reach the same file.
  for (const char* inner : {"assets/Data/Data.bytes", "Data/Data.bytes"}) {
    auto request = SendAndWait(PackageUrl(inner));
    EXPECT_EQ(request->result(), WebRequest::Result::Success) << inner << ": " << request->error();
    EXPECT_EQ(request->text(), R"({"DBKey":"k"})");
  }
}

TEST_F(WebRequestFileTest, PackageReadsThatLeaveThePackageAreRefused) {
  // The first four use the right package but climb out of it or add an absolute path; the other
  // three get the package part itself wrong.
  const std::string refused[] = {
      PackageUrl("assets/../outside.txt"),
      PackageUrl("../outside.txt"),
      PackageUrl("/" + (dir / "outside.txt").string()),
      PackageUrl("assets/Data/../../outside.txt"),
      "jar:file://" + dir.path().string() + "!/outside.txt",   // not the installed package
      "jar:file://" + (dir / "outside.txt").string() + "!/x",  // not a folder
      "jar:file://" + package.string() + "/Data/Data.bytes",   // no "!/"
  };
  for (const auto& url : refused) {
    auto request = SendAndWait(url);
    EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError) << url;
    EXPECT_TRUE(request->text().empty()) << url;
  }
}

TEST_F(WebRequestFileTest, LocalFilesAreReadAndAMissIsAConnectionError) {
  auto hit = SendAndWait("file://" + (package / "Data" / "Data.bytes").string());
  EXPECT_EQ(hit->result(), WebRequest::Result::Success);
  // A file that was read reports 200 although no HTTP is involved, so callers can treat both kinds
  // alike.
  EXPECT_EQ(hit->responseCode(), 200);
  EXPECT_EQ(hit->text(), R"({"DBKey":"k"})");

  auto miss = SendAndWait("file://" + (dir / "absent.bytes").string());
  EXPECT_EQ(miss->result(), WebRequest::Result::ConnectionError);
  EXPECT_NE(miss->error().find("absent.bytes"), std::string::npos);

  // A scheme that is not supported ends as a failed request and still completes.
  auto unknown = SendAndWait("gopher://example.com/");
  EXPECT_EQ(unknown->result(), WebRequest::Result::ConnectionError);
}

TEST_F(WebRequestFileTest, FileReadsAlsoCompleteOnlyOnTheMainThread) {
  auto request = WebRequest::Get("file://" + (package / "Data" / "Data.bytes").string());
  bool completed = false;
  request->OnComplete([&](WebRequest&) { completed = true; });
  request->Send();
  // Even a local read does not complete inside Send, so callers can rely on the same order for
  // files and servers.
  EXPECT_FALSE(request->isDone());
  EXPECT_FALSE(completed);
  // One run is enough without waiting, so a file's result is already queued when Send returns.
  engine::MainThread::RunPending();
  EXPECT_TRUE(request->isDone());
  EXPECT_TRUE(completed);
  bool late = false;
  // No pump follows this call, so the callback has to run inside OnComplete itself.
  request->OnComplete([&](WebRequest&) { late = true; });
  EXPECT_TRUE(late) << "a callback added after completion runs at once";
}

}  // namespace
