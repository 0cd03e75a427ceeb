// The player's key bindings as the platform applies them: what each key of the keyboard
// gives the game's key table.
#include "platform/key_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input_watch.h"
#include "platform/message_queue.h"

namespace {

using platform::KeyRoute;
using platform::Message;
using platform::MessageType;
using platform::PostKey;

// What the queue holds, as "+68 -76 ...", and the queue emptied.
std::string Taken() {
  std::string text;
  Message message;
  while (platform::messageQueue.Take(message)) {
    if (!text.empty()) text += ' ';
    text += (message.type == MessageType::KeyDown ? "+" : "-") + std::to_string(message.code);
  }
  return text;
}

// What a recording's watcher heard of captured keys.
std::string heardCaptures;

class KeyMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::messageQueue.Clear();
    platform::ResetKeyRoutes();
    platform::WatchInput(platform::InputWatcher{});
    heardCaptures.clear();
  }
  void TearDown() override { SetUp(); }
};

TEST_F(KeyMapTest, WithoutRoutesEveryKeyGivesItself) {
  EXPECT_TRUE(PostKey(0x44, true));
  EXPECT_TRUE(PostKey(0x44, false));
  EXPECT_TRUE(PostKey(2000, true));  // beyond the table: passed on for the table to ignore
  EXPECT_EQ(Taken(), "+68 -68 +2000");
}

TEST_F(KeyMapTest, RoutedKeysGiveTheirGameKeysAndClaimedOnesNothing) {
  // SPACE fires and docks, D is the game's fire key but no longer bound; E is nobody's.
  const std::vector<KeyRoute> routes = {{0x20, 0x44}, {0x20, 0x4C}, {0x50, 0x13}};
  const std::vector<uint16_t> claimed = {0x44, 0x4C, 0x13};
  platform::SetKeyRoutes(routes, claimed);
  EXPECT_TRUE(PostKey(0x20, true));
  EXPECT_EQ(Taken(), "+68 +76");
  EXPECT_FALSE(PostKey(0x44, true));
  EXPECT_FALSE(PostKey(0x44, false));
  EXPECT_EQ(Taken(), "");
  EXPECT_TRUE(PostKey(0x20, false));
  EXPECT_EQ(Taken(), "-68 -76");
  EXPECT_FALSE(PostKey(0x20, false));  // a second release of a key that is up gives nothing
  PostKey(0x45, true);
  PostKey(0x50, true);
  EXPECT_EQ(Taken(), "+69 +19");
}

TEST_F(KeyMapTest, AGameKeyGivenByTwoHeldKeysGoesUpWithTheLastOfThem) {
  const std::vector<KeyRoute> routes = {{0x44, 0x44}, {0x20, 0x44}};
  const std::vector<uint16_t> claimed = {0x44};
  platform::SetKeyRoutes(routes, claimed);
  PostKey(0x44, true);
  PostKey(0x20, true);
  PostKey(0x20, true);  // the automatic repeat: down again, not held twice
  PostKey(0x44, false);
  EXPECT_EQ(Taken(), "+68 +68 +68");
  PostKey(0x20, false);
  EXPECT_EQ(Taken(), "-68");
}

TEST_F(KeyMapTest, ACapturedKeyIsKeptAndGivesTheGameNothingButF12AndReleasesPassOn) {
  const std::vector<KeyRoute> routes = {{0x20, 0x44}};
  const std::vector<uint16_t> claimed = {0x44};
  platform::SetKeyRoutes(routes, claimed);
  // A recording hears of the key kept, which gives the game no message.
  platform::InputWatcher watcher;
  watcher.keyCaptured = [](uint32_t code) { heardCaptures += std::to_string(code) + ' '; };
  platform::WatchInput(watcher);
  PostKey(0x20, true);  // held before the capture: its release must still reach the game
  EXPECT_EQ(Taken(), "+68");
  platform::CaptureNextKey(true);
  EXPECT_EQ(platform::TakeCapturedKey(), -1);
  EXPECT_TRUE(PostKey(0x7B, true));  // F12 is never taken: it ends the program
  EXPECT_EQ(Taken(), "+123");
  EXPECT_FALSE(PostKey(0x44, true));  // D, claimed, is still the key wanted
  EXPECT_FALSE(PostKey(0x41, true));  // a second key before the first is taken: swallowed
  EXPECT_TRUE(PostKey(0x20, false));
  EXPECT_EQ(Taken(), "-68");
  EXPECT_EQ(platform::TakeCapturedKey(), 0x44);
  EXPECT_EQ(platform::TakeCapturedKey(), -1);
  EXPECT_EQ(heardCaptures, "68 ");
  // Capturing ended with the key taken: keys act again.
  PostKey(0x45, true);
  EXPECT_EQ(Taken(), "+69");
  // Stopped before a key came, nothing is kept.
  platform::CaptureNextKey(true);
  platform::CaptureNextKey(false);
  PostKey(0x46, true);
  EXPECT_EQ(Taken(), "+70");
  EXPECT_EQ(platform::TakeCapturedKey(), -1);
}

}  // namespace
