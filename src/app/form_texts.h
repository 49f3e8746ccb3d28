#pragma once
// The fixed texts of the main window: the introduction page, the manual-entry
// instructions and the footer link's settings.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <string>

// The introduction, as lines with hard breaks inside its paragraphs; the window
// reflows it at start-up.
QString IntroductionText();
// The eleven lines of the manual-entry instructions, shown as they stand.
QStringList ManualEntryInstructions();

// The footer link: its text, and the page it opens, a file in the program's folder.
inline constexpr const char* FooterLinkText =
    "Tessel 3, a word-grid puzzle - click here to read about the program";
inline constexpr const char* FooterLinkPage = "tessel-about.html";
// The page in the program's folder (which ends in a separator).
QUrl FooterLinkUrl(const std::string& programFolder);
