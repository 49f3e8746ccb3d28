/*
 * Passes each message to BatchDialogs first, then writes it to standard error.
 */
#include "cli/cli_dialogs.h"

#include <cstdio>

void CliDialogs::ShowMessage(const std::string& text) {
    BatchDialogs::ShowMessage(text);
    const std::string line = "tessel-cli: " + text + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}
