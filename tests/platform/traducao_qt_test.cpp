#include "platform/traducao_qt.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace qv {
namespace {

// Qt's own texts of the file dialogs and standard buttons come in
// Portuguese once the translation is installed; taken out again, they are
// Qt's English ones, so nothing else of the process changed.
TEST(TraducaoQt, TextosDoQtEmPortugues) {
  const QLocale antes;
  QTranslator* t = InstalaTraducaoQt();
  ASSERT_NE(t, nullptr) << "tradução do Qt não instalada: rode scripts/setup.sh (qt6-translations-l10n)";
  EXPECT_EQ(QLocale().name(), "pt_BR");
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancelar");
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Procurar em:");
  QCoreApplication::removeTranslator(t);
  delete t;
  QLocale::setDefault(antes);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

}  // namespace
}  // namespace qv
