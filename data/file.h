// SPDX-License-Identifier: GPL-3.0-or-later
// A file opened for the day archive, with errors as the program reports them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

class CFileException : public std::runtime_error {
public:
    enum Cause {
        generic,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        hardIO,
        diskFull,
    };

    CFileException(Cause cause, int osError);

    Cause m_cause;
    int m_osError;

    // The cause of a failed system call, from its errno.
    static Cause CauseFromErrno(int error);
};

// What an archive reads from and writes to.
class CByteStream {
public:
    virtual ~CByteStream() = default;
    // Reads up to size bytes; returns how many were read (0 at the end).
    virtual std::size_t Read(void* buffer, std::size_t size) = 0;
    // Writes every byte or throws.
    virtual void Write(const void* buffer, std::size_t size) = 0;
};

// Bytes in memory, for days that are not on disk.
class CMemoryFile : public CByteStream {
public:
    CMemoryFile() = default;
    explicit CMemoryFile(std::string bytes) : m_bytes(std::move(bytes)) {}
    std::size_t Read(void* buffer, std::size_t size) override;
    void Write(const void* buffer, std::size_t size) override;
    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
    std::size_t m_position = 0;
};

// Reads a file through a POSIX descriptor. Only regular files open, so a
// directory or a pipe named like a day file fails at once instead of hanging.
class CFile : public CByteStream {
public:
    CFile() = default;
    ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Throws CFileException.
    void OpenForReading(const std::string& path);

    std::size_t Read(void* buffer, std::size_t size) override;
    void Write(const void* buffer, std::size_t size) override;

    void Close();

    // Takes over a descriptor opened elsewhere (the save's temporary file).
    void Attach(int fd) { m_fd = fd; }
    int Descriptor() const { return m_fd; }

private:
    int m_fd = -1;
};
