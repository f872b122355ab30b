// The one way bytes from a file become values, and values become bytes: little-endian, bounded.
//
// A reader knows its end and remembers that it ran past it; what it returns after that is zero.
// A record's fields are listed once, in a function template that takes either a reader or a
// writer, so that reading and writing cannot drift apart:
//
//     template <class IO> void Fields(IO& io, ConfigRecord& r) {
//         io(r.viewsize);
//         io(r.mouseadjustment);
//     }
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

class ByteReader {
public:
    ByteReader() = default;
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    bool Failed() const { return failed_; }
    size_t Position() const { return position_; }
    size_t Remaining() const { return bytes_.size() - position_; }
    bool AtEnd() const { return position_ == bytes_.size(); }

    // Reads a little-endian integer of T's width; 0 once the end was passed.
    template <class T> T Read() {
        static_assert(std::is_integral_v<T>);
        if (!Have(sizeof(T)))
            return 0;
        std::make_unsigned_t<T> value = 0;
        for (size_t i = 0; i < sizeof(T); ++i)
            value |= static_cast<std::make_unsigned_t<T>>(
                static_cast<std::make_unsigned_t<T>>(bytes_[position_ + i]) << (8 * i));
        position_ += sizeof(T);
        return static_cast<T>(value);
    }
    uint8_t U8() { return Read<uint8_t>(); }
    uint16_t U16() { return Read<uint16_t>(); }
    uint32_t U32() { return Read<uint32_t>(); }
    int8_t I8() { return Read<int8_t>(); }
    int16_t I16() { return Read<int16_t>(); }
    int32_t I32() { return Read<int32_t>(); }

    // The next `count` bytes, or an empty span (and failure) if fewer remain.
    std::span<const uint8_t> Bytes(size_t count) {
        if (!Have(count))
            return {};
        auto span = bytes_.subspan(position_, count);
        position_ += count;
        return span;
    }
    void Skip(size_t count) { Bytes(count); }

    // A field of a record: an integer, a bool stored as one integer of `Stored`, or a byte array.
    template <class T> void operator()(T& field) {
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            field = static_cast<T>(Read<StorageOf<T>>());
        else
            ReadArray(field);
    }
    template <class Stored> void AsStored(bool& field) { field = Read<Stored>() != 0; }

private:
    template <class T>
    using StorageOf = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                                  std::type_identity<T>>::type;

    template <class Array> void ReadArray(Array& array) {
        for (auto& element : array)
            (*this)(element);
    }

    bool Have(size_t count) {
        if (failed_ || count > Remaining()) {
            failed_ = true;
            position_ = bytes_.size();
            return false;
        }
        return true;
    }

    std::span<const uint8_t> bytes_;
    size_t position_ = 0;
    bool failed_ = false;
};

class ByteWriter {
public:
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    std::vector<uint8_t> Take() { return std::move(bytes_); }
    size_t Size() const { return bytes_.size(); }

    template <class T> void Write(T value) {
        static_assert(std::is_integral_v<T>);
        auto bits = static_cast<std::make_unsigned_t<T>>(value);
        for (size_t i = 0; i < sizeof(T); ++i)
            bytes_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
    }
    void U8(uint8_t value) { Write(value); }
    void U16(uint16_t value) { Write(value); }
    void U32(uint32_t value) { Write(value); }
    void I16(int16_t value) { Write(value); }
    void I32(int32_t value) { Write(value); }
    void Append(std::span<const uint8_t> bytes) {
        bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    }
    void Zeros(size_t count) { bytes_.insert(bytes_.end(), count, 0); }

    // Overwrites an integer written earlier at `offset`, as for a size known only later.
    template <class T> void WriteAt(size_t offset, T value) {
        auto bits = static_cast<std::make_unsigned_t<T>>(value);
        for (size_t i = 0; i < sizeof(T); ++i)
            bytes_[offset + i] = static_cast<uint8_t>(bits >> (8 * i));
    }

    template <class T> void operator()(const T& field) {
        if constexpr (std::is_enum_v<T>)
            Write(static_cast<std::underlying_type_t<T>>(field));
        else if constexpr (std::is_integral_v<T>)
            Write(field);
        else
            for (const auto& element : field)
                (*this)(element);
    }
    template <class Stored> void AsStored(const bool& field) { Write(static_cast<Stored>(field)); }

private:
    std::vector<uint8_t> bytes_;
};
