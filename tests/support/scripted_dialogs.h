#pragma once
// A stand-in for the real dialogs: the test lists, in order, every message and
// question it expects with the answer to give. Anything that was not expected,
// or comes with another text, fails the test. Beeps are counted, the cursor is
// remembered.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "util/dialogs.h"

class ScriptedDialogs : public Dialogs {
public:
    ~ScriptedDialogs() override;

    void ExpectMessage(std::string text);
    void ExpectYesNo(std::string text, Answer answer);
    void ExpectYesNoCancel(std::string text, Answer answer);
    // answer: the text typed and confirmed; nothing means the box is cancelled.
    void ExpectInput(std::string caption, std::string prompt, std::string defaultText,
                     std::optional<std::string> answer);
    // The open dialog must show this title; chosenFile nothing means Cancel.
    void ExpectOpenDialog(std::string title, std::optional<std::string> chosenFile);
    // The list must hold these entries with this one selected; choice nothing means Cancel.
    void ExpectList(std::vector<std::string> entries, int selected, std::optional<int> choice);

    // True when every expected interaction has happened.
    bool Done() const { return expected_.empty(); }
    // Fails the test for every expectation not yet met, and forgets them.
    void VerifyDone();

    int beeps = 0;
    MouseCursor cursor = MouseCursor::Normal;
    // What the open dialog was last shown with (folder, filter, ...).
    OpenDialogState lastOpenDialog;

    void ShowMessage(const std::string& text) override;
    Answer AskYesNo(const std::string& text) override;
    Answer AskYesNoCancel(const std::string& text) override;
    std::optional<std::string> InputQuery(const std::string& caption, const std::string& prompt,
                                          const std::string& defaultText) override;
    bool RunOpenDialog(OpenDialogState& dialog) override;
    std::optional<int> ChooseFromList(const std::vector<std::string>& entries,
                                      int selected) override;
    void Beep() override { ++beeps; }
    MouseCursor GetCursor() override { return cursor; }
    void SetCursor(MouseCursor c) override { cursor = c; }

private:
    enum class Kind { Message, YesNo, YesNoCancel, Input, OpenDialog, List };
    struct Expected {
        Kind kind = Kind::Message;
        std::string text; // message, question, input caption, dialog title
        Answer answer = Answer::Yes;
        std::string prompt;
        std::string defaultText;
        std::optional<std::string> textAnswer;
        std::vector<std::string> entries;
        int selected = -1;
        std::optional<int> choice;
    };
    static Expected Make(Kind kind, std::string text, Answer answer = Answer::Yes);
    // The next expectation when it is of this kind and text; fails the test otherwise.
    std::optional<Expected> Take(Kind kind, const std::string& text);

    std::deque<Expected> expected_;
};
