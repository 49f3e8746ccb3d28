#pragma once
// Runs tessel-cli as a person runs it, from a shell, and reads back what it
// wrote.

#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "support/temporary_folder.h"

struct CliOutput {
    int status;
    std::vector<std::string> lines; // standard output
    std::string errors;
};

// Runs tessel-cli with the arguments, each quoted for the shell.
inline CliOutput RunTesselCli(const std::vector<std::string>& args) {
    TemporaryFolder scratch;
    const std::string out = (scratch.path() / "out").string();
    const std::string err = (scratch.path() / "err").string();
    std::string command = "'" TESSEL_CLI_PATH "'";
    for (const std::string& arg : args)
        command += " '" + arg + "'";
    command += " >'" + out + "' 2>'" + err + "'";
    const int raw = std::system(command.c_str());
    CliOutput output{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, {}, ReadFile(err)};
    std::istringstream text(ReadFile(out));
    for (std::string line; std::getline(text, line);)
        output.lines.push_back(line);
    return output;
}
