#pragma once
// A byte buffer for a dictionary's text whose new bytes are left as they are
// instead of zeroed: a file is read straight into it, and a text of known
// length is written into it in place. The bytes are always followed by one
// zero byte, which the scans of the text may read.

#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>

class TextBuffer {
public:
    TextBuffer() = default;
    // The moved-from buffer is left empty.
    TextBuffer(TextBuffer&& other) noexcept { *this = std::move(other); }
    TextBuffer& operator=(TextBuffer&& other) noexcept;

    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    bool empty() const { return size_ == 0; }
    char* data() { return bytes_ ? bytes_.get() : &zero_; }
    const char* data() const { return bytes_ ? bytes_.get() : &zero_; }
    operator std::string_view() const { return {data(), size_}; }

    // The size becomes n; bytes beyond the old size are not set. The memory is
    // kept when it holds n bytes, so a smaller size never moves the text.
    void Resize(std::size_t n);
    // Memory for n bytes at least, the size as it is: a text of up to n bytes
    // can be written at data() and then taken in by Resize. Of the memory
    // beyond the text only the zero after it is written, so room set aside
    // beyond what the text ends up holding costs none.
    void Reserve(std::size_t n);
    // Size 0; the memory is kept for the next text.
    void clear() { Resize(0); }
    // Gives the whole huge pages of a large buffer beyond the text and its zero
    // back to the system, the capacity kept: written again, they are set up
    // anew. A buffer holding a file or small memory is left as it is.
    void ReleaseUnusedPages();
    // Gives back the memory beyond the text.
    void ShrinkToFit();
    // Holds the first size bytes of the open file as a private mapping of it
    // instead of a copy: nothing is read until used, and the pages of the
    // system's file cache are used as they are. Written bytes become the
    // buffer's own; the others follow the file while the buffer holds it, and
    // reading them ends the process if another program cuts the file short
    // meanwhile. False, and nothing changed,
    // when the file cannot be mapped or fills its last page (which then has
    // no room for the zero byte after the text).
    bool MapFile(int fd, std::size_t size);

private:
    // Moves the text into memory for capacity bytes and the zero after them.
    void Reallocate(std::size_t capacity);

    // Frees memory from the allocator, or unmaps a mapping of that many bytes.
    struct Free {
        std::size_t mapped; // 0 for memory from the allocator (value-initialized)
        void operator()(char* bytes) const;
    };
    std::unique_ptr<char[], Free> bytes_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    char zero_ = '\0'; // the text of an empty buffer that has no memory yet
};
