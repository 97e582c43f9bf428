// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: an INI file of [sections] holding key=value lines.
#pragma once

#include <string>
#include <string_view>

#include "data/profile_io.h"

// Every call opens, reads (and for a write, replaces) the file anew, so edits
// made by hand between two calls are seen at once. Section and key names match
// without regard to ASCII case; blanks around names and values do not count.
// Only the first section of a name is used. Lines that are neither section
// headers nor key=value lines (comments, blank lines) are kept as they are.
// A missing or unreadable file reads as defaults. A file holding NUL bytes
// is not taken for a settings file: its lines with NULs are never matched and
// it is never rewritten. A write reads the file and replaces it under the
// file's lock, so that two programs writing at once keep both their keys.
// Failed writes return false and change nothing.
class CProfileFile {
public:
    explicit CProfileFile(std::string path) : m_path(std::move(path)) {}

    const std::string& Path() const { return m_path; }

    // The key's value read like atoi: leading blanks, an optional sign, digits
    // up to the first other character (no digits give 0); a value beyond the
    // int range is held at its nearest end. The default when the key is absent.
    int GetProfileInt(std::string_view section, std::string_view key, int defaultValue) const;
    // At most kMaxProfileString bytes of the key's value, or of the default.
    std::string GetProfileString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue = "") const;

    // Writes the low 16 bits of value as signed decimal text, so 0xFFFF is "-1".
    bool WriteProfileInt(std::string_view section, std::string_view key, int value);
    // Refuses names or text that would not read back as written: line breaks
    // or NULs anywhere, a "]" in the section, an empty key, or a key holding
    // "=" or starting with "[" or ";".
    bool WriteProfileString(std::string_view section, std::string_view key, std::string_view text);

    // How many writes have failed so far in this process, through any
    // CProfileFile: lets a caller that keeps asking the user for a value
    // (through a dialog with its own CProfileFile) notice that the answers
    // cannot be stored.
    static unsigned FailedWriteCount() { return s_failedWrites; }
    // Why the last of those writes failed (kNone while none has), for the
    // message the program gives that its settings cannot be kept.
    static ProfileWriteFailure LastWriteFailure() { return s_lastFailure; }

    static constexpr std::size_t kMaxProfileString = 259;

private:
    bool Write(std::string_view section, std::string_view key, std::string_view text);

    std::string m_path;
    static inline unsigned s_failedWrites = 0;
    static inline ProfileWriteFailure s_lastFailure = ProfileWriteFailure::kNone;
};

// $FIGUREL_INI when set; otherwise figurel.INI in $XDG_CONFIG_HOME when that
// is an absolute path, else in ~/.config.
std::string DefaultProfilePath();

// The program's settings file, at DefaultProfilePath() as it is now.
CProfileFile ProgramProfile();
