// The game window's message queue, shared by both backends. Posting is thread-safe (the
// music service posts from the mixer's thread); taking is done by the game's thread only.
#pragma once
#include <deque>
#include <mutex>

#include "platform/platform.h"

namespace platform {

class MessageQueue {
 public:
  void Post(const Message& message);
  // Posts a timer tick unless one is already waiting.
  void PostTimerTick();
  bool Take(Message& message);
  bool Empty();
  void Clear();

 private:
  std::mutex mutex_;
  std::deque<Message> messages_;
  bool tickWaiting_ = false;
};

extern MessageQueue messageQueue;

}  // namespace platform
