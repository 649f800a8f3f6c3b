#include <gtest/gtest.h>

#include <string_view>

#include "media/pictures.h"
#include "media/resources.h"

namespace kw {
namespace {

// Every picture built into the program loads by its name, through the reader of its kind.
TEST(PictureLoading, EveryBuiltInPictureLoadsByName) {
    int pictures = 0;
    for (std::string_view type : {"BITMAP", "JPEG"})
        for (std::string_view name : ResourceNames(type)) {
            ++pictures;
            const auto picture = LoadPicture(name);
            ASSERT_TRUE(picture) << name;
            EXPECT_FALSE(picture->Empty()) << name;
            EXPECT_EQ(picture->pixels.size(), static_cast<std::size_t>(picture->width) * picture->height) << name;
            EXPECT_EQ(picture->format, type == "JPEG" ? PictureFormat::Jpeg : PictureFormat::Bitmap) << name;
        }
    EXPECT_GT(pictures, 0);
}

TEST(PictureLoading, UnknownNamesAndOtherKindsGiveNothing) {
    EXPECT_FALSE(LoadPicture("Image_Nirgends"));
    EXPECT_FALSE(LoadPicture(""));
    EXPECT_FALSE(LoadPicture("Kwendo"));   // an icon, not a picture
    EXPECT_FALSE(LoadPicture("SOUND27"));  // a sound
}

TEST(PictureLoading, TheBoardIconIsOpaque32By32) {
    const auto icon = LoadIcon();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->width, 32);
    EXPECT_EQ(icon->height, 32);
    for (Pixel p : icon->pixels) ASSERT_EQ(p >> 24, 0xFFu);
}

}  // namespace
}  // namespace kw
