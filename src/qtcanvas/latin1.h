#pragma once
// The document holds the game's 8-bit text; the windows show it decoded as Latin-1 and hand typed text back in the
// same encoding (a character outside Latin-1 becomes "?").

#include <QFile>
#include <QString>
#include <string>
#include <string_view>

#include "core/message_paths.h"

namespace vorda::app {

inline QString fromLatin1(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string toLatin1(const QString& text) {
  const QByteArray bytes = text.toLatin1();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// A file-system path (bytes in the file system's encoding) for the windows, and back.
inline QString fromFileSystem(std::string_view path) {
  return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

inline std::string toFileSystem(const QString& path) {
  const QByteArray bytes = QFile::encodeName(path);
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// The program's texts end lines with "\r\n"; Qt's widgets want "\n". The paths marked in a message are shown in
// the file system's encoding, the rest as Latin-1.
inline QString displayText(std::string_view text) {
  QString shown;
  forEachMessagePart(text, [&shown](std::string_view part, bool isPath) {
    shown += isPath ? fromFileSystem(part) : fromLatin1(part);
  });
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

}  // namespace vorda::app
