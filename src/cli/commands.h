#pragma once
// The tessel-cli commands. Each takes the arguments after its own name, writes
// its output to standard output, and returns the process exit status; argument
// problems are thrown as CliError.

#include <string>
#include <string_view>
#include <vector>

using CliArguments = std::vector<std::string>;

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

int RunConvert(const CliArguments& args);
int RunWords(const CliArguments& args);
int RunGenerate(const CliArguments& args);
int RunSolve(const CliArguments& args);
int RunCode(const CliArguments& args);
int RunRate(const CliArguments& args);
int RunDaily(const CliArguments& args);
int RunBook(const CliArguments& args);
