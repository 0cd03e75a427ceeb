/*
 * Checks the order of messages in the queue, its limit of one waiting timer tick, and posting from
 * one thread while another takes.
 */
#include "platform/message_queue.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using platform::Message;
using platform::MessageType;

TEST(MessageQueue, KeepsOrderAndNeverHoldsTwoTicks) {
  platform::MessageQueue queue;
  queue.PostTimerTick();
  queue.Post(Message{MessageType::KeyDown, 0x25});
  queue.PostTimerTick();  // one already waits: dropped
  Message message;
  ASSERT_TRUE(queue.Take(message));
  EXPECT_EQ(message.type, MessageType::Timer);
  queue.PostTimerTick();  // the waiting one was taken: this one queues
  ASSERT_TRUE(queue.Take(message));
  EXPECT_EQ(message.type, MessageType::KeyDown);
  EXPECT_EQ(message.code, 0x25u);
  ASSERT_TRUE(queue.Take(message));
  EXPECT_EQ(message.type, MessageType::Timer);
  EXPECT_FALSE(queue.Take(message));
}

TEST(MessageQueue, PostsFromAnotherThreadAllArrive) {
  platform::MessageQueue queue;
  std::thread poster([&] {
    // The running number in the code lets the reader notice a lost, doubled or reordered message.
    for (uint32_t i = 0; i < 5000; ++i) queue.Post(Message{MessageType::MusicNotify, i});
  });
  uint32_t expected = 0;
  Message message;
  while (expected < 5000) {
    // Take returns false at once when the queue is empty, so the reader keeps asking until the
    // poster catches up.
    if (!queue.Take(message)) continue;
    ASSERT_EQ(message.code, expected);
    ++expected;
  }
  poster.join();
  EXPECT_TRUE(queue.Empty());
}

}  // namespace
