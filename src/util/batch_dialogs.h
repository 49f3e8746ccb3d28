#pragma once
// Dialogs for work without a person at the screen (the command-line tool, the
// benchmarks, the fuzzer): every question is answered Yes, there is no open
// dialog, list or cursor, and messages are kept rather than shown.

#include <string>

#include "util/dialogs.h"

class BatchDialogs : public Dialogs {
public:
    // True once a message has come: every message of the dictionary store
    // reports a failure (a file not found, unreadable or unwritable).
    bool Failed() const { return !lastMessage.empty(); }

    std::string lastMessage;

    void ShowMessage(const std::string& text) override { lastMessage = text; }
    Answer AskYesNo(const std::string&) override { return Answer::Yes; }
    Answer AskYesNoCancel(const std::string&) override { return Answer::Yes; }
    std::optional<std::string> InputQuery(const std::string&, const std::string&,
                                          const std::string& defaultText) override {
        return defaultText;
    }
    bool RunOpenDialog(OpenDialogState&) override { return false; }
    std::optional<int> ChooseFromList(const std::vector<std::string>&, int) override {
        return std::nullopt;
    }
    void Beep() override {}
    MouseCursor GetCursor() override { return MouseCursor::Normal; }
    void SetCursor(MouseCursor) override {}
};
