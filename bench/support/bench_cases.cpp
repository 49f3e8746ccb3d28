/*
 * Gathers the benchmarks' word lists, either straight from a text file or through TDic, and
 * reduces their steady-clock timings to seconds and medians.
 */
#include "support/bench_cases.h"

#include <algorithm>
#include <fstream>

#include "dictionary/udict.h"
#include "generator/grid_filler.h"
#include "util/batch_dialogs.h"

std::vector<std::string> WordsOfLength(const std::string& file, int length) {
    std::vector<std::string> words;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        // Length counts bytes, so "crane" with a trailing CR has 6 and is dropped at length 5.
        if (static_cast<int>(line.size()) != length ||
            !std::all_of(line.begin(), line.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
            continue;
        for (char& c : line)
            c = static_cast<char>(c - 'a' + 'A');
        words.push_back(line);
    }
    return words;
}

std::vector<std::string> ShippedWords(const std::string& file, int length) {
    BatchDialogs dialogs;
    TDic dic(dialogs, "./");
    dic.LoadDicFile(file);
    // Equal bounds keep a single word length; the byte cast would turn 256 into 0.
    dic.SetRange('a', static_cast<std::uint8_t>(length), 'z', static_cast<std::uint8_t>(length));
    std::vector<std::string> words;
    dic.AppendPlainWords(words);
    return SortedWordList(std::move(words));
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
    // Without this, mid - 1 below would wrap around for an empty list.
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    // Of 20 sorted values this averages indexes 9 and 10; of 5 it takes index 2.
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}
