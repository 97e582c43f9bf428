// SPDX-License-Identifier: GPL-3.0-or-later
// The four most recently opened or saved days, most recent first, kept in
// the settings file as "File1" to "File4" of "Recent File List".
#pragma once

#include <string>
#include <vector>

class CProfileFile;

class CRecentFileList {
public:
    static constexpr int kMaxSize = 4;

    // Puts the path at the top; a path already in the list moves up, and
    // the oldest falls off a full list.
    void Add(const std::string& path);
    void Remove(int index);

    int GetSize() const { return static_cast<int>(m_names.size()); }
    const std::string& operator[](int index) const { return m_names[static_cast<std::size_t>(index)]; }

    void ReadList(const CProfileFile& profile);
    // Writes only the entries that differ from what the file holds, so an
    // unchanged list leaves the file alone.
    void WriteList(CProfileFile& profile) const;

private:
    std::vector<std::string> m_names;
};
