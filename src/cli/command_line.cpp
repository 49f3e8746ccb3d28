#include "cli/command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "cli/commands.h"

namespace {

const char* const kHelpLine = "  --help                  this text\n";

void DeclareOptions(CLI::App& command, const CliOptions& options) {
    for (const std::string& name : options.Required)
        command.add_option("--" + name)->required();
    for (const std::string& name : options.Values)
        command.add_option("--" + name);
    for (const std::string& name : options.Flags)
        command.add_flag("--" + name)->disable_flag_override();
    if (options.FileNames)
        command.add_option(kFileNames)
            ->expected(0, CLI::detail::expected_max_vector_size)
            ->allow_extra_args()
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

// A CLI11 formatter that gives usage() for every help it is asked for; the
// text is made only then, not on every run.
template <typename Usage> auto UsageText(Usage usage) {
    return [usage](const CLI::App*, const std::string&, CLI::AppFormatMode) { return usage(); };
}

// The app with the subcommand of the one command the line names (none for a
// line that asks for the overall usage): declaring the others would only take
// time.
void DeclareCommand(CLI::App& app, const std::vector<CliCommand>& commands,
                    const CliCommand* named) {
    app.formatter_fn(UsageText([&commands] { return OverallUsage(commands); }));
    // The command's name given again is one of its words.
    app.require_subcommand(0, 1);
    // Words after "--" that the command takes none of come back to the app.
    app.allow_extras();
    // An option given twice takes its last value.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    if (!named)
        return;
    CLI::App& subcommand = *app.add_subcommand(named->Name);
    // Words the command does not take are refused in the tool's words.
    subcommand.allow_extras();
    subcommand.formatter_fn(UsageText([named] { return CommandUsage(*named); }));
    DeclareOptions(subcommand, named->Options);
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// CLI11's text of an option without its value ("--dic: 1 required TEXT
// missing") or of a flag given one ("--all was given a disallowed flag
// override") as the tool says it; empty for any other text.
std::string MisusedOption(const std::string& text) {
    // A flag is named without its dashes.
    const std::string name = text.substr(0, text.find_first_of(": "));
    const std::string option = Shortened(name[0] == '-' ? name : "--" + name);
    if (EndsWith(text, " missing"))
        return "option " + option + " needs a value";
    if (EndsWith(text, " flag override"))
        return "option " + option + " takes no value";
    return "";
}

// The mistake of the first word the command does not take: an unknown option,
// or a positional word; nothing when it takes every word.
std::optional<std::string> ExtraWordMistake(const CLI::App& command) {
    const std::vector<std::string> extra = command.remaining();
    if (extra.empty())
        return std::nullopt;
    const std::string& word = extra.front();
    if (word.size() > 1 && word[0] == '-')
        return "unknown option " + Shortened(word);
    return "unexpected argument \"" + Shortened(word) + "\"";
}

void RefuseExtraWords(const CLI::App& command) {
    if (const std::optional<std::string> mistake = ExtraWordMistake(command))
        throw CliError(*mistake);
}

// The one-line message of a mistake CLI11 found in command's arguments.
std::string OneLineError(const CLI::ParseError& error, const CLI::App& command) {
    if (dynamic_cast<const CLI::RequiredError*>(&error)) {
        // A required option whose name was mistyped ("--siz 3") is missing
        // because of that word, which is the mistake to name.
        if (const std::optional<std::string> mistake = ExtraWordMistake(command))
            return *mistake;
        for (const CLI::Option* option : command.get_options())
            if (option->get_required() && option->count() == 0)
                return "missing option " + option->get_name();
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error)) {
        const std::string message = MisusedOption(error.what());
        if (!message.empty())
            return message;
    }
    const std::string text = error.what();
    return Shortened(text.substr(0, text.find('\n')));
}

// The one-line error of a command (" words", or "" for tessel-cli itself).
int ReportFailure(const std::string& command, const std::string& message) {
    std::fprintf(stderr, "tessel-cli%s: %s\n", command.c_str(), message.c_str());
    return kFailure;
}

int PrintUsage(const std::string& usage, const std::string& command) {
    WriteOutput(usage);
    try {
        return FinishOutput();
    } catch (const CliError& error) {
        return ReportFailure(command, error.what());
    }
}

const CliCommand* Find(const std::vector<CliCommand>& commands, const std::string& name) {
    const auto found = std::find_if(commands.begin(), commands.end(),
                                    [&name](const CliCommand& c) { return c.Name == name; });
    return found == commands.end() ? nullptr : &*found;
}

// The command CLI11 is reading or has read, or the app before the first one.
const CLI::App& Chosen(const CLI::App& app) {
    const std::vector<CLI::App*> chosen = app.get_subcommands();
    return chosen.empty() ? app : *chosen.front();
}

// " words" for the words command, "" for tessel-cli itself.
std::string Named(const CLI::App& app) {
    const CLI::App& chosen = Chosen(app);
    return &chosen == &app ? "" : " " + chosen.get_name();
}

int RunCommand(const CliCommand& command, const CLI::App& app) {
    const CLI::App& subcommand = Chosen(app);
    try {
        RefuseExtraWords(subcommand);
        RefuseExtraWords(app);
        return command.Run(CliArgs(subcommand));
    } catch (const CliError& error) {
        return ReportFailure(" " + command.Name, error.what());
    }
}

} // namespace

std::string OverallUsage(const std::vector<CliCommand>& commands) {
    std::string usage = "usage: tessel-cli COMMAND [options]\n\n";
    for (const CliCommand& command : commands)
        usage += command.Usage;
    return usage + kHelpLine;
}

std::string CommandUsage(const CliCommand& command) {
    return "usage: tessel-cli " + command.Name + " [options]\n\n" + command.Usage + kHelpLine;
}

int RunCommandLine(int argc, const char* const* argv, const std::vector<CliCommand>& commands) {
    // A line without a command is a mistake: the usage that answers it goes
    // with the other mistakes to standard error.
    if (argc < 2) {
        std::fputs(OverallUsage(commands).c_str(), stderr);
        return kFailure;
    }
    const std::string first = argv[1];
    // The overall usage alone is printed without the parser, whose help is an
    // exception: the first one thrown costs this static tool about a
    // millisecond.
    const bool asksForHelp = first == "--help" || first == "-h";
    if (asksForHelp && argc == 2)
        return PrintUsage(OverallUsage(commands), "");
    const CliCommand* named = Find(commands, first);
    if (!asksForHelp && !named)
        return ReportFailure("", "unknown command \"" + Shortened(first) + "\" (try --help)");
    CLI::App app("", "tessel-cli");
    DeclareCommand(app, commands, named);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return PrintUsage(app.help(), Named(app));
    } catch (const CLI::ParseError& error) {
        return ReportFailure(Named(app), OneLineError(error, Chosen(app)));
    }
    return RunCommand(*named, app);
}
