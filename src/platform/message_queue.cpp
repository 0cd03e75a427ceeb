/*
 * A locked first-in, first-out queue holding at most one timer tick: a flag set on posting makes
 * further ticks vanish until that one is taken or the queue is cleared.
 */
#include "platform/message_queue.h"

namespace platform {

MessageQueue messageQueue;

void MessageQueue::Post(const Message& message) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (message.type == MessageType::Timer) {
    if (tickWaiting_) return;
    tickWaiting_ = true;
  }
  messages_.push_back(message);
}

void MessageQueue::PostTimerTick() { Post(Message{MessageType::Timer, 0}); }

bool MessageQueue::Take(Message& message) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (messages_.empty()) return false;
  message = messages_.front();
  messages_.pop_front();
  if (message.type == MessageType::Timer) tickWaiting_ = false;
  return true;
}

bool MessageQueue::Empty() {
  std::lock_guard<std::mutex> lock(mutex_);
  return messages_.empty();
}

void MessageQueue::Clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  messages_.clear();
  // Left set, the flag would block every later tick, with no queued one to reset it.
  tickWaiting_ = false;
}

}  // namespace platform
