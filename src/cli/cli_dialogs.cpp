#include "cli/cli_dialogs.h"

#include <filesystem>
#include <iostream>

void CliDialogs::ShowMessage(const std::string& text) {
    BatchDialogs::ShowMessage(text);
    std::cerr << "tessel-cli: " << text << "\n";
}

std::string CliProgramFolder() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return "./";
    return exe.parent_path().string() + "/";
}
