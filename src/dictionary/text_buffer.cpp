#include "dictionary/text_buffer.h"

#include <cstring>

TextBuffer& TextBuffer::operator=(TextBuffer&& other) noexcept {
    bytes_ = std::move(other.bytes_);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    return *this;
}

void TextBuffer::Resize(std::size_t n) {
    if (n > capacity_)
        Reallocate(n);
    size_ = n;
    if (bytes_)
        bytes_[n] = '\0';
}

void TextBuffer::ShrinkToFit() {
    if (capacity_ > size_)
        Reallocate(size_);
}

void TextBuffer::Reallocate(std::size_t capacity) {
    std::unique_ptr<char[]> moved(new char[capacity + 1]);
    std::memcpy(moved.get(), data(), size_ + 1);
    bytes_ = std::move(moved);
    capacity_ = capacity;
}
