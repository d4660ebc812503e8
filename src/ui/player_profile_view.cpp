/*
 * Resets a profile form, filters its name field as the text changes, and marks an avatar tile as
 * selected. The filter decodes the whole text at each change and tests it character by character.
 */
#include "ui/player_profile_view.h"

#include <algorithm>
#include <cwchar>
#include <locale>

#include "engine/base/utf8.h"

namespace {

constexpr engine::Color kSelectedTint{0.5F, 0.5F, 0.5F, 1};

/// The text is UTF-8, and letters and digits are those of any script.
bool IsName(const std::string& text) {
    // Built once, on the first call. The constructor throws `std::runtime_error` where the
    // platform lacks this locale.
    static const std::locale kUnicode{"C.UTF-8"};
    using Decoder = std::codecvt<wchar_t, char, std::mbstate_t>;

    // Decoding yields at most one wide character per byte, so the buffer cannot run out.
    std::wstring characters(text.size(), L'\0');
    std::mbstate_t state{};
    const char* read = nullptr;
    wchar_t* end = nullptr;
    const auto result = std::use_facet<Decoder>(kUnicode).in(
        state, text.data(), text.data() + text.size(), read, characters.data(),
        characters.data() + characters.size(), end);
    // Malformed bytes do not decode as `ok`, and a text that breaks off inside a character is
    // refused too.
    if (result != Decoder::ok || !std::mbsinit(&state)) return false;
    // Stops at `end`, since "é" takes two bytes but one character, and the unused zeros behind it
    // would fail the test.
    return std::all_of(characters.data(), end, [](wchar_t character) {
        return character == L'_' || character == L'-' || std::isalnum(character, kUnicode) ||
               std::isspace(character, kUnicode);
    });
}

}  // namespace

void PlayerProfileView::Start() {
    displayName->onValueChanged.Add(*this, [this](const std::string& name) { FilterName(name); });
}

void PlayerProfileView::FilterName(std::string name) {
    // An accepted name is left alone, so `SetText` is called only for a refused one.
    if (name.empty() || IsName(name)) return;
    engine::DropLastCharacter(name);
    displayName->SetText(name);
}

void PlayerProfileView::ResetView() {
    displayName->SetText("Unknown");
    countryName->text = "Unknown";
    for (const auto& count : {currentCoin, HighestCoin, handsWin, handloss}) count->text = "0";
    playerImage->sprite = defaultPlayerImage;
}

void AvartarSelectViewItem::SetAvatar(int id, engine::Sprite sprite) {
    avatarId = id;
    imgAvatar->sprite = sprite;
}

void AvartarSelectViewItem::Select(bool isSelected) {
    imgSelectedTick->Object().SetActive(isSelected);
    imgAvatar->color = isSelected ? kSelectedTint : engine::kWhite;
}
