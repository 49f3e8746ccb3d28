#include "cli/args.h"

#include "util/file_places.h"

#include <charconv>

CliArgs::CliArgs(const std::vector<std::string>& args, const std::set<std::string>& valueOptions,
                 const std::set<std::string>& flags) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.rfind("--", 0) != 0 || arg.size() == 2) {
            positional_.push_back(arg);
            continue;
        }
        std::string name = arg.substr(2);
        if (flags.count(name)) {
            flags_.insert(name);
        } else if (valueOptions.count(name)) {
            if (i + 1 >= args.size())
                throw CliError("option " + Shortened(arg) + " needs a value");
            values_[name] = args[++i];
        } else {
            throw CliError("unknown option " + Shortened(arg));
        }
    }
}

bool CliArgs::Flag(const std::string& name) const {
    return flags_.count(name) != 0;
}

const std::string& CliArgs::Value(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end())
        throw CliError("missing option --" + name);
    return it->second;
}

std::string CliArgs::ValueOr(const std::string& name, const std::string& fallback) const {
    auto it = values_.find(name);
    return it == values_.end() ? fallback : it->second;
}

long CliArgs::IntOr(const std::string& name, long fallback, long min, long max) const {
    auto it = values_.find(name);
    if (it == values_.end())
        return fallback;
    const std::string& text = it->second;
    long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max)
        throw CliError("--" + name + " must be a whole number from " + std::to_string(min) +
                       " to " + std::to_string(max) + ", not \"" + Shortened(text) + "\"");
    return value;
}

void CliArgs::NoPositional() const {
    if (!positional_.empty())
        throw CliError("unexpected argument \"" + Shortened(positional_[0]) + "\"");
}

std::string NonEmpty(const std::string& value, const char* what) {
    if (value.empty())
        throw CliError(std::string(what) + " must not be empty");
    return value;
}

std::string DictionaryOption(const CliArgs& args) {
    return ShippedFileOr(NonEmpty(args.Value("dic"), "--dic"),
                         ChooseFilePlaces(ExecutableFolder()));
}
