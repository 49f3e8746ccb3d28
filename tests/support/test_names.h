#pragma once
// Names for the cases of parameterized tests. Without them a case is known by
// its index and a dump of its bytes, which changes from build to build; with
// them every case has a name that says what it is, stays the same and can be
// picked with --gtest_filter or ctest -R. A test name holds only letters,
// digits and '_'.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "util/dialogs.h"

// The words of a description run together, each begun with a capital; every
// byte that is not a letter, a digit or an apostrophe separates words:
// "double-click loads the list's entry" gives "DoubleClickLoadsTheListsEntry".
std::string DescriptionName(std::string_view description);

// A short input spelt out: runs of letters and digits stay as they are, every
// other byte is named ("Space", "Minus", "Newline", "xC3"), all joined by '_':
// "-2" gives "Minus_2", "a]b" gives "a_RightBracket_b", "" gives "Empty".
std::string SpelledName(std::string_view text);

// "Yes", "No" or "Cancel".
std::string AnswerName(Answer answer);

// Names each case by its `what` field, the description its test reports.
inline constexpr auto NameByWhat = [](const auto& info) {
    return DescriptionName(info.param.what);
};
