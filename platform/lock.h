// The platform's lock, for std::lock_guard. Not std::mutex, whose error path would bring in the C++ runtime library.
#pragma once

#include <pthread.h>

namespace zdr {

// Needs no code to set it up or take it down. Locking a default mutex has no way to fail.
class Lock {
 public:
  constexpr Lock() = default;
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

  void lock() { pthread_mutex_lock(&mutex_); }
  void unlock() { pthread_mutex_unlock(&mutex_); }

 private:
  pthread_mutex_t mutex_ = PTHREAD_MUTEX_INITIALIZER;
};

}  // namespace zdr
