#pragma once
// The document holds the game's 8-bit text; the windows show it decoded as Latin-1 and hand typed text back in the
// same encoding (a character outside Latin-1 becomes "?").

#include <QString>
#include <string>
#include <string_view>

namespace vorda::app {

inline QString fromLatin1(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string toLatin1(const QString& text) {
  const QByteArray bytes = text.toLatin1();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// The program's texts end lines with "\r\n"; Qt's widgets want "\n".
inline QString displayText(std::string_view text) {
  QString shown = fromLatin1(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

}  // namespace vorda::app
