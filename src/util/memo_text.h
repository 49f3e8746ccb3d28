#pragma once
// The text rules of reflowing a memo: hard line breaks inside a paragraph become
// spaces, paragraph breaks (an empty line) stay, so that word wrap lays out each
// paragraph. Line breaks are CR LF.

#include <string>

std::string ReformatText(const std::string& text);
