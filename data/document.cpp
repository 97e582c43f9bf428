// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/document.h"

#include <filesystem>

void CDocument::SetPathName(const std::string& path)
{
    m_path = path;
    // "/days/monday.fg3" gives the title "monday.fg3"; a path without a slash is its own title.
    const auto slash = path.rfind('/');
    m_title = slash == std::string::npos ? path : path.substr(slash + 1);
}

void CDocument::SetModifiedFlag(bool modified)
{
    m_modified = modified;
    if (modified)
        ++m_changes;
    if (m_modifiedListener)
        m_modifiedListener();
}

bool CDocument::OnNewDocument()
{
    DeleteContents();
    m_path.clear();
    m_file.reset();
    SetModifiedFlag(false);
    return true;
}

bool CDocument::IsChangedOnDisk() const
{
    if (!m_file || m_path.empty())
        return false;
    const std::optional<FileIdentity> now = IdentityOf(m_path);
    return now && *now != *m_file;
}

DayFileStatus CKesDoc::OnOpenDocument(const std::string& path)
{
    DeleteContents();
    // Modified while it is being read, so a half-read day is never taken as saved.
    SetModifiedFlag(true);
    // Looked at before the read: a write that comes in between makes the
    // file look changed at the next save, never unchanged.
    const std::optional<FileIdentity> identity = IdentityOf(path);
    const DayFileStatus status = ReadDayFile(path, m_day);
    if (status.Ok()) {
        SetPathName(path);
        RememberFile(identity);
        SetModifiedFlag(false);
        // What a killed save left beside this day or its neighbours goes now,
        // not only at the next save of that same day.
        RemoveStaleDayTemporaries(std::filesystem::path(path).parent_path().string());
    }
    return status;
}

DayFileStatus CKesDoc::OnSaveDocument(const std::string& path)
{
    const DayFileStatus status = WriteDayFile(path, m_day);
    if (status.Ok()) {
        SetPathName(path);
        RememberFile(IdentityOf(path));
        SetModifiedFlag(false);
    }
    return status;
}

void CKesDoc::OnRecoverDocument(const std::string& dayBytes, const std::string& path, std::optional<FileIdentity> file)
{
    DeleteContents();
    try {
        ReadDayFileBytes(dayBytes, m_day);
    } catch (...) {
        DeleteContents();
        throw;
    }
    if (!path.empty())
        SetPathName(path);
    RememberFile(file);
    SetModifiedFlag(true);
}
