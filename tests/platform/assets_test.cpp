/*
 * Checks the reading of packaged texts and sprites, the atlas file, the decoding of pictures,
 * shrinking and the measuring of text. The tests of resources and fonts read the real folder named
 * by CARDTABLE_ASSETS and so depend on what it contains; the rest make their own pictures.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "desktop/temporary_folder.h"
#include "platform/drawing/picture_reader.h"
#include "platform/pictures/shrink.h"
#include "platform/ports/inter_fonts.h"
#include "platform/ports/packaged_resources.h"

namespace platform {
namespace {

using engine::FontWeight;

TEST(PackagedResources, FindsTextsAndTheSpritesDirectlyInAFolder) {
    PackagedResources resources{CARDTABLE_ASSETS};
    EXPECT_THAT(resources.LoadText("config"), testing::Optional(testing::HasSubstr("adverts")));
    EXPECT_EQ(resources.LoadText("../assets/config"), std::nullopt);

    const auto fronts = resources.LoadSprites("sprites/cards/fronts/0");
    ASSERT_EQ(fronts.size(), 52U);
    EXPECT_EQ(fronts.front().Name(), "01_2H");
    EXPECT_EQ(fronts.back().Name(), "52_AS");
    // This folder holds its sprites one level further down, and LoadSprites does not descend.
    EXPECT_TRUE(resources.LoadSprites("sprites/cards/fronts").empty());
}

TEST(Atlas, ReadsBackWhatWasBakedAndNoticesAFileCutShort) {
    Image image{12, 6};
    image.At(3, 2) = {10, 20, 30, 255};
    // Baked pictures can simply be joined end to end to make an atlas file.
    const std::string bytes = Atlas::Bake("first", Image{4, 4}) + Atlas::Bake("second", image);
    const desktop::TemporaryFolder folder;
    std::ofstream{folder / "atlas"} << bytes;

    Atlas atlas{folder / "atlas"};
    EXPECT_EQ(atlas.Read(atlas.Sprites().at("second").front()).value().At(3, 2), image.At(3, 2));

    // One byte less must already fail in the constructor, not at a later Read.
    std::filesystem::resize_file(folder / "atlas", bytes.size() - 1);
    EXPECT_THROW(Atlas{folder / "atlas"}, std::runtime_error);
}

TEST(PictureReader, GivesEachPictureOnceAndForgetsWhatIsNoLongerWanted) {
    Image image{3, 2};
    image.At(2, 1) = {10, 20, 30, 255};
    // Only the addresses of these pictures matter here, as keys; the reader is given the encoded
    // bytes apart.
    const Atlas::Picture first, damaged, dropped, unasked;
    PictureReader reader;
    reader.Read(&first, image.ToPng());
    reader.Read(&damaged, "not a picture");
    reader.Read(&dropped, image.ToPng());
    reader.KeepOnly({&first, &damaged});
    EXPECT_TRUE(reader.AwaitAll(std::chrono::steady_clock::now() + std::chrono::seconds{10}));

    // Taking waits for the decoding, so it need not be awaited.
    const auto taken = reader.Take(&first);
    // The outer value tells whether the reader held the picture, the inner one whether its bytes
    // could be decoded.
    ASSERT_TRUE(taken && *taken);
    EXPECT_EQ((*taken)->pixels, image.pixels);
    EXPECT_FALSE(reader.Take(&first));
    const auto broken = reader.Take(&damaged);
    EXPECT_TRUE(broken && !*broken);
    EXPECT_FALSE(reader.Has(&dropped));
    EXPECT_FALSE(reader.Take(&dropped));
    EXPECT_FALSE(reader.Take(&unasked));
}

TEST(Shrink, AShapeKeepsItsColourWhereItFadesOut) {
    Image image{6, 2};
    image.At(0, 0) = image.At(0, 1) = {200, 100, 50, 255};
    // Each result covers 2 by 2 pixels. The first has two opaque ones of four, so its alpha is
    // 128, and its colour is not mixed with the black of the clear ones. The second is clear but
    // takes its neighbour's colour, so that blending between the two does not darken the edge.
    const std::vector<Pixel> expected{{200, 100, 50, 128}, {200, 100, 50, 0}, {}};
    EXPECT_EQ(Shrink(image, 3, 1).pixels, expected);
}

TEST(InterFonts, ALineIsAsWideAsItWasMeasuredAtAnySize) {
    InterFonts fonts{CARDTABLE_ASSETS};
    const std::string plain =
        "Partners, bids and a hidden trump: 16 to 28 (Vornel's AVATAR, jiffy) -1.2";
    const std::string accented =
        "Partners, bids and a hidden trump — 16 to 28, illicit Wävy Tokens";
    for (const auto weight : {FontWeight::Regular, FontWeight::SemiBold, FontWeight::Bold}) {
        for (const float size : {9.375F, 18.625F, 28.F, 96.5F}) {
            for (const std::string& text : {plain, accented}) {
                const LineImage line =
                    fonts.Rasterise(text, weight, int(size * Font::kStepsPerPixel));
                // Width is measured for a font size of 1, so it is multiplied by the size to
                // compare it with pixels.
                EXPECT_NEAR(line.image.width, fonts.Width(text, weight) * size, 2) << size << text;
            }
        }
    }
}

TEST(InterFonts, PairsAreKerned) {
    InterFonts fonts{CARDTABLE_ASSETS};
    const auto width = [&](const char* text) { return fonts.Width(text, FontWeight::Regular); };
    // The pair is narrower than its letters measured apart, by over 0.03 of the font size. A space
    // at the end still counts.
    EXPECT_LT(width("AV"), width("A") + width("V") - 0.03F);
    EXPECT_GT(width("a "), width("a") + 0.1F);
    EXPECT_EQ(width(""), 0);
}

}  // namespace
}  // namespace platform
