#include "cli/cli_dialogs.h"

#include <iostream>

void CliDialogs::ShowMessage(const std::string& text) {
    BatchDialogs::ShowMessage(text);
    std::cerr << "tessel-cli: " << text << "\n";
}
