/*
 * Lays sprites out in a grid and photographs them as two sheets, one of cards and one of avatars.
 * ShootSheet starts a new app for each, so the second sheet holds nothing of the first.
 */
#include "scenes/art.h"

#include "scenes/kit/shapes.h"
#include "scenes/kit/stage.h"
#include "screenshots/tour.h"

namespace screenshots {
namespace {

using engine::GameObject;
using engine::Sprite;
using engine::Vec2;

/// In rows from the top left, each as large as the columns allow.
void ShootSheet(Studio& studio, const std::string& name, const std::vector<Sprite>& sprites,
                Vec2 naturalSize, int columns) {
    // Scaled by width alone: the columns together span the canvas and the height keeps the
    // sprite's proportions. Nothing limits the rows.
    const Vec2 cell = naturalSize * (scenes::theme::kCanvasSize.x / columns / naturalSize.x);
    const Vec2 corner = scenes::theme::kCanvasSize * Vec2{-0.5F, 0.5F};
    studio.StartApp().Load([&](GameObject& root) {
        GameObject& canvas = scenes::AddStage(root).canvas;
        for (int index = 0; index < std::ssize(sprites); ++index) {
            // Integer division gives the row. With 13 columns, index 15 is column 2 of row 1, and
            // the added half makes (2.5, 1.5), the middle of that cell. Rows count downwards,
            // hence the -1 on y below.
            const Vec2 place = Vec2{index % columns, index / columns} + 0.5F;
            scenes::AddImage(canvas, "Sprite",
                             scenes::Centered(corner + place * cell * Vec2{1, -1}, cell),
                             sprites[index]);
        }
    });
    studio.Shoot(name);
}

void Walk(Studio& studio) {
    namespace art = scenes::art;
    std::vector<Sprite> cards = art::FullPackCards();
    cards.push_back(art::SeventhCardOverlay());
    for (const Sprite trump : art::TrumpFaces()) cards.push_back(trump);
    ShootSheet(studio, "cards", cards, scenes::theme::kCardSpriteSize, 13);
    ShootSheet(studio, "avatars", art::Avatars(), scenes::theme::kAvatarSize, 6);
}

const Tour kTour{"art", Walk};

}  // namespace
}  // namespace screenshots
