// Dictionary store benchmarks, run from the build folder beside Full.Dic:
//  - loading Full.Dic and building its index, against reading its bytes only;
//  - one enumeration of every 5-letter word, with its allocations counted;
//  - the memory of the loaded store, against the file's size plus 8 bytes a line.

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "dictionary/udict.h"
#include "util/batch_dialogs.h"

namespace {

std::atomic<long long> allocations{0};

// The bytes the allocator has handed out and not had back, however they were
// asked for.
long long LiveBytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}

} // namespace

// Every allocation through new is counted, so that the allocations of an
// enumeration can be read off.
void* operator new(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    ++allocations;
    return p;
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

const char* const kDicFile = "Full.Dic";
constexpr int kRuns = 30;

// The fastest of kRuns runs, in milliseconds.
double BestMs(const std::function<void()>& run) {
    double best = 1e300;
    for (int i = 0; i < kRuns; ++i) {
        auto start = std::chrono::steady_clock::now();
        run();
        std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

std::string ReadFileBytes(const char* path) {
    std::ifstream in(path, std::ios::binary);
    in.seekg(0, std::ios::end);
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

} // namespace

int main() {
    BatchDialogs dialogs;
    const std::size_t fileSize = ReadFileBytes(kDicFile).size();
    if (fileSize == 0) {
        std::cerr << "dictionary_bench: " << kDicFile
                  << " missing or empty (run from the build folder)\n";
        return 1;
    }
    std::printf("%s: %zu bytes\n", kDicFile, fileSize);

    volatile std::size_t sink = 0;
    const double readMs = BestMs([&] { sink = sink + ReadFileBytes(kDicFile).size(); });
    TDic dic(dialogs, "./");
    const double loadMs = BestMs([&] { dic.LoadDicFile(kDicFile); });
    if (dialogs.Failed()) {
        std::cerr << "dictionary_bench: " << dialogs.lastMessage << "\n";
        return 1;
    }
    std::printf("read the file's bytes:        %8.3f ms\n", readMs);
    std::printf("LoadDicFile with BuildIndex:  %8.3f ms\n", loadMs);
    std::printf("ratio load / read:            %8.2f (at most 3)\n", loadMs / readMs);

    std::size_t words = 0;
    long long enumerationAllocations = 0;
    std::string word;
    word.reserve(256);
    const double enumerateMs = BestMs([&] {
        bool flagBit6, flagBit5, flagBit4;
        words = 0;
        const long long before = allocations;
        dic.SetRange('a', 5, 'z', 5);
        while (dic.GetNextWord(word, flagBit6, flagBit5, flagBit4))
            ++words;
        enumerationAllocations = allocations - before;
    });
    std::printf("enumerate the %zu 5-letter words: %8.3f ms, %lld allocations\n", words,
                enumerateMs, enumerationAllocations);

    const long long before = LiveBytes();
    auto measured = std::make_unique<TDic>(dialogs, "./");
    measured->LoadDicFile(kDicFile);
    const long long storeBytes = LiveBytes() - before;
    const double budget =
        static_cast<double>(fileSize) + 8.0 * static_cast<double>(measured->LineCount());
    std::printf("memory of the loaded store:   %lld bytes for %zu lines\n", storeBytes,
                measured->LineCount());
    std::printf("ratio memory / (file size + 8 bytes a line): %.2f (at most 1)\n",
                static_cast<double>(storeBytes) / budget);
    return 0;
}
