#pragma once
// Temporary folders and file helpers for the dictionary tests.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dictionary/udict.h"

// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        static int serial = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("tessel-dic-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // The folder with a trailing separator, as a program folder is given.
    std::string Folder() const { return path_.string() + "/"; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::vector<std::string> Lines(const TDic& dic) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < dic.LineCount(); ++i)
        lines.emplace_back(dic.Line(i));
    return lines;
}

// Every word of a range, in order.
inline std::vector<std::string> Words(TDic& dic, char first, int minLength, char last,
                                      int maxLength) {
    dic.SetRange(first, static_cast<std::uint8_t>(minLength), last,
                 static_cast<std::uint8_t>(maxLength));
    std::vector<std::string> words;
    std::string word;
    bool flagBit6, flagBit5, flagBit4;
    while (dic.GetNextWord(word, flagBit6, flagBit5, flagBit4))
        words.push_back(word);
    return words;
}

// A compressed line: the flag byte followed by the suffix.
inline std::string CodedLine(int flagByte, const std::string& suffix) {
    return std::string(1, static_cast<char>(flagByte)) + suffix;
}

// The letters two words share from their first on, at most 15.
inline std::size_t SharedLetters(const std::string& a, const std::string& b) {
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && n < 15 && a[n] == b[n])
        ++n;
    return n;
}

// The line of a word with a shared-prefix count of shared (at most the letters
// it shares with the word before and 15, as a sound file may hold) and the
// flag bits.
inline std::string CodedLineSharing(const std::string& word, std::size_t shared, int flagBits = 0) {
    return CodedLine(0x80 | flagBits | static_cast<int>(shared), word.substr(shared));
}
