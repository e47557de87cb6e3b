#pragma once
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zorvel {

// Hands rows of one width from the thread that makes them (a decoder) to `consume` on a
// thread of its own, in order and a batch at a time, so that decoding and resampling a
// photo each have a core. A few batches are in flight at most. Where no thread can be
// made, the rows are consumed on the maker's thread as each batch is handed over.
class TRowPipeline {
 public:
  using TConsumer = std::function<void(const uint8_t* row)>;

  TRowPipeline(size_t rowBytes, TConsumer consume);
  // Without Finish (the maker failed), rows not yet consumed are dropped.
  ~TRowPipeline();
  TRowPipeline(const TRowPipeline&) = delete;
  TRowPipeline& operator=(const TRowPipeline&) = delete;

  // Where the next row is to be written, in the batch being filled: the same place until
  // CommitRow hands the row over. Waits while every batch is in flight.
  uint8_t* NextRow();
  void CommitRow();
  // The row copied to NextRow and committed.
  void Push(const uint8_t* row);
  // Waits until every row pushed is consumed, and throws what `consume` threw.
  void Finish();

 private:
  struct TBatch {
    std::vector<uint8_t> Bytes;
    size_t Rows = 0;
  };

  void Work();
  void Submit();
  void Consume(const TBatch& batch);
  // Ends the worker once the batches handed over are consumed, or at once when dropping.
  void Stop(bool dropRest);

  size_t rowBytes_;
  TConsumer consume_;
  std::vector<TBatch> batches_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<TBatch*> free_;
  std::deque<TBatch*> full_;
  TBatch* filling_ = nullptr;
  bool ending_ = false;
  std::exception_ptr failure_;
  std::thread worker_;
};

}  // namespace zorvel
