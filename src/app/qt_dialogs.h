#pragma once
// The real dialogs of the program: Qt message boxes, input box, file dialog,
// beep and the application-wide cursor.

#include <QStringList>

#include "util/dialogs.h"

class QtDialogs : public Dialogs {
public:
    void ShowMessage(const std::string& text) override;
    Answer AskYesNo(const std::string& text) override;
    Answer AskYesNoCancel(const std::string& text) override;
    std::optional<std::string> InputQuery(const std::string& caption, const std::string& prompt,
                                          const std::string& defaultText) override;
    bool RunOpenDialog(OpenDialogState& dialog) override;
    std::optional<int> ChooseFromList(const std::vector<std::string>& entries,
                                      int selected) override;
    void Beep() override;
    MouseCursor GetCursor() override;
    void SetCursor(MouseCursor cursor) override;
};

// "description|pattern;pattern|..." as a Qt name filter list: "description
// (pattern pattern)", or the description alone when it already shows that
// bracketed pattern list.
QStringList QtNameFilters(const std::string& filter);
// The extension Qt adds to a typed name that has none: the default extension
// without a leading "*" or "." ("*.dic" and ".dic" give "dic").
QString QtDefaultSuffix(const std::string& defaultExt);
// The extension of a name filter's first pattern ("PNG picture (*.png)" gives
// "png"); empty when it has none ("Any file (*.*)").
QString QtFilterSuffix(const QString& nameFilter);
