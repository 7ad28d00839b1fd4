#pragma once
// Text crossing into Qt's widgets and back. Inside the program text is UTF-8
// std::string; a widget takes and gives QString.
#include <QString>

#include <string>
#include <string_view>

namespace qv {

inline QString Q(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string S(const QString& texto) { return texto.toStdString(); }

}  // namespace qv
