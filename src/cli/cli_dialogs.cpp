#include "cli/cli_dialogs.h"

#include <filesystem>
#include <iostream>

void CliDialogs::ShowMessage(const std::string& text) {
    failed_ = true;
    std::cerr << "tessel-cli: " << text << "\n";
}

Answer CliDialogs::AskYesNo(const std::string&) {
    return Answer::Yes;
}

Answer CliDialogs::AskYesNoCancel(const std::string&) {
    return Answer::Yes;
}

std::string CliDialogs::InputBox(const std::string&, const std::string&,
                                 const std::string& defaultText) {
    return defaultText;
}

bool CliDialogs::RunOpenDialog(OpenDialogState&) {
    return false;
}

std::optional<int> CliDialogs::ChooseFromList(const std::vector<std::string>&, int) {
    return std::nullopt;
}

std::string CliProgramFolder() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return "./";
    return exe.parent_path().string() + "/";
}
