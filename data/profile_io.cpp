// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/profile_io.h"

#include "data/atomic_file.h"
#include "data/file.h"

#include <cerrno>
#include <filesystem>

namespace {

// The first kMaxProfileBytes of stream, and whether that was all of it.
ProfileBytes ReadBounded(CByteStream& stream)
{
    std::string bytes = ReadBytes(stream, kMaxProfileBytes + 1);
    if (bytes.size() > kMaxProfileBytes) {
        bytes.resize(kMaxProfileBytes);
        return {ProfileReadStatus::kTruncated, std::move(bytes)};
    }
    return {ProfileReadStatus::kComplete, std::move(bytes)};
}

// Leaves the file as it was, for the reason change gave.
struct ChangeRefused {
    ProfileWriteFailure failure;
};

}  // namespace

ProfileBytes ReadProfileBytes(const std::string& path)
{
    // Only a regular file opens, so a FIFO under the settings name cannot
    // stall the program.
    CFile file;
    try {
        file.OpenForReading(path);
        return ReadBounded(file);
    } catch (const CFileException& e) {
        const bool missing = e.m_osError == ENOENT || e.m_osError == ENOTDIR;
        return {missing ? ProfileReadStatus::kMissing : ProfileReadStatus::kUnreadable, {}};
    }
}

ProfileWriteFailure UpdateProfileBytes(const std::string& path, const ProfileChange& change)
{
    // A missing ~/.config is made as the desktop makes it: the user's alone.
    if (!MakePrivateFolders(std::filesystem::path(path).parent_path()))
        return ProfileWriteFailure::kUnwritable;
    try {
        UpdateFileAtomically(path, [&change](CByteStream* old, CByteStream& out) {
            ProfileBytes file;
            if (old) {
                try {
                    file = ReadBounded(*old);
                } catch (const CFileException&) {
                    file = {ProfileReadStatus::kUnreadable, {}};
                }
            }
            std::string updated;
            if (const ProfileWriteFailure failure = change(file, updated); failure != ProfileWriteFailure::kNone)
                throw ChangeRefused{failure};
            out.Write(updated.data(), updated.size());
        });
    } catch (const ChangeRefused& refused) {
        return refused.failure;
    } catch (const CFileException& e) {
        return e.m_osError == EISDIR || e.m_osError == ENXIO ? ProfileWriteFailure::kNotAFile
                                                             : ProfileWriteFailure::kUnwritable;
    }
    return ProfileWriteFailure::kNone;
}
