#pragma once
// Qt's own texts (file dialogs' columns, tool tips and context menus, the
// standard buttons) in Brazilian Portuguese, from the translation Debian's
// qt6-translations-l10n installs beside Qt.

class QTranslator;

namespace qv {

// Installs Qt's Brazilian Portuguese translation into the running
// application (which owns it) and makes Brazilian Portuguese the default
// locale of Qt's widgets. Null when the translation is not installed (the
// texts stay in English; nothing else changes).
QTranslator* InstalaTraducaoQt();

}  // namespace qv
