#pragma once
// A small argument reader shared by the tessel-cli commands: positional words,
// "--name value" options and bare "--flag" switches, checked against what the
// command accepts. Every problem is a CliError whose text is the one-line message.

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "util/message_text.h" // Shortened, for arguments repeated in a message

struct CliError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Returns value, or throws a CliError naming what when value is empty.
std::string NonEmpty(const std::string& value, const char* what);

class CliArgs;
// The dictionary file of --dic: a bare file name not in the working folder
// names one of the dictionaries shipped with the program.
std::string DictionaryOption(const CliArgs& args);

class CliArgs {
public:
    // valueOptions take a value ("--dic FILE"); flags take none ("--all").
    CliArgs(const std::vector<std::string>& args, const std::set<std::string>& valueOptions,
            const std::set<std::string>& flags);

    bool Flag(const std::string& name) const;
    const std::string& Value(const std::string& name) const; // CliError when missing
    std::string ValueOr(const std::string& name, const std::string& fallback) const;
    // An integer option within [min, max]; CliError names the option otherwise.
    long IntOr(const std::string& name, long fallback, long min, long max) const;
    const std::vector<std::string>& Positional() const { return positional_; }
    // CliError when the command was given positional words it takes none of.
    void NoPositional() const;

private:
    std::map<std::string, std::string> values_;
    std::set<std::string> flags_;
    std::vector<std::string> positional_;
};
