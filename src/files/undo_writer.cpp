#include "files/undo_writer.h"

#include <chrono>
#include <utility>

#include "files/atomic_write.h"

namespace vn {

SnapshotWriter::SnapshotWriter() : thread_([this] { run(); }) {}

SnapshotWriter::~SnapshotWriter() {
  {
    std::unique_lock<std::mutex> hold(lock_);
    done_.wait(hold, [&] { return !busy_; });
    quit_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void SnapshotWriter::Start(const std::string& path) {
  {
    std::unique_lock<std::mutex> hold(lock_);
    done_.wait(hold, [&] { return !busy_; });
    path_ = path;
    failure_ = nullptr;
    busy_ = true;
  }
  wake_.notify_one();
}

void SnapshotWriter::Wait() {
  std::unique_lock<std::mutex> hold(lock_);
  done_.wait(hold, [&] { return !busy_; });
}

bool SnapshotWriter::Busy() {
  const std::lock_guard<std::mutex> hold(lock_);
  return busy_;
}

std::string SnapshotWriter::Writing() {
  const std::lock_guard<std::mutex> hold(lock_);
  return busy_ ? path_ : std::string();
}

std::exception_ptr SnapshotWriter::TakeFailure() {
  const std::lock_guard<std::mutex> hold(lock_);
  if (busy_) return nullptr;
  return std::exchange(failure_, nullptr);
}

double SnapshotWriter::LastSeconds() {
  const std::lock_guard<std::mutex> hold(lock_);
  return seconds_;
}

void SnapshotWriter::run() {
  std::unique_lock<std::mutex> hold(lock_);
  for (;;) {
    wake_.wait(hold, [&] { return busy_ || quit_; });
    if (!busy_) return;  // quit with nothing in hand
    const std::string path = path_;
    hold.unlock();
    // The pieces in hand are the writer's alone until busy_ drops.
    const auto t0 = std::chrono::steady_clock::now();
    std::exception_ptr failure;
    try {
      AtomicFile file(path, /*durable=*/false);  // snapshots live only as long as this run
      for (std::size_t i = 0; i < pieces_.Count(); ++i)
        file.Write(pieces_[i].data.get(), pieces_[i].size);
      file.Commit();
    } catch (...) {
      failure = std::current_exception();
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    hold.lock();
    failure_ = failure;
    seconds_ = seconds;
    busy_ = false;
    done_.notify_all();
  }
}

}  // namespace vn
