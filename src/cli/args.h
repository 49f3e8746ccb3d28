#pragma once
// The options of one tessel-cli command as CLI11 has read them from its
// command line: "--name value" options, bare "--flag" switches and, for convert,
// positional file names. Every problem is a CliError whose text is the one-line
// message.

#include <stdexcept>
#include <string>
#include <vector>

#include "util/message_text.h" // Shortened, for arguments repeated in a message

namespace CLI {
class App;
}
class TDic;
struct FilePlaces;

struct CliError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Returns value, or throws a CliError naming what when value is empty.
std::string NonEmpty(const std::string& value, const char* what);

class CliArgs;
// The dictionary file of --dic: a bare file name not in the working folder
// names one of the dictionaries shipped with the program.
std::string DictionaryOption(const CliArgs& args);

// Where the tool's files live, chosen once a run.
const FilePlaces& ToolPlaces();
// Readies a dictionary to load the files of a command: mapped, not copied, and
// checked only when not listed as checked in the data folder already.
void PrepareToolDictionary(TDic& dic);

class CliArgs {
public:
    // command: the command's subcommand, parsed, as RunCommandLine declares it.
    explicit CliArgs(const CLI::App& command) : command_(command) {}

    bool Flag(const std::string& name) const;
    // True when the "--name value" option was given, even with an empty value.
    bool Has(const std::string& name) const;
    const std::string& Value(const std::string& name) const; // CliError when missing
    std::string ValueOr(const std::string& name, const std::string& fallback) const;
    // An integer option within [min, max]; CliError names the option otherwise.
    long IntOr(const std::string& name, long fallback, long min, long max) const;
    // The positional words of a command that takes file names.
    const std::vector<std::string>& Positional() const;

private:
    // The option's value (the last one when given more than once), or null.
    const std::string* Given(const std::string& name) const;

    const CLI::App& command_;
};
