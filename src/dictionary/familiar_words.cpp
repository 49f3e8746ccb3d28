/*
 * Reads one word list through a temporary dictionary of its own, so MainDic keeps its lines, and
 * intersects sorted lists in one pass.
 */
#include "dictionary/familiar_words.h"

#include <algorithm>
#include <iterator>

#include "dictionary/udict.h"
#include "generator/grid_filler.h"

std::optional<std::vector<std::string>> LoadFamiliarWords(const std::string& file, int size,
                                                          Dialogs& dialogs) {
    // LoadDicFile would answer an empty name with its open dialog.
    if (file.empty())
        return std::nullopt;
    TDic dic(dialogs);
    dic.LoadDicFile(file);
    // LoadDicFile returns no result; a failed load shows only here.
    if (!dic.DicLoaded())
        return std::nullopt;
    const auto length = static_cast<std::uint8_t>(size);
    dic.SetRange('a', length, 'z', length);
    std::vector<std::string> words;
    dic.AppendPlainWords(words);
    return SortedWordList(std::move(words));
}

std::vector<std::string> FamiliarOnly(const std::vector<std::string>& sortedWords,
                                      const std::vector<std::string>& sortedFamiliar) {
    std::vector<std::string> familiar;
    // Unsorted input would silently lose matches, as the merge never steps back.
    std::set_intersection(sortedWords.begin(), sortedWords.end(), sortedFamiliar.begin(),
                          sortedFamiliar.end(), std::back_inserter(familiar));
    return familiar;
}
