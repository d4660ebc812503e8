#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/draw/draw_list.h"
#include "platform/drawing/picture_reader.h"
#include "platform/pictures/atlas.h"
#include "platform/ports/inter_fonts.h"

namespace platform {

/// All that decides how a line of text is rasterised.
struct Line {
    explicit Line(const engine::DrawText& drawn);

    bool operator<(const Line& other) const;

    int emInSteps;
    engine::FontWeight weight;
    std::string text;
};

/// Decodes the pictures and rasterises the lines that draw lists call for. It needs no window, so
/// another thread can make the first frame's images while the window opens.
class ImageSource {
public:
    ImageSource(Atlas& atlas, InterFonts& fonts) : atlas_(atlas), fonts_(fonts) {}

    /// Null for a sprite that the atlas does not hold.
    const Atlas::Picture* PictureOf(const engine::DrawQuad& quad);

    /// Gives nothing for a damaged picture.
    std::optional<Image> Make(const Atlas::Picture& picture);

    /// For the painters, which say once of each sprite that it is missing, and when one is damaged.
    const Atlas::Picture* PictureToPaint(const engine::DrawQuad& quad);
    std::optional<Image> MakeToPaint(const Atlas::Picture& picture, const engine::Sprite& sprite);
    LineImage Make(const Line& line);

    /// Does the work now, and keeps each image until it is asked for.
    void MakeAhead(const engine::DrawList& list);
    void DropUnclaimed();

    /// The picture that a quad would take, without a word when there is none. Nothing for the
    /// middle of a panel, which takes that of the slice before it.
    const Atlas::Picture* PictureAhead(const engine::DrawQuad& quad) const;
    /// Decodes these on another thread, unless they are already, and forgets the rest of what was
    /// so decoded and is yet to be asked for.
    void ReadAhead(const std::set<const Atlas::Picture*>& pictures);
    /// Whether all that is read ahead has been decoded by then.
    bool AwaitAhead(std::chrono::steady_clock::time_point until) { return reader_.AwaitAll(until); }

private:
    Atlas& atlas_;
    InterFonts& fonts_;
    engine::Sprite lastSprite_;
    const Atlas::Picture* lastPicture_ = nullptr;
    std::map<const Atlas::Picture*, std::optional<Image>> readyPictures_;
    std::map<Line, LineImage> readyLines_;
    std::set<std::string> reportedMissing_;
    PictureReader reader_;
};

}  // namespace platform
