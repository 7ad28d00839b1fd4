#pragma once
// The terms of foreign quotes, frmTermoInternacional ("Termo de Adesão ao ZQ
// Browser"): asks the service whether this user accepted them (then it
// closes at once), else shows them; SIM records the acceptance with the
// service after a confirmation, NÃO closes. Acceptance sets the session's
// Log_Google to "True", which the foreign-quote fetches wait for.
#include <QDialog>

#include <string>

#include "data/pega_url.h"
#include "feeds/termo_internacional.h"

class QLabel;
class QPushButton;

namespace qv {

class Dialogos;

// The terms as the window shows them (ampersands doubled for the label).
std::string TextoTermoInternacional(const std::string& siteProvedor);

class frmTermoInternacional : public QDialog {
  Q_OBJECT

 public:
  frmTermoInternacional(Dialogos& dialogos, const ServicosBusca& busca, QWidget* pai = nullptr);

  // The load: false when the service says the terms are accepted already
  // (the flag is set and the window is not to be shown).
  bool Carrega();
  void cmdSim_Click();
  void cmdNao_Click();

 private:
  Dialogos& dialogos_;
  ServicosBusca busca_;
  QLabel* lblInt = nullptr;
  QPushButton* cmdSim = nullptr;
  QPushButton* cmdNao = nullptr;
};

// Shows the window modally over `pai` unless the service says the terms are
// accepted already.
void OfereceTermoInternacional(Dialogos& dialogos, const ServicosBusca& busca, QWidget* pai);

// The terms timer's offer: the window, one at a time.
class OfertaTermoQt : public OfertaTermoInternacional {
 public:
  OfertaTermoQt(Dialogos& dialogos, const ServicosBusca& busca) : dialogos_(dialogos), busca_(busca) {}
  void Oferece() override;

 private:
  Dialogos& dialogos_;
  ServicosBusca busca_;
  bool aberta_ = false;
};

}  // namespace qv
