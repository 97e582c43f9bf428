// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop_recent_files.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "data/atomic_file.h"

namespace {

// The names the desktop bookmark format gives its namespaces and the
// owner of its metadata; they identify the format, no host is reached.
const QString kBookmarkNamespace = QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
const QString kMimeNamespace = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");
const QString kMetadataOwner = QStringLiteral("http://freedesktop.org");

// A longer list is not read whole, so it could not be rewritten whole.
constexpr std::size_t kMaxListBytes = 32 * 1024 * 1024;

// Thrown inside the update callback to leave it before anything is written;
// AddToDesktopRecentFiles catches it and answers false.
struct NotABookmarkList {};

void WriteApplication(QXmlStreamWriter& out, const CRecentUse& use, int count)
{
    // An empty element closes itself, so callers must not write an end for it.
    out.writeEmptyElement(kBookmarkNamespace, QStringLiteral("application"));
    out.writeAttribute(QStringLiteral("name"), use.application);
    out.writeAttribute(QStringLiteral("exec"), use.exec);
    out.writeAttribute(QStringLiteral("modified"), use.stamp);
    out.writeAttribute(QStringLiteral("count"), QString::number(count));
}

void WriteInfo(QXmlStreamWriter& out, const CRecentUse& use)
{
    out.writeStartElement(QStringLiteral("info"));
    out.writeStartElement(QStringLiteral("metadata"));
    out.writeAttribute(QStringLiteral("owner"), kMetadataOwner);
    out.writeEmptyElement(kMimeNamespace, QStringLiteral("mime-type"));
    out.writeAttribute(QStringLiteral("type"), use.mimeType);
    out.writeStartElement(kBookmarkNamespace, QStringLiteral("applications"));
    // A new entry starts at a count of 1. The three ends below close applications, metadata and
    // info, in that order.
    WriteApplication(out, use, 1);
    out.writeEndElement();
    out.writeEndElement();
    out.writeEndElement();
}

void WriteBookmark(QXmlStreamWriter& out, const CRecentUse& use)
{
    out.writeStartElement(QStringLiteral("bookmark"));
    out.writeAttribute(QStringLiteral("href"), use.uri);
    for (const char* stamp : {"added", "modified", "visited"})
        out.writeAttribute(QString::fromLatin1(stamp), use.stamp);
    WriteInfo(out, use);
    out.writeEndElement();
}

// The root's start, declaring the two namespaces where it does not.
void WriteRoot(QXmlStreamWriter& out, const QXmlStreamReader& in)
{
    out.writeCurrentToken(in);
    // writeNamespace adds to the start tag, which is still open after the root token is copied, so
    // nothing else may be written in between. A root that declares only the bookmark namespace
    // gets just the mime one added.
    for (const QString& uri : {kBookmarkNamespace, kMimeNamespace}) {
        bool declared = false;
        for (const QXmlStreamNamespaceDeclaration& declaration : in.namespaceDeclarations())
            declared = declared || declaration.namespaceUri() == uri;
        if (!declared)
            out.writeNamespace(uri, uri == kBookmarkNamespace ? QStringLiteral("bookmark") : QStringLiteral("mime"));
    }
}

// Drops the old modified and visited times and appends the new ones, so neither attribute appears
// twice; href, added and anything else keep their values.
QXmlStreamAttributes Restamped(const QXmlStreamAttributes& attributes, const QString& stamp)
{
    QXmlStreamAttributes restamped;
    for (const QXmlStreamAttribute& attribute : attributes)
        if (attribute.name() != QLatin1String("modified") && attribute.name() != QLatin1String("visited"))
            restamped.append(attribute);
    restamped.append(QStringLiteral("modified"), stamp);
    restamped.append(QStringLiteral("visited"), stamp);
    return restamped;
}

QByteArray NewList(const CRecentUse& use)
{
    QByteArray list;
    QXmlStreamWriter out(&list);
    out.setAutoFormatting(true);
    out.writeStartDocument();
    out.writeStartElement(QStringLiteral("xbel"));
    out.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    // Both namespaces are declared on the root before the entry is written, so the elements inside
    // it can use these prefixes. The root element is left open here and closed by
    // writeEndDocument.
    out.writeNamespace(kBookmarkNamespace, QStringLiteral("bookmark"));
    out.writeNamespace(kMimeNamespace, QStringLiteral("mime"));
    WriteBookmark(out, use);
    out.writeEndDocument();
    return list;
}

}  // namespace

