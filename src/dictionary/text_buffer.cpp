#include "dictionary/text_buffer.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// A large text is given memory in whole huge pages and asks for them: the
// kernel then sets up one page where it would set up 512, which is much of the
// time of reading a large file.
constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t InHugePages(std::size_t bytes) {
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

char* AllocateText(std::size_t bytes) {
    if (bytes < kHugePage)
        return static_cast<char*>(std::malloc(bytes));
    const std::size_t rounded = InHugePages(bytes);
    void* memory = std::aligned_alloc(kHugePage, rounded);
#ifdef MADV_HUGEPAGE
    if (memory)
        madvise(memory, rounded, MADV_HUGEPAGE);
#endif
    return static_cast<char*>(memory);
}

} // namespace

void TextBuffer::Free::operator()(char* bytes) const {
    if (mapped)
        munmap(bytes, mapped);
    else
        std::free(bytes);
}

TextBuffer& TextBuffer::operator=(TextBuffer&& other) noexcept {
    bytes_ = std::move(other.bytes_);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    return *this;
}

void TextBuffer::Resize(std::size_t n) {
    Reserve(n);
    size_ = n;
    if (bytes_)
        bytes_[n] = '\0';
}

void TextBuffer::Reserve(std::size_t n) {
    if (n > capacity_)
        Reallocate(n);
}

void TextBuffer::ReleaseUnusedPages() {
    if (!bytes_ || bytes_.get_deleter().mapped || capacity_ + 1 < kHugePage)
        return; // not memory from AllocateText in huge pages
    const std::size_t used = InHugePages(size_ + 1);
    const std::size_t whole = InHugePages(capacity_ + 1);
    if (whole > used)
        madvise(bytes_.get() + used, whole - used, MADV_DONTNEED);
}

void TextBuffer::ShrinkToFit() {
    if (capacity_ > size_)
        Reallocate(size_);
}

bool TextBuffer::MapFile(int fd, std::size_t size) {
    const long page = sysconf(_SC_PAGESIZE);
    if (size == 0 || page <= 0 || size % static_cast<std::size_t>(page) == 0)
        return false;
    // Mapped for reading first: filling in a writable private mapping would
    // copy every page. Written to later, a page is copied then.
    void* memory = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (memory == MAP_FAILED)
        return false;
    if (mprotect(memory, size, PROT_READ | PROT_WRITE) != 0) {
        munmap(memory, size);
        return false;
    }
    bytes_ = std::unique_ptr<char[], Free>(static_cast<char*>(memory), Free{size});
    size_ = capacity_ = size;
    // The last page is zero beyond the file's end, unless the file grew
    // since its size was taken.
    bytes_[size] = '\0';
    return true;
}

void TextBuffer::Reallocate(std::size_t capacity) {
    std::unique_ptr<char[], Free> moved(AllocateText(capacity + 1));
    if (!moved)
        throw std::bad_alloc();
    std::memcpy(moved.get(), data(), size_ + 1);
    bytes_ = std::move(moved);
    capacity_ = capacity;
}
