/*
 * Cuts a text between characters, never inside one, by counting only the bytes that begin a UTF-8
 * sequence.
 */
#include "util/message_text.h"

namespace {

bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

std::string Shortened(std::string_view text, std::size_t maxCharacters) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (ContinuesCharacter(text[i]))
            continue;
        // Reached only when a further character begins, so a text of exactly maxCharacters stays
        // whole.
        if (characters == maxCharacters)
            return std::string(text.substr(0, i)) + "\xE2\x80\xA6";
        ++characters;
    }
    return std::string(text);
}
