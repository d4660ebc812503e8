/*
 * Shows log lines in a text widget and runs commands typed below it. Start attaches a listener
 * that passes each line through OnLogHandler to AddLog, which appends it and drops the oldest when
 * the view is full.
 */
#include "app/screen_console.h"

#include "app/kept_instance.h"

namespace com::commons::utils {

// Before everything else, so as to hear what the others log when they start.
ScreenConsole::ScreenConsole() { startOrder = kManagerStartOrder - 1; }

void ScreenConsole::Awake() {
    // Start attaches the listener, so a surplus copy is removed here, ahead of that.
    if (isDontDestroyOnLoad && !KeepIfFirst(*this)) Object().DestroyImmediate();
}

void ScreenConsole::Start() {
    // The engine's log carries no stack traces.
    listener.emplace(
        [this](engine::LogType type, std::string_view line) { OnLogHandler(line, EMPTY, type); });
    btnExecuteCommand->onClick.Add(*this, [this] { OnClickExecuteCommandHandler(); });
}

void ScreenConsole::OnLogHandler(std::string_view logString, std::string_view stackTrace,
                                 engine::LogType /*type*/) {
    AddLog(logString);
    if (isShowStackTrace) AddLog(stackTrace);
}

void ScreenConsole::AddLog(std::string_view logString) {
    if (!txtLog) return;
    std::string& text = txtLog->text;
    if (currentLine > maxLine) {
        // Erases through the first line break: "a\nb\n" becomes "b\n". With no break, npos + 1
        // wraps to 0 and nothing is erased.
        text.erase(0, text.find(NL) + 1);
        --currentLine;
    }
    text.append(logString).append(NL);
    ++currentLine;
    if (autoScrollToEnd) srScrollRect->SetVerticalPosition(0);
}

void ScreenConsole::OnClickExecuteCommandHandler() {
    const std::string command = ifInputCommand->GetText();
    ifInputCommand->SetText(std::string(EMPTY));
    if (command == CMD_CLOSE) {
        Object().SetActive(false);
    } else if (command == CMD_CLEAR) {
        ClearConsole();
    } else if (command == CMD_TOGGLE_SCROLL_AUTO) {
        autoScrollToEnd = true;
    } else {
        AddLog(TEXT_UNKNOWN_COMMAND);
    }
}

void ScreenConsole::ClearConsole() {
    txtLog->text = EMPTY;
    // Reset with the text; a stale count would make AddLog drop new lines too early.
    currentLine = 0;
}

}  // namespace com::commons::utils
