/*
 * Passes requests to a thread and results back through two single slots, waiting_ and ready_,
 * guarded by mutex_. Request and Cancel both raise asked_, and a result is stored only if the
 * number its render began with is still current. Rendering and finished_ run with the mutex
 * released, so the window's calls are not held up by them.
 */
#include "app/PreviewWorker.h"

#include <exception>
#include <system_error>

namespace zorvel {

TPreviewWorker::TPreviewWorker(TPreviewCompose compose, std::function<void()> finished)
    : compose_(std::move(compose)), finished_(std::move(finished)) {}

TPreviewWorker::~TPreviewWorker() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    waiting_.reset();
  }
  wake_.notify_all();
  // Joined after the lock is released: Work needs mutex_ to wake and see stopping_, so joining
  // under it would deadlock.
  if (thread_.joinable()) thread_.join();
}

// Called with mutex_ held, so a new thread cannot look at waiting_ before Request has filled it. A
// failed start is remembered and not tried again.
bool TPreviewWorker::StartThread() {
  if (thread_.joinable()) return true;
  if (noThread_) return false;
  try {
    thread_ = std::thread([this] { Work(); });
    return true;
  } catch (const std::system_error&) {
    // A machine out of threads still gets its preview, at the window's pace.
    noThread_ = true;
    return false;
  }
}

void TPreviewWorker::Request(TPreviewRequest request) {
  unsigned long long number = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    number = ++asked_;
    ready_.reset();
    if (StartThread()) {
      waiting_ = std::move(request);
      wake_.notify_one();
      return;
    }
  }
  // Without a thread the render runs here, outside the lock. finished_ is not called on this path;
  // the result waits for TakeResult.
  TPreviewResult result = Render(request);
  std::lock_guard<std::mutex> lock(mutex_);
  if (number == asked_) ready_ = std::move(result);
}

void TPreviewWorker::Cancel() {
  std::lock_guard<std::mutex> lock(mutex_);
  ++asked_;
  waiting_.reset();
  ready_.reset();
}

std::optional<TPreviewResult> TPreviewWorker::TakeResult() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::optional<TPreviewResult> result = std::move(ready_);
  // A moved-from optional still holds a value, so without this the next call would return a hollow
  // result instead of none.
  ready_.reset();
  return result;
}

TPreviewResult TPreviewWorker::Render(const TPreviewRequest& request) {
  TPreviewResult result;
  try {
    result.Canvas = compose_(request);
  } catch (const std::exception& error) {
    result.Error = error.what();
  }
  return result;
}

void TPreviewWorker::Work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || waiting_.has_value(); });
    if (stopping_) return;
    const TPreviewRequest request = std::move(*waiting_);
    waiting_.reset();
    // Read under the same lock that emptied the slot, so it belongs to this request. If it is 5
    // and a Cancel makes asked_ 6 during the render, the result is dropped.
    const unsigned long long number = asked_;
    lock.unlock();
    TPreviewResult result = Render(request);
    lock.lock();
    if (number != asked_) continue;  // overtaken: its result is dropped
    ready_ = std::move(result);
    if (finished_) {
      // Released so that finished_ may itself call TakeResult, which takes the same mutex.
      lock.unlock();
      finished_();
      lock.lock();
    }
  }
}

}  // namespace zorvel
