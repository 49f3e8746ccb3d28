/*
 * Gives the commands their option values from a command line CLI11 has already parsed, and turns a
 * missing or malformed value into a CliError. The readers of named values share one lookup, in
 * which the last of several given values wins. The free functions at the end settle the tool's
 * folders on first use and apply them to dictionaries.
 */
#include "cli/args.h"

#include <CLI/App.hpp>

#include <charconv>

#include "cli/command_line.h"
#include "dictionary/checked_files.h"
#include "dictionary/udict.h"
#include "util/file_places.h"

bool CliArgs::Flag(const std::string& name) const {
    return command_.count("--" + name) != 0;
}

// CLI11 throws for a name the command never declared; null means declared but not given. The
// pointer leads into CLI11's own results, so it must not outlive the command.
const std::string* CliArgs::Given(const std::string& name) const {
    const std::vector<std::string>& results = command_.get_option("--" + name)->results();
    return results.empty() ? nullptr : &results.back();
}

bool CliArgs::Has(const std::string& name) const {
    return Given(name) != nullptr;
}

const std::string& CliArgs::Value(const std::string& name) const {
    const std::string* value = Given(name);
    if (!value)
        throw CliError("missing option --" + name);
    return *value;
}

std::string CliArgs::ValueOr(const std::string& name, const std::string& fallback) const {
    const std::string* value = Given(name);
    return value ? *value : fallback;
}

// The number must fill the whole text: "12x", "+5" and an empty value are refused, as is one too
// large for a long. The fallback is returned without a range check.
long CliArgs::IntOr(const std::string& name, long fallback, long min, long max) const {
    const std::string* given = Given(name);
    if (!given)
        return fallback;
    const std::string& text = *given;
    long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max)
        throw CliError("--" + name + " must be a whole number from " + std::to_string(min) +
                       " to " + std::to_string(max) + ", not \"" + Shortened(text) + "\"");
    return value;
}

const std::vector<std::string>& CliArgs::Positional() const {
    return command_.get_option(kFileNames)->results();
}

std::string NonEmpty(const std::string& value, const char* what) {
    if (value.empty())
        throw CliError(std::string(what) + " must not be empty");
    return value;
}

std::string DictionaryOption(const CliArgs& args) {
    return ShippedFileOr(NonEmpty(args.Value("dic"), "--dic"), ToolPlaces());
}

const FilePlaces& ToolPlaces() {
    static const FilePlaces places = ChooseFilePlaces(ExecutableFolder());
    return places;
}

void PrepareToolDictionary(TDic& dic) {
    dic.MapLoadedFiles();
    dic.RememberCheckedFiles(ToolPlaces().Data(kCheckedDicsFile));
}
