#pragma once
// A small dictionary for the play tests, written as a compressed word file into
// a temporary folder and loaded.

#include <algorithm>
#include <string>
#include <vector>

#include "dictionary/dic_test_files.h"
#include "dictionary/udict.h"

struct PlayWord {
    std::string word;
    bool flagged = false; // carries FlagBit5, so it is not a plain word
};

// The words of the built-in 3x3 case: TUB ERA ANY across, TEA URN BAY down.
inline std::vector<PlayWord> DefaultCaseWords() {
    return {{"tub"}, {"era"}, {"any"}, {"tea"}, {"urn"}, {"bay"}};
}

inline void LoadPlayWords(TDic& dic, const TempFolder& folder, std::vector<PlayWord> words) {
    std::sort(words.begin(), words.end(),
              [](const PlayWord& a, const PlayWord& b) { return a.word < b.word; });
    std::string bytes, prev;
    for (const PlayWord& w : words) {
        bytes += CompressWord(prev, w.word, false, w.flagged, false) + "\r\n";
        prev = w.word;
    }
    const std::string path = folder.File("play.dic");
    WriteBytes(path, bytes);
    dic.LoadDicFile(path);
}
