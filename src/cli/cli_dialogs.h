#pragma once
// The Dialogs of tessel-cli: questions are answered Yes (the command line is the
// person's explicit order) and messages go to standard error.

#include <string>

#include "util/batch_dialogs.h"

class CliDialogs : public BatchDialogs {
public:
    void ShowMessage(const std::string& text) override;
};
