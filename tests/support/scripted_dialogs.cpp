/*
 * Checks dialog calls against a queue of expectations. The Expect methods append to it; each
 * dialog override that needs a scripted entry takes the front one through Take, which compares
 * kind and text, and then gives the stored answer. A mismatch is recorded as a test failure and,
 * where an answer is due, met with No or a cancel, so the code under test keeps running. What is
 * still queued at the end is reported by the destructor.
 */
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace {

// The names must stand in the order of the enum Kind. The parameter is an int because Kind is
// private to the class and this free function cannot name it.
const char* KindName(int kind) {
    static const char* const names[] = {"message",   "Yes/No question", "Yes/No/Cancel question",
                                        "input box", "open dialog",     "list dialog"};
    return names[kind];
}

} // namespace

ScriptedDialogs::~ScriptedDialogs() {
    VerifyDone();
}

ScriptedDialogs::Expected ScriptedDialogs::Make(Kind kind, std::string text, Answer answer) {
    Expected e;
    e.kind = kind;
    e.text = std::move(text);
    e.answer = answer;
    return e;
}

void ScriptedDialogs::ExpectMessage(std::string text) {
    expected_.push_back(Make(Kind::Message, std::move(text)));
}

void ScriptedDialogs::ExpectYesNo(std::string text, Answer answer) {
    expected_.push_back(Make(Kind::YesNo, std::move(text), answer));
}

void ScriptedDialogs::ExpectYesNoCancel(std::string text, Answer answer) {
    expected_.push_back(Make(Kind::YesNoCancel, std::move(text), answer));
}

void ScriptedDialogs::ExpectInput(std::string caption, std::string prompt, std::string defaultText,
                                  std::optional<std::string> answer) {
    Expected e = Make(Kind::Input, std::move(caption));
    e.prompt = std::move(prompt);
    e.defaultText = std::move(defaultText);
    e.textAnswer = std::move(answer);
    expected_.push_back(std::move(e));
}

void ScriptedDialogs::ExpectOpenDialog(std::string title, std::optional<std::string> chosenFile) {
    Expected e = Make(Kind::OpenDialog, std::move(title));
    e.textAnswer = std::move(chosenFile);
    expected_.push_back(std::move(e));
}

void ScriptedDialogs::ExpectList(std::vector<std::string> entries, int selected,
                                 std::optional<int> choice) {
    Expected e = Make(Kind::List, "");
    e.entries = std::move(entries);
    e.selected = selected;
    e.choice = choice;
    expected_.push_back(std::move(e));
}

void ScriptedDialogs::VerifyDone() {
    for (const Expected& e : expected_)
        ADD_FAILURE() << "expected " << KindName(static_cast<int>(e.kind)) << " \"" << e.text
                      << "\" never came";
    // Clearing keeps the destructor from reporting the same entries again after an explicit call.
    expected_.clear();
}

std::optional<ScriptedDialogs::Expected> ScriptedDialogs::Take(Kind kind, const std::string& text) {
    if (expected_.empty()) {
        ADD_FAILURE() << "unexpected " << KindName(static_cast<int>(kind)) << " \"" << text << "\"";
        return std::nullopt;
    }
    // A copy, since pop_front below destroys the entry. On a mismatch the entry stays at the
    // front, so a later matching call can still take it; otherwise VerifyDone reports it.
    Expected next = expected_.front();
    if (next.kind != kind || next.text != text) {
        ADD_FAILURE() << "got " << KindName(static_cast<int>(kind)) << " \"" << text
                      << "\" but expected " << KindName(static_cast<int>(next.kind)) << " \""
                      << next.text << "\"";
        return std::nullopt;
    }
    expected_.pop_front();
    return next;
}

void ScriptedDialogs::ShowMessage(const std::string& text) {
    Take(Kind::Message, text);
}

Answer ScriptedDialogs::AskYesNo(const std::string& text) {
    auto e = Take(Kind::YesNo, text);
    return e ? e->answer : Answer::No;
}

Answer ScriptedDialogs::AskYesNoCancel(const std::string& text) {
    auto e = Take(Kind::YesNoCancel, text);
    return e ? e->answer : Answer::Cancel;
}

std::optional<std::string> ScriptedDialogs::InputQuery(const std::string& caption,
                                                       const std::string& prompt,
                                                       const std::string& defaultText) {
    auto e = Take(Kind::Input, caption);
    if (!e)
        return std::nullopt;
    // Take compared just the caption. A wrong prompt or default text is a non-fatal failure, and
    // the scripted answer is still given.
    EXPECT_EQ(prompt, e->prompt) << "input box \"" << caption << "\"";
    EXPECT_EQ(defaultText, e->defaultText) << "input box \"" << caption << "\"";
    return e->textAnswer;
}

bool ScriptedDialogs::RunOpenDialog(OpenDialogState& dialog) {
    // Stored before Take and before FileName is changed, so it shows what the caller passed in,
    // even for an unexpected dialog.
    lastOpenDialog = dialog;
    auto e = Take(Kind::OpenDialog, dialog.Title);
    if (!e || !e->textAnswer)
        return false;
    dialog.FileName = *e->textAnswer;
    return true;
}

std::optional<int> ScriptedDialogs::ChooseFromList(const std::vector<std::string>& entries,
                                                   int selected) {
    // ExpectList stores the same fixed text, so Take matches on kind and order alone; the contents
    // are compared below.
    auto e = Take(Kind::List, "");
    if (!e)
        return std::nullopt;
    EXPECT_EQ(entries, e->entries);
    EXPECT_EQ(selected, e->selected);
    return e->choice;
}
