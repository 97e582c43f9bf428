// SPDX-License-Identifier: GPL-3.0-or-later
// A file opened for the day archive, with errors as the program reports them.
#pragma once

#include <chrono>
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

// Every file the programs write is locked while it is read or written:
// shared by a reader, exclusive by a writer from its read of the old bytes
// to its new bytes. These are flock() locks: they belong to the open file,
// not to the process, so closing another descriptor of the same file (a read
// elsewhere in the program) never drops them, and they end with the
// descriptor, a killed program's too.
enum class FileLock { shared, exclusive };

// How long a lock is waited for before the file counts as opened by someone
// else: anyone who may read a file may hold its lock for ever.
inline constexpr std::chrono::milliseconds kLockWait{5000};

// Takes the lock on fd, waiting until the deadline; false with errno set
// (EWOULDBLOCK when another held it all that time). A file whose lock was
// held elsewhere past a deadline once in this run is not waited for again:
// its lock is taken if it is free, else this fails at once.
bool LockDescriptor(int fd, FileLock kind,
                    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::now() + kLockWait);

// What an archive reads from and writes to.
class CByteStream {
public:
    virtual ~CByteStream() = default;
    // Reads up to size bytes; returns how many were read (0 at the end).
    virtual std::size_t Read(void* buffer, std::size_t size) = 0;
    // Writes every byte or throws.
    virtual void Write(const void* buffer, std::size_t size) = 0;
};

// What stream holds from where it is to its end, or its first limit bytes.
std::string ReadBytes(CByteStream& stream, std::size_t limit = std::string::npos);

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
// directory or a pipe named like a day file fails at once instead of hanging;
// a file opened for reading is locked shared until it is closed, so that no
// writer changes it half-way through the read.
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
