// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/document.h"

void CDocument::SetPathName(const std::string& path)
{
    m_path = path;
    const auto slash = path.rfind('/');
    m_title = slash == std::string::npos ? path : path.substr(slash + 1);
}

bool CDocument::OnNewDocument()
{
    DeleteContents();
    m_path.clear();
    SetModifiedFlag(false);
    return true;
}

DayFileStatus CKesDoc::OnOpenDocument(const std::string& path)
{
    DeleteContents();
    // Modified while it is being read, so a half-read day is never taken as saved.
    SetModifiedFlag(true);
    const DayFileStatus status = ReadDayFile(path, m_day);
    if (status.Ok()) {
        SetPathName(path);
        SetModifiedFlag(false);
    }
    return status;
}

DayFileStatus CKesDoc::OnSaveDocument(const std::string& path)
{
    const DayFileStatus status = WriteDayFile(path, m_day);
    if (status.Ok()) {
        SetPathName(path);
        SetModifiedFlag(false);
    }
    return status;
}
