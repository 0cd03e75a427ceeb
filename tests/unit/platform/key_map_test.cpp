// The player's key bindings as the platform applies them: what each key of the keyboard
// gives the game's key table.
#include "platform/key_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

class KeyMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::messageQueue.Clear();
    platform::ResetKeyRoutes();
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

}  // namespace
