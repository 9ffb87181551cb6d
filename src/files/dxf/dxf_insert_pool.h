// A pool of threads for the block insertion's rows (files/dxf/dxf_insert_rows.cpp).
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vn::dxf_insert {

// A few threads that work through groups of numbered tasks, the groups in the order they were
// handed over, with the floating-point settings of the thread that made them. The thread that
// waits for a group works on it too, so at most 1 + `threads` threads work at once. A task does
// not throw.
class TaskPool {
 public:
  struct Group {
    std::function<void(std::size_t)> task;
    std::size_t count = 0;
    std::atomic<std::size_t> next{0};
    std::size_t done = 0;  // under the pool's lock: the tasks finished
    int active = 0;        // under the pool's lock: the threads taking its tasks
  };

  explicit TaskPool(int threads);
  ~TaskPool();
  TaskPool(const TaskPool&) = delete;
  TaskPool& operator=(const TaskPool&) = delete;

  // Tasks 0 .. count - 1 of g, handed to the threads after the groups already waiting. g is not
  // used again before Wait(g).
  void Start(Group& g, std::size_t count, std::function<void(std::size_t)> task);

  // Works on g's tasks, then waits until every one of them is done and no thread holds g.
  void Wait(Group& g);

 private:
  // Runs tasks of g until none is left (the lock is let go meanwhile). g leaves the queue once
  // its last task is taken.
  void take(Group& g, std::unique_lock<std::mutex>& lock);
  void work();

  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  std::vector<Group*> queue_;
  std::vector<std::thread> threads_;
  bool stop_ = false;
};

}  // namespace vn::dxf_insert
