// SPDX-License-Identifier: GPL-3.0-or-later
// The binary object archive of a day: 16-bit little-endian words and tagged
// food records that name their class once and refer back to it afterwards.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "data/file.h"

class CFood;

class CArchiveException : public std::runtime_error {
public:
    enum Cause { generic, endOfFile, badClass, badSchema, badIndex };
    explicit CArchiveException(Cause cause);
    Cause m_cause;
};

class CArchive {
public:
    enum Mode { store, load };

    // The largest index a reference tag can carry; indices stay below it.
    static constexpr std::uint32_t kIndexLimit = 0x7FFF;
    // The most foods one archive can hold: the class takes index 1, each
    // food one more.
    static constexpr std::size_t kMaxFoods = kIndexLimit - 2;

    // The buffer only decides how often the stream is called, never the bytes.
    static constexpr std::size_t kDefaultBufferSize = 16 * 1024;

    CArchive(CByteStream& stream, Mode mode, std::size_t bufferSize = kDefaultBufferSize);
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsStoring() const { return m_mode == store; }

    CArchive& operator<<(std::uint16_t word);
    CArchive& operator>>(std::uint16_t& word)
    {
        // Straight from the buffer where it can: this is the hot path of
        // every read, and a byte array in between costs a stall per word.
        if (m_filled - m_position >= 2) {
            word = static_cast<std::uint16_t>(m_buffer[m_position] | (m_buffer[m_position + 1] << 8));
            m_position += 2;
        } else {
            word = ReadWordAcrossBuffers();
        }
        return *this;
    }

    // A food record: the class description the first time, a reference after.
    void WriteObject(const CFood& food);
    // Reads a food record; throws CArchiveException on anything but a food.
    CFood ReadObject();
    // Reads count food records in a row, as a meal holds them.
    std::vector<CFood> ReadObjects(std::size_t count);

    // Writes out what the buffer holds (storing only).
    void Flush();

private:
    void WriteBytes(const void* data, std::size_t size);
    void ReadBytes(void* data, std::size_t size);
    void FillBuffer();
    std::uint16_t ReadWordAcrossBuffers();
    // Takes the next free index; classes are remembered, objects only counted.
    std::uint32_t NextIndex();

    CByteStream& m_stream;
    Mode m_mode;
    // Left uninitialised: only bytes read or written are ever looked at.
    std::unique_ptr<unsigned char[]> m_buffer;
    std::size_t m_size;
    std::size_t m_position = 0;  // next byte in the buffer
    std::size_t m_filled = 0;    // bytes of the buffer holding read data
    std::uint32_t m_nextIndex = 1;  // index 0 is the null reference
    std::vector<std::uint32_t> m_classIndices;
    std::uint32_t m_foodClassIndex = 0;  // 0 until the class is described
};
