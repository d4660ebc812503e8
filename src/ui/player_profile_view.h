#pragma once

#include <string>

#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"

/// A profile form whose name field takes only letters, digits, underscores, hyphens and blanks.
class PlayerProfileView : public engine::Component {
public:
    void ResetView();

    engine::Sprite defaultPlayerImage;
    engine::Handle<engine::InputField> displayName;
    engine::Handle<engine::Text> countryName;
    engine::Handle<engine::Text> currentCoin;
    engine::Handle<engine::Text> HighestCoin;
    engine::Handle<engine::Text> handsWin;
    engine::Handle<engine::Text> handloss;
    engine::Handle<engine::Image> playerImage;

private:
    void Start() override;

    void FilterName(std::string name);
};

/// One tile of a choice of avatars.
class AvartarSelectViewItem : public engine::Component {
public:
    void SetAvatar(int id, engine::Sprite sprite);
    void Select(bool isSelected);

    engine::Handle<engine::Image> imgAvatar;
    engine::Handle<engine::Button> btnAvatar;
    engine::Handle<engine::Image> imgSelectedTick;
    int avatarId = 0;
};
