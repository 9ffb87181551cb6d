#include "files/undo_writer.h"

#include <chrono>
#include <filesystem>
#include <system_error>
#include <utility>

#include "base/runtime_error.h"
#include "files/atomic_write.h"
#include "files/iow_file.h"

namespace vn {

namespace {

// Where a write lands before it is renamed to its snapshot's name: a name of this run's
// snapshots that no snapshot number takes.
std::string landing_name() {
  std::string name = UnDoFileName(0);
  return name.insert(name.size() - 4, "w");
}

}  // namespace

SnapshotWriter::SnapshotWriter() : thread_([this] { run(); }) {}

SnapshotWriter::~SnapshotWriter() {
  {
    std::unique_lock<std::mutex> hold(lock_);
    done_.wait(hold, [&] {
      for (const Entry& e : entries_)
        if (!e.done) return false;
      return true;
    });
    quit_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

bool SnapshotWriter::set_free(int set) const {
  for (const Entry& e : entries_)
    if (!e.done && e.set == set) return false;
  return true;
}

IowPieces& SnapshotWriter::Pieces() {
  std::unique_lock<std::mutex> hold(lock_);
  done_.wait(hold, [&] { return set_free(0) || set_free(1); });
  spare_ = set_free(spare_) ? spare_ : 1 - spare_;
  return pieces_[spare_];
}

void SnapshotWriter::Start(const Job& job) {
  {
    const std::lock_guard<std::mutex> hold(lock_);
    Entry e;
    e.job = job;
    e.set = spare_;
    entries_.push_back(std::move(e));
    spare_ = 1 - spare_;
  }
  wake_.notify_one();
}

void SnapshotWriter::Wait() {
  std::unique_lock<std::mutex> hold(lock_);
  done_.wait(hold, [&] { return set_free(0) && set_free(1); });
}

bool SnapshotWriter::Busy() {
  const std::lock_guard<std::mutex> hold(lock_);
  return !(set_free(0) && set_free(1));
}

bool SnapshotWriter::Writing(int slot) {
  const std::lock_guard<std::mutex> hold(lock_);
  for (const Entry& e : entries_)
    if (!e.done && e.job.slot == slot) return true;
  return false;
}

bool SnapshotWriter::TakeDone(Job& job, std::exception_ptr& failure) {
  const std::lock_guard<std::mutex> hold(lock_);
  if (entries_.empty() || !entries_.front().done) return false;
  job = entries_.front().job;
  failure = std::move(entries_.front().failure);
  entries_.pop_front();
  return true;
}

bool SnapshotWriter::InHand() {
  const std::lock_guard<std::mutex> hold(lock_);
  return !entries_.empty();
}

bool SnapshotWriter::MoveSlot(int from, int to) {
  const std::lock_guard<std::mutex> hold(lock_);
  // A write still going on, or one that failed and is still to be told (it has no file; its
  // failure takes its snapshot out of the history then, under the number it has now).
  for (Entry& e : entries_)
    if (e.job.slot == from && (!e.done || e.failure)) {
      e.job.slot = to;
      return true;
    }
  // A write that is done has landed: its file moves like any other.
  for (Entry& e : entries_)
    if (e.job.slot == from) e.job.slot = to;
  std::error_code ec;
  std::filesystem::rename(UnDoFileName(from), UnDoFileName(to), ec);
  return !ec;
}

double SnapshotWriter::LastSeconds() {
  const std::lock_guard<std::mutex> hold(lock_);
  return seconds_;
}

void SnapshotWriter::run() {
  const std::string landing = landing_name();
  std::unique_lock<std::mutex> hold(lock_);
  for (;;) {
    Entry* next = nullptr;
    wake_.wait(hold, [&] {
      for (Entry& e : entries_)
        if (!e.done) {
          next = &e;
          return true;
        }
      return quit_;
    });
    if (next == nullptr) return;  // quit with nothing in hand
    const IowPieces& pieces = pieces_[next->set];
    hold.unlock();
    // The pieces of the write in hand are the writer's alone until it is done. (Entries are
    // only added at the end or taken from the front once done: `next` stays where it is.)
    const auto t0 = std::chrono::steady_clock::now();
    std::exception_ptr failure;
    try {
      AtomicFile file(landing, /*durable=*/false);  // snapshots live only as long as this run
      for (std::size_t i = 0; i < pieces.Count(); ++i)
        file.Write(pieces[i].data.get(), pieces[i].size);
      file.Commit();
    } catch (...) {
      failure = std::current_exception();
    }
    hold.lock();
    // Renamed to the number the snapshot has now, which the history may have changed meanwhile.
    if (!failure) {
      std::error_code ec;
      std::filesystem::rename(landing, UnDoFileName(next->job.slot), ec);
      if (ec) {
        std::filesystem::remove(landing, ec);
        try {
          RaiseError(75, "パス名が無効です。");
        } catch (...) {
          failure = std::current_exception();
        }
      }
    }
    seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    next->failure = failure;
    next->done = true;
    done_.notify_all();
  }
}

}  // namespace vn
