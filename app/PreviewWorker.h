#pragma once
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "app/PreviewRequest.h"
#include "render/BitmapDevice.h"

namespace zorvel {

// A request's canvas, made on the worker's thread; may throw (a damaged picture).
using TPreviewCompose = std::function<std::unique_ptr<IBitmapDevice>(const TPreviewRequest& request)>;

// What a render gave: its canvas, or why there is none.
struct TPreviewResult {
  std::unique_ptr<IBitmapDevice> Canvas;
  std::string Error;  // system text, as the error box takes it
};

// Renders preview requests one at a time on a thread of its own, so that the window
// never waits for a picture to be decoded. The latest request wins: one asked for while
// a render runs waits for it and replaces any other waiting; a result that a newer
// request has overtaken is dropped. Where no thread can be started, renders run inside
// Request instead.
class TPreviewWorker {
 public:
  // `finished` is called on the worker's thread when a result is ready to take (a
  // platform wakes its window with it); it may be empty.
  explicit TPreviewWorker(TPreviewCompose compose, std::function<void()> finished = {});
  ~TPreviewWorker();  // waits for the render in progress, drops the rest
  TPreviewWorker(const TPreviewWorker&) = delete;
  TPreviewWorker& operator=(const TPreviewWorker&) = delete;

  void Request(TPreviewRequest request);
  // Forgets the waiting request and any result not taken, and drops the result of the
  // render in progress: nothing more comes out until the next Request.
  void Cancel();
  // The result of the newest request, once, when it is ready.
  std::optional<TPreviewResult> TakeResult();

 private:
  void Work();
  TPreviewResult Render(const TPreviewRequest& request);
  bool StartThread();

  TPreviewCompose compose_;
  std::function<void()> finished_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<TPreviewRequest> waiting_;
  std::optional<TPreviewResult> ready_;
  unsigned long long asked_ = 0;  // requests so far; a result is kept only for the last
  bool stopping_ = false;
  bool noThread_ = false;
  std::thread thread_;
};

}  // namespace zorvel
