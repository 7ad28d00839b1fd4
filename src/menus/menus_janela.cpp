#include "menus/menus_janela.h"

#include "menus/frm_menus.h"
#include "common/chaves_config.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"

#include <QAction>

namespace qv {

void MenusDaJanela::DesabilitaNoticias() {
  for (int i : {24, 25})
    if (QAction* a = Menus().mnuArquivo[i]) a->setEnabled(false);
}

// mnuILenta is ticked at start from this setting and written back by its
// own click, so the setting is what the tick shows.
bool MenusDaJanela::InternetLenta() { return LeConfig(kAplicacao, kSecaoPref, kChaveILenta) == "ok"; }

void MenusDaJanela::DesmarcaComparativo() {}

bool MenusDaJanela::MarcaReconexao() {
  QAction* a = Menus().mnuArquivo[0];
  return a && a->property("Tag").toString() == "1";
}

void MenusDaJanela::LimpaTagEnvioAnalise() {
  if (QAction* a = Menus().mnuArquivo[15]) a->setProperty("Tag", QString());
}

void MenusDaJanela::MarcaArquivo29(const std::string& codigo) {
  Menus().mnuArquivo[29]->setProperty("Tag", QString::fromStdString(codigo));
}

void MenusDaJanela::MarcaVincular(int /*item*/, bool /*marcado: the link items are not in the container yet*/) {}

}  // namespace qv
