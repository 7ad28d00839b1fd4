/*
 * Sets the default locale, then loads and installs the qtbase translation, deleting the translator
 * on either failure so that a returned pointer is one in use.
 */
#include "platform/traducao_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qv {

QTranslator* InstalaTraducaoQt() {
  const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
  // This stays in effect even when the translation fails to load below.
  QLocale::setDefault(brasil);
  auto* traducao = new QTranslator(QCoreApplication::instance());
  if (!traducao->load(brasil, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete traducao;
    return nullptr;
  }
  if (!QCoreApplication::installTranslator(traducao)) {
    delete traducao;
    return nullptr;
  }
  return traducao;
}

}  // namespace qv
