#pragma once
// The tessel-cli commands. Each takes the arguments after its own name, writes
// its output to standard output, and returns the process exit status; argument
// problems are thrown as CliError.

#include <string>
#include <vector>

using CliArguments = std::vector<std::string>;

// The exit status of a command that failed (a message has gone to standard error).
constexpr int kFailure = 2;
// Flushes standard output: 0 when everything reached it; a CliError (its
// one-line message) when some of it could not be written.
int FinishOutput();

int RunConvert(const CliArguments& args);
int RunWords(const CliArguments& args);
int RunGenerate(const CliArguments& args);
int RunSolve(const CliArguments& args);
int RunCode(const CliArguments& args);
int RunRate(const CliArguments& args);
int RunBook(const CliArguments& args);