QByteArray WithRecentUse(const QByteArray& xbel, const CRecentUse& use)
{
    if (xbel.trimmed().isEmpty())
        return NewList(use);
    QByteArray list;
    QXmlStreamWriter out(&list);
    QXmlStreamReader in(xbel);
    int depth = 0;
    // Zero means outside the entry; depth is at least 1 whenever an element ends, so the two can't
    // match by accident.
    int ourDepth = 0;  // of the file's entry, while inside it
    bool listed = false, counted = false;
    while (!in.atEnd()) {
        switch (in.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (depth == 1) {
                // Another root element means this is some other kind of file; the empty result
                // makes the caller leave it alone.
                if (in.name() != QLatin1String("xbel") || !in.namespaceUri().isEmpty())
                    return {};
                WriteRoot(out, in);
            } else if (depth == 2 && !listed && in.name() == QLatin1String("bookmark") &&
                       in.attributes().value(QLatin1String("href")) == use.uri) {
                // Only the first entry directly under the root with this href is updated. Any
                // later one with the same href is copied unchanged, since listed is now set.
                listed = true;
                ourDepth = depth;
                out.writeStartElement(QStringLiteral("bookmark"));
                out.writeAttributes(Restamped(in.attributes(), use.stamp));
            } else if (ourDepth && !counted && in.namespaceUri() == kBookmarkNamespace &&
                       in.name() == QLatin1String("application") &&
                       in.attributes().value(QLatin1String("name")) == use.application) {
                counted = true;
                // A count of 4 is written back as 5; a missing or unreadable count converts to 0
                // and so becomes 1.
                WriteApplication(out, use, in.attributes().value(QLatin1String("count")).toInt() + 1);
                // The skip consumes the old element's end tag, so the EndElement case never sees
                // it and depth has to be lowered here.
                in.skipCurrentElement();
                --depth;
            } else {
                out.writeCurrentToken(in);
            }
            break;
        case QXmlStreamReader::EndElement:
            // The application list is closing without this program in it, so its element is added
            // just before the end tag is copied, after the other programs.
            if (ourDepth && !counted && in.namespaceUri() == kBookmarkNamespace &&
                in.name() == QLatin1String("applications")) {
                WriteApplication(out, use, 1);
                counted = true;
            }
            // The entry itself is closing. If no application list was met inside it, the metadata
            // block is written now, while the bookmark element is still open.
            if (depth == ourDepth) {
                if (!counted)
                    WriteInfo(out, use);
                counted = true;
                ourDepth = 0;
            }
            // The root is closing and the file was not found, so its entry goes in as the last
            // one.
            if (depth == 1 && !listed)
                WriteBookmark(out, use);
            // Lowered only after the checks above, which need the depth of the element being
            // closed: 2 for the entry, 1 for the root.
            --depth;
            out.writeCurrentToken(in);
            break;
        case QXmlStreamReader::Invalid:
            break;
        default:
            out.writeCurrentToken(in);
            break;
        }
    }
    // After a parse error the output is cut short, so it is thrown away rather than returned.
    return in.hasError() ? QByteArray() : list;
}

std::string DesktopRecentFilesPath()
{
    // Only an absolute XDG_DATA_HOME counts; a relative or empty one is passed over in favour of
    // the home folder.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/')
        return std::string(data) + "/recently-used.xbel";
    std::string home;
    // HOME is preferred, then the user's entry in the password database. With neither, the path is
    // empty and AddToDesktopRecentFiles gives up.
    if (const char* variable = std::getenv("HOME"); variable != nullptr && *variable != '\0')
        home = variable;
    else if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr)
        home = user->pw_dir;
    else
        return {};
    return home + "/.local/share/recently-used.xbel";
}

bool AddToDesktopRecentFiles(const std::string& path)
{
    const std::string list = DesktopRecentFilesPath();
    if (list.empty() || !MakePrivateFolders(std::filesystem::path(list).parent_path()))
        return false;
    // The name's own bytes, escaped as a URI: it need not be text.
    const CRecentUse use{
        QStringLiteral("file://") + QString::fromLatin1(QByteArray::fromStdString(path).toPercentEncoding("/")),
        QStringLiteral(FIGUREL_DAY_MIME_TYPE), QCoreApplication::applicationName(),
        QStringLiteral("'%1 %u'").arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName()),
        QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)};
    try {
        UpdateFileAtomically(list, [&use](CByteStream* old, CByteStream& out) {
            // Reading one byte past the limit tells a list of exactly 32 MiB, which is accepted,
            // from a longer one, which is refused. With no old file the bytes are empty and
            // WithRecentUse starts a new list.
            const std::string bytes = old ? ReadBytes(*old, kMaxListBytes + 1) : std::string();
            const QByteArray updated = bytes.size() > kMaxListBytes
                                           ? QByteArray()
                                           : WithRecentUse(QByteArray::fromStdString(bytes), use);
            if (updated.isEmpty())
                throw NotABookmarkList{};
            out.Write(updated.constData(), static_cast<std::size_t>(updated.size()));
        });
    } catch (const NotABookmarkList&) {
        return false;
    } catch (const CFileException&) {
        return false;
    }
    return true;
}
