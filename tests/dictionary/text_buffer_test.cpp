// The text buffer: holding a file as a private mapping of it, and memory set
// aside for a text written in place.

#include "dictionary/text_buffer.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "dictionary/dic_test_files.h"

namespace {

// The file's descriptor, closed at the end of the scope.
struct OpenFile {
    explicit OpenFile(const std::string& path) : fd(open(path.c_str(), O_RDONLY)) {}
    ~OpenFile() { close(fd); }
    int fd;
};

std::string PatternOf(std::size_t size) {
    std::string bytes(size, 'a');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>('a' + i % 26);
    return bytes;
}

TEST(TextBufferMapFile, HoldsTheFileFollowedByAZeroAndKeepsWritesToItself) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    for (std::size_t size : {std::size_t{1}, std::size_t{100}, page - 1, 3 * page + 7}) {
        SCOPED_TRACE(size);
        TempFolder folder;
        const std::string path = folder.File("text");
        const std::string bytes = PatternOf(size);
        WriteBytes(path, bytes);
        OpenFile file(path);
        TextBuffer text;
        ASSERT_TRUE(text.MapFile(file.fd, size));
        EXPECT_EQ(std::string_view(text), bytes);
        EXPECT_EQ(text.data()[size], '\0');
        text.data()[0] = '#';
        const std::size_t kept = (size + 1) / 2;
        text.Resize(kept);
        EXPECT_EQ(ReadBytes(path), bytes);
        text.Resize(size + 10); // moves the text out of the mapping
        std::string written = bytes.substr(0, kept);
        written[0] = '#';
        EXPECT_EQ(std::string_view(text).substr(0, kept), written);
    }
}

TEST(TextBufferMapFile, RefusesAnEmptyFileAndOneThatFillsItsLastPage) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    for (std::size_t size : {std::size_t{0}, page, 2 * page}) {
        SCOPED_TRACE(size);
        TempFolder folder;
        const std::string path = folder.File("text");
        WriteBytes(path, PatternOf(size));
        OpenFile file(path);
        TextBuffer text;
        text.Resize(3);
        std::copy_n("xyz", 3, text.data());
        EXPECT_FALSE(text.MapFile(file.fd, size));
        EXPECT_EQ(std::string_view(text), "xyz");
    }
}

} // namespace

// A text written into reserved memory and taken in by Resize stays, followed by
// its zero, when the pages beyond it are given back, and the memory given back
// can be written again; small and huge-page buffers alike.
TEST(TextBufferReserve, KeepsTheTextWrittenAndTheMemoryBeyondItStaysUsable) {
    const std::size_t mib = std::size_t{1} << 20;
    struct Case {
        std::size_t reserved, text;
    };
    for (const Case c : {Case{100, 40}, Case{5 * mib, 100}, Case{9 * mib, 3 * mib}}) {
        TextBuffer buffer;
        buffer.Reserve(c.reserved);
        EXPECT_EQ(0u, buffer.size());
        ASSERT_GE(buffer.capacity(), c.reserved);
        const std::string pattern = PatternOf(c.text);
        pattern.copy(buffer.data(), c.text);
        buffer.Resize(c.text);
        buffer.ReleaseUnusedPages();
        EXPECT_EQ(pattern, std::string_view(buffer)) << c.reserved;
        EXPECT_EQ('\0', buffer.data()[c.text]);
        buffer.Resize(c.reserved);
        buffer.data()[c.reserved - 1] = 'z';
        EXPECT_EQ(pattern, std::string_view(buffer).substr(0, c.text));
        EXPECT_EQ('z', buffer.data()[c.reserved - 1]);
    }
}
