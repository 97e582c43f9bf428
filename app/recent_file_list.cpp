// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/recent_file_list.h"

#include <algorithm>

#include "data/profile_file.h"
#include "data/settings.h"

// Keeps the remembered paths free of empty strings and repeats and at most kMaxSize long, whether
// a path is added or the list is read from the profile. Positions in memory count from 0, the
// stored settings from 1.
void CRecentFileList::Add(const std::string& path)
{
    if (path.empty())
        return;
    // Erasing first keeps one copy: a, b, c, d plus c gives c, a, b, d, while plus e gives e, a,
    // b, c.
    std::erase(m_names, path);
    m_names.insert(m_names.begin(), path);
    if (m_names.size() > kMaxSize)
        m_names.resize(kMaxSize);
}

void CRecentFileList::Remove(int index)
{
    if (index >= 0 && index < GetSize())
        m_names.erase(m_names.begin() + index);
}

void CRecentFileList::ReadList(const CProfileFile& profile)
{
    m_names.clear();
    for (int number = 1; number <= kMaxSize; ++number) {
        std::string name = ReadSetting(profile, NumberedSetting::RecentFile, number);
        // A list edited by hand may have gaps or repeats; the menu shows neither.
        if (!name.empty() && std::find(m_names.begin(), m_names.end(), name) == m_names.end())
            m_names.push_back(std::move(name));
    }
}

void CRecentFileList::WriteList(CProfileFile& profile) const
{
    for (int number = 1; number <= kMaxSize; ++number) {
        // Numbers past the end get an empty name, which clears entries left from a longer list.
        const std::string name = number <= GetSize() ? (*this)[number - 1] : std::string();
        if (ReadSetting(profile, NumberedSetting::RecentFile, number) != name)
            WriteSetting(profile, NumberedSetting::RecentFile, number, name);
    }
}
