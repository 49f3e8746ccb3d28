#pragma once
// Every question, message, chooser and sound the program puts to the person goes
// through this interface. The window supplies the real dialogs; tests supply a
// scripted stand-in. The core only ever sees this interface.

#include <optional>
#include <string>
#include <vector>

enum class Answer { Yes, No, Cancel };

enum class MouseCursor { Normal, Wait };

// The one open-file dialog of the program and what it remembers between showings:
// the title set by the last caller, the folder, the filter, and the file of the
// last confirmed choice (empty until the person confirms one).
struct OpenDialogState {
    std::string Title;
    std::string InitialDir;
    // Entries "description|pattern|description|pattern|..."
    std::string Filter;
    std::string DefaultExt;
    std::string FileName;
    int FilterIndex = 1; // 1-based entry of the last confirmed choice
    // The dialog chooses a file to write (an export): any name may be typed,
    // and an existing file is confirmed before it is chosen.
    bool ForSaving = false;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A plain message with an OK button. "\r" in the text is a line break.
    virtual void ShowMessage(const std::string& text) = 0;
    // A confirmation with Yes and No; returns Answer::Yes or Answer::No.
    virtual Answer AskYesNo(const std::string& text) = 0;
    // A confirmation with Yes, No and Cancel.
    virtual Answer AskYesNoCancel(const std::string& text) = 0;
    // A one-line input box showing defaultText; returns the confirmed text, or
    // nothing when the person cancels.
    virtual std::optional<std::string> InputQuery(const std::string& caption,
                                                  const std::string& prompt,
                                                  const std::string& defaultText) = 0;
    // The same box; returns defaultText when the person cancels.
    std::string InputBox(const std::string& caption, const std::string& prompt,
                         const std::string& defaultText) {
        return InputQuery(caption, prompt, defaultText).value_or(defaultText);
    }
    // Shows the open-file dialog. On confirmation stores the chosen file in
    // dialog.FileName (and the filter entry) and returns true; on cancel leaves
    // dialog unchanged and returns false.
    virtual bool RunOpenDialog(OpenDialogState& dialog) = 0;
    // The puzzle list: returns the index of the chosen entry, or nothing on Cancel.
    virtual std::optional<int> ChooseFromList(const std::vector<std::string>& entries,
                                              int selected) = 0;
    // The system beep.
    virtual void Beep() = 0;
    // The application-wide mouse cursor.
    virtual MouseCursor GetCursor() = 0;
    virtual void SetCursor(MouseCursor cursor) = 0;
};
