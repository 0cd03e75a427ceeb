// The credits window: the picture in a window without a button, opened once.
#include "screens/credits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/asset_table.h"
#include "title_fixture.h"

namespace {

using titletest::OpenTitles;
using Titles = std::vector<std::string>;

class CreditsTest : public titletest::TitleTest {};

TEST_F(CreditsTest, TheCreditsPictureInAWindowWithoutAButton) {
  OpenCredits();
  OpenCredits();
  ASSERT_EQ(OpenTitles(), Titles{"Credits"});
  Dialog* d = openDialogs.get();
  EXPECT_EQ(credits.creditsOpen, 1);
  EXPECT_EQ(d->x, 100);
  EXPECT_EQ(d->y, 0);
  EXPECT_EQ(d->canvas->width, 402);
  EXPECT_EQ(d->canvas->height, 445);
  EXPECT_EQ(d->items->buttons, nullptr);
  const PictureItem* picture = d->items->pictures;
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->next, nullptr);
  EXPECT_EQ(picture->image, &assets.creditsPicture);
  EXPECT_EQ(picture->frame, 1);
  EXPECT_EQ(picture->x, 5);
  EXPECT_EQ(picture->y, 5);

  // Its close box closes it, and it opens again.
  uitest::ClickAt(d->x + 10, d->y + 8);
  EXPECT_EQ(credits.creditsOpen, 0);
  EXPECT_EQ(openDialogs, nullptr);
  OpenCredits();
  EXPECT_EQ(OpenTitles(), Titles{"Credits"});
}

}  // namespace
