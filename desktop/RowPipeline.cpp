#include "desktop/RowPipeline.h"

#include <cstring>
#include <system_error>

namespace zorvel {

namespace {

// Batches big enough that handing one over costs little against its rows, few enough
// that the rows in flight stay within the processor's shared cache.
constexpr size_t kBatchRows = 32;
constexpr size_t kBatches = 4;

}  // namespace

TRowPipeline::TRowPipeline(size_t rowBytes, TConsumer consume)
    : rowBytes_(rowBytes), consume_(std::move(consume)), batches_(kBatches) {
  for (TBatch& batch : batches_) {
    batch.Bytes.resize(rowBytes_ * kBatchRows);
    free_.push_back(&batch);
  }
  try {
    worker_ = std::thread([this] { Work(); });
  } catch (const std::system_error&) {
    // No thread to be had (a process or cgroup limit): the maker's thread consumes each
    // batch as it hands it over, slower but the same rows.
  }
}

TRowPipeline::~TRowPipeline() { Stop(true); }

uint8_t* TRowPipeline::NextRow() {
  if (filling_ == nullptr) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !free_.empty(); });
    filling_ = free_.front();
    free_.pop_front();
  }
  return filling_->Bytes.data() + filling_->Rows * rowBytes_;
}

void TRowPipeline::CommitRow() {
  if (++filling_->Rows == kBatchRows) Submit();
}

void TRowPipeline::Push(const uint8_t* row) {
  std::memcpy(NextRow(), row, rowBytes_);
  CommitRow();
}

void TRowPipeline::Finish() {
  if (filling_ != nullptr) Submit();
  Stop(false);
  // The worker has ended: what it left in failure_ is ours to read.
  if (failure_) std::rethrow_exception(failure_);
}

void TRowPipeline::Submit() {
  if (!worker_.joinable()) {
    if (!failure_) Consume(*filling_);
    filling_->Rows = 0;
    free_.push_back(filling_);
    filling_ = nullptr;
    return;
  }
  {
    std::lock_guard lock(mutex_);
    full_.push_back(filling_);
  }
  filling_ = nullptr;
  changed_.notify_all();
}

void TRowPipeline::Stop(bool dropRest) {
  if (!worker_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    ending_ = true;
    if (dropRest) full_.clear();
  }
  changed_.notify_all();
  worker_.join();
}

void TRowPipeline::Work() {
  for (;;) {
    TBatch* batch = nullptr;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return !full_.empty() || ending_; });
      if (full_.empty()) return;
      batch = full_.front();
      full_.pop_front();
    }
    // After a failure the rest is only handed back, so that the maker never waits for good.
    if (!failure_) Consume(*batch);
    {
      std::lock_guard lock(mutex_);
      batch->Rows = 0;
      free_.push_back(batch);
    }
    changed_.notify_all();
  }
}

void TRowPipeline::Consume(const TBatch& batch) {
  try {
    for (size_t row = 0; row < batch.Rows; ++row) consume_(batch.Bytes.data() + row * rowBytes_);
  } catch (...) {
    failure_ = std::current_exception();
  }
}

}  // namespace zorvel
