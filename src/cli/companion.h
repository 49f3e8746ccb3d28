#pragma once
// The programs that come with tessel-cli: where they are, and running one with
// text on its standard input, without a shell.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The folder of this executable, ending in "/", or "" when it cannot be told.
std::string ProgramFolder();

// The companion program of that name: beside this executable (a build tree) or
// in the folder an installation gives it; nothing when neither holds it.
std::optional<std::string> FindCompanion(const std::string& name);

// Runs program with args (argv[1] on), input on its standard input and its
// standard error read back. Returns nothing when it ran and ended with status
// 0, otherwise why not: the last line it wrote to standard error (without its
// "name: " prefix), or the status it ended with.
std::optional<std::string> RunCompanion(const std::string& program,
                                        const std::vector<std::string>& args,
                                        std::string_view input);
