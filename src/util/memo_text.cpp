#include "util/memo_text.h"

namespace {

// Replaces every occurrence of from by to, searching on behind each replacement.
std::string ReplaceAll(const std::string& text, const std::string& from, const std::string& to) {
    std::string result;
    std::size_t start = 0;
    for (std::size_t hit; (hit = text.find(from, start)) != std::string::npos;
         start = hit + from.size())
        result.append(text, start, hit - start).append(to);
    return result.append(text, start);
}

} // namespace

std::string ReformatText(const std::string& text) {
    // A paragraph break is parked as CR CR while the remaining breaks become spaces.
    std::string result = ReplaceAll(text, "\r\n\r\n", "\r\r");
    result = ReplaceAll(result, "\r\n", " ");
    return ReplaceAll(result, "\r\r", "\r\n\r\n");
}
