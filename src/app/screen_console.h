/*
 * Declares the on-screen console: the widgets and options that the scene sets, and the log
 * listener that feeds it. The listener lives from Start to OnDestroy, and currentLine must follow
 * what is in txtLog.
 */
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/log.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_rect.h"

namespace com::commons::utils {

/// A developer's view of the log, which takes three typed commands.
class ScreenConsole : public engine::Component {
public:
    // Commands are compared whole and by case, so "CLS" or "cls " is unknown.
    static constexpr std::string_view CMD_CLOSE = "cls";
    static constexpr std::string_view CMD_CLEAR = "clr";
    static constexpr std::string_view CMD_TOGGLE_SCROLL_AUTO = "scrl end";
    static constexpr std::string_view EMPTY{};
    static constexpr std::string_view NL = "\n";
    static constexpr std::string_view TEXT_UNKNOWN_COMMAND = "unknown command";

    ScreenConsole();

    void OnLogHandler(std::string_view logString, std::string_view stackTrace,
                      engine::LogType type);
    void AddLog(std::string_view logString);
    void OnClickExecuteCommandHandler();
    void ClearConsole();

    // AddLog drops its line while this is unset.
    engine::Handle<engine::Text> txtLog;
    engine::Handle<engine::InputField> ifInputCommand;
    engine::Handle<engine::Button> btnExecuteCommand;
    engine::Handle<engine::ScrollRect> srScrollRect;
    int maxLine = 100;
    bool isShowStackTrace = false;
    bool isDontDestroyOnLoad = false;
    bool autoScrollToEnd = true;

private:
    void Awake() override;
    void Start() override;
    // The listener's callback captures this, so it must be gone before the component is.
    void OnDestroy() override { listener.reset(); }

    // Counts AddLog calls and not line breaks, so a message of several lines adds one.
    int currentLine = 0;
    std::optional<engine::LogListener> listener;
};

}  // namespace com::commons::utils
