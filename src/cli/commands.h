#pragma once
// The tessel-cli commands. Each takes its options as the command line gave
// them, writes its output to standard output, and returns the process exit
// status; argument problems are thrown as CliError.

#include <string_view>

#include "cli/args.h"

// The exit status of a command that failed (a message has gone to standard error).
constexpr int kFailure = 2;
// Writes to standard output; false once a write has failed, after which nothing
// more is written and the command should stop (FinishOutput then reports it).
bool WriteOutput(std::string_view text);
// The same for one line, followed by a line end.
bool WriteOutputLine(std::string_view line);
// Flushes standard output and returns 0 when everything reached it; otherwise
// throws a CliError naming standard output and the system's reason.
int FinishOutput();
// Writes figures about the work done to standard error; throws a CliError
// naming standard error and the system's reason when they cannot be written.
void WriteFigures(std::string_view text);

int RunConvert(const CliArgs& args);
int RunWords(const CliArgs& args);
int RunGenerate(const CliArgs& args);
int RunSolve(const CliArgs& args);
int RunCode(const CliArgs& args);
int RunRate(const CliArgs& args);
int RunDaily(const CliArgs& args);
int RunBook(const CliArgs& args);
