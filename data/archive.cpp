// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/archive.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "data/food.h"

namespace {
// Moves food records between memory and a byte stream as little-endian words, through one buffer.
// Storing fills the buffer and passes it on when full; loading refills it when it runs dry. Both
// directions count indices alike, one for a class description and one for each food, since later
// records name their class by its index. Nothing is flushed on destruction, so storing has to end
// with Flush().
constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kClassTag = 0x8000;
constexpr std::uint16_t kFoodSchema = 0;
constexpr std::string_view kFoodClassName = "CFood";
constexpr std::uint16_t kMaxClassNameLength = 64;
}  // namespace

CArchiveException::CArchiveException(Cause cause)
    : std::runtime_error("day archive error"), m_cause(cause)
{
}

// At least 2 bytes, so that a whole word fits once operator<< has flushed.
CArchive::CArchive(CByteStream& stream, Mode mode, std::size_t bufferSize)
    : m_stream(stream), m_mode(mode), m_buffer(new unsigned char[std::max<std::size_t>(bufferSize, 2)]), m_size(std::max<std::size_t>(bufferSize, 2))
{
}

void CArchive::WriteBytes(const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    while (size > 0) {
        if (m_position == m_size)
            Flush();
        const std::size_t n = std::min(size, m_size - m_position);
        std::memcpy(m_buffer.get() + m_position, bytes, n);
        m_position += n;
        bytes += n;
        size -= n;
    }
}

void CArchive::Flush()
{
    // Does nothing when loading, where m_position marks the next byte to read.
    if (m_mode == store && m_position > 0) {
        m_stream.Write(m_buffer.get(), m_position);
        m_position = 0;
    }
}

void CArchive::FillBuffer()
{
    // A short read is no error: m_filled keeps what came, and only 0 bytes mean the end.
    m_filled = m_stream.Read(m_buffer.get(), m_size);
    m_position = 0;
    if (m_filled == 0)
        throw CArchiveException(CArchiveException::endOfFile);
}

void CArchive::ReadBytes(void* data, std::size_t size)
{
    auto* bytes = static_cast<unsigned char*>(data);
    while (size > 0) {
        if (m_position == m_filled)
            FillBuffer();
        const std::size_t n = std::min(size, m_filled - m_position);
        std::memcpy(bytes, m_buffer.get() + m_position, n);
        m_position += n;
        bytes += n;
        size -= n;
    }
}

CArchive& CArchive::operator<<(std::uint16_t word)
{
    if (m_size - m_position < 2)
        Flush();
    m_buffer[m_position++] = static_cast<unsigned char>(word & 0xFF);
    m_buffer[m_position++] = static_cast<unsigned char>(word >> 8);
    return *this;
}

// Takes the low byte from the end of one buffer and the high byte from the start of the next, or
// both after a refill.
std::uint16_t CArchive::ReadWordAcrossBuffers()
{
    unsigned char bytes[2];
    ReadBytes(bytes, 2);
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

std::uint32_t CArchive::NextIndex()
{
    // The last index given out is 0x7FFE: with 0x7FFF a class reference would read 0xFFFF, the
    // same as kNewClassTag.
    if (m_nextIndex >= kIndexLimit)
        throw CArchiveException(CArchiveException::badIndex);
    return m_nextIndex++;
}

void CArchive::WriteObject(const CFood& food)
{
    if (m_foodClassIndex == 0) {
        // The class takes its index before the object it describes.
        m_foodClassIndex = NextIndex();
        // Counts the food itself. The first record takes 1 for the class and 2 for the food, and
        // the records after it carry the tag 0x8001.
        NextIndex();
        *this << kNewClassTag << kFoodSchema << static_cast<std::uint16_t>(kFoodClassName.size());
        WriteBytes(kFoodClassName.data(), kFoodClassName.size());
    } else {
        NextIndex();
        *this << static_cast<std::uint16_t>(kClassTag | m_foodClassIndex);
    }
    food.Store(*this);
}

CFood CArchive::ReadObject()
{
    std::uint16_t tag = 0;
    *this >> tag;
    // Tested before the reference branch, because 0xFFFF has the kClassTag bit set too.
    if (tag == kNewClassTag) {
        std::uint16_t schema = 0;
        std::uint16_t length = 0;
        *this >> schema >> length;
        // Checked before the name is read, as the array below holds no more than 64 bytes.
        if (length >= kMaxClassNameLength)
            throw CArchiveException(CArchiveException::badClass);
        char name[kMaxClassNameLength];
        ReadBytes(name, length);
        if (std::string_view(name, length) != kFoodClassName)
            throw CArchiveException(CArchiveException::badClass);
        if (schema != kFoodSchema)
            throw CArchiveException(CArchiveException::badSchema);
        // A further description is accepted and becomes the current class; references to earlier
        // ones still pass through m_classIndices.
        m_foodClassIndex = NextIndex();
        m_classIndices.push_back(m_foodClassIndex);
    } else if (tag & kClassTag) {
        // 0x8001 gives index 1. A bare 0x8000 gives 0, which would equal m_foodClassIndex before a
        // class is described, hence the separate test for 0.
        const std::uint32_t index = tag & ~kClassTag;
        // The class just described is the one nearly every record names.
        if ((index == 0 || index != m_foodClassIndex) &&
            std::find(m_classIndices.begin(), m_classIndices.end(), index) == m_classIndices.end())
            throw CArchiveException(CArchiveException::badIndex);
    } else {
        // A reference to an earlier object or a null: never part of a day.
        throw CArchiveException(CArchiveException::badIndex);
    }
    NextIndex();
    return CFood::Load(*this);
}

namespace {

// Little-endian words straight from a buffer known to hold them.
struct BufferWords {
    // Moves on by 2 with each word and checks no bound; the caller makes sure the bytes are there.
    const unsigned char* next;
    BufferWords& operator>>(std::uint16_t& word)
    {
        word = static_cast<std::uint16_t>(next[0] | (next[1] << 8));
        next += 2;
        return *this;
    }
};

}  // namespace

std::vector<CFood> CArchive::ReadObjects(std::size_t count)
{
    std::vector<CFood> foods;
    foods.reserve(count);
    // A reference to the class just described, then the food, whole in the
    // buffer, is nearly every record: read without a call or a bound check
    // per word, the archive's place kept in locals that no store to the
    // foods can touch. Anything else goes the long way.
    constexpr std::size_t kRecordBytes = 6;
    std::size_t position = m_position;
    std::uint32_t nextIndex = m_nextIndex;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* record = m_buffer.get() + position;
        // An undescribed class, a record cut by the buffer's end or a used-up index range falls to
        // ReadObject(), which refills or throws.
        if (m_foodClassIndex != 0 && m_filled - position >= kRecordBytes && nextIndex < kIndexLimit &&
            static_cast<std::uint32_t>(record[0] | (record[1] << 8)) == (kClassTag | m_foodClassIndex)) {
            BufferWords words{record + 2};
            foods.push_back(CFood::Load(words));
            // 2 bytes of tag and 4 of food, whatever the loader took: the constant must change
            // along with the food's stored form.
            position += kRecordBytes;
            ++nextIndex;
        } else {
            // ReadObject() works on the members, so the locals are handed over first and fetched
            // again after it, when the buffer may have been refilled.
            m_position = position;
            m_nextIndex = nextIndex;
            foods.push_back(ReadObject());
            position = m_position;
            nextIndex = m_nextIndex;
        }
    }
    m_position = position;
    m_nextIndex = nextIndex;
    return foods;
}
