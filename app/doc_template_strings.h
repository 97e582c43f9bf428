// SPDX-License-Identifier: GPL-3.0-or-later
// The fields of the day document template's string (string 3), separated by
// newlines there: window title, document name, File New name, file filter,
// extension, shell type and shell type name.
#pragma once

#include <QString>

enum class DocString {
    WindowTitle,
    DocName,      // "CV": new days are CV1, CV2, ...
    FileNewName,
    FilterName,   // "Calvane (*.fg3)"
    FilterExt,    // ".fg3"
    RegFileTypeId,
    RegFileTypeName,
};

QString GetDocString(DocString field);
