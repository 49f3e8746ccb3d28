#pragma once
// The tessel-cli command line, read by CLI11: every command is a subcommand
// with the options it takes and its own --help, and every mistake in the
// arguments ends in one line on standard error, "tessel-cli COMMAND: ...", and
// status 2.

#include <string>
#include <vector>

#include "cli/args.h"

// The name of the positional file names of a command that takes them.
inline constexpr const char* kFileNames = "FILES";

// The options one command takes, named without their leading "--".
struct CliOptions {
    std::vector<std::string> Required; // "--name value" options it cannot do without
    std::vector<std::string> Values;   // the other "--name value" options
    std::vector<std::string> Flags;    // bare "--name" switches
    bool FileNames = false;            // positional file names (convert's IN and OUT)
};

struct CliCommand {
    std::string Name;
    std::string Usage; // its lines of the overall usage text
    CliOptions Options;
    int (*Run)(const CliArgs& args);
};

// The overall usage text: every command's lines, between a header and the
// --help line.
std::string OverallUsage(const std::vector<CliCommand>& commands);
// One command's usage text: its lines between a header and the --help line.
std::string CommandUsage(const CliCommand& command);

// Reads the command line, then prints a usage text or runs the command it
// names; returns the process exit status. Without any argument the overall
// usage goes to standard error and the status is 2.
int RunCommandLine(int argc, const char* const* argv, const std::vector<CliCommand>& commands);
