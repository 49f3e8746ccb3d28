#pragma once
// A main window for tests: a temporary program folder with small dictionaries,
// a TDic on it, and TForm1 built with scripted dialogs that fail the test on any
// question they were not told to expect.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "app/U_Tessel3.h"
#include "dictionary/udict.h"
#include "support/scripted_dialogs.h"

class WindowTest : public ::testing::Test {
protected:
    // The folder holds "General.Dic" (the default case's six words) and "Full.Dic"
    // (a few more), both as plain word lists; no "Dic.ini".
    WindowTest();
    ~WindowTest() override;

    // The program folder, ending in a separator, and a file in it.
    std::string Folder() const;
    std::string FilePath(const std::string& name) const;
    void WriteFile(const std::string& name, const std::string& bytes) const;
    std::string ReadFile(const std::string& name) const;

    // Creates the dictionary and the window; the window's start-up runs here.
    TForm1& StartWindow();

    // The cell texts of the grid, row by row.
    std::vector<std::string> GridTexts() const;
    std::string Pool() const;
    // Clicks item index of a radio group on its round button, as a person does.
    static void ClickItem(TRadioGroup& group, int index);

    ScriptedDialogs dialogs;
    QTemporaryDir dir;
    std::unique_ptr<TDic> dic;
    std::unique_ptr<TForm1> form;
};
