#pragma once
// The Dialogs of tessel-cli: messages go to standard error, questions are answered
// Yes (the command line is the person's explicit order), there is no open dialog
// and no cursor.

#include <string>

#include "util/dialogs.h"

class CliDialogs : public Dialogs {
public:
    // True once a message has been shown: every message the core shows here
    // reports a failure (a file not found, unreadable or unwritable).
    bool Failed() const { return failed_; }

    void ShowMessage(const std::string& text) override;
    Answer AskYesNo(const std::string& text) override;
    Answer AskYesNoCancel(const std::string& text) override;
    std::string InputBox(const std::string& caption, const std::string& prompt,
                         const std::string& defaultText) override;
    bool RunOpenDialog(OpenDialogState& dialog) override;
    std::optional<int> ChooseFromList(const std::vector<std::string>& entries,
                                      int selected) override;
    void Beep() override {}
    MouseCursor GetCursor() override { return MouseCursor::Normal; }
    void SetCursor(MouseCursor) override {}

private:
    bool failed_ = false;
};

// The folder of the running executable, ending in a separator.
std::string CliProgramFolder();
