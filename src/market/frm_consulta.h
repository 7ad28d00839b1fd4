#pragma once
// frmConsulta, "Consultando Ativo...": the small busy window a chart window
// shows while a symbol's missing history is fetched. The run goes on while
// the window is up (its fetches wait in local event loops, so the window
// paints and its "&Cancelar" works); a cancelled run writes nothing. One
// run at a time: a request while one runs fails, so the chart asks again.
#include <QDialog>

#include <string>

#include "chart/janela/servicos_historico.h"
#include "chart/visao/controles_cabecalho.h"
#include "platform/registro.h"

class QLabel;
class QPushButton;

namespace qv {

class Relogio;

class frmConsulta : public QDialog {
  Q_OBJECT

 public:
  explicit frmConsulta(QWidget* dono);

  QLabel* Label1;
  QPushButton* cmdCancel;
  bool Cancelado() const { return cancelado_; }

 private:
  bool cancelado_ = false;
};

// The chart windows' history download through frmConsulta. A foreign
// symbol refused for want of the terms has them offered by the terms
// extension of `extensoes`, when one was added; the busy window opens over
// chart window 1 of that registry's windows.
class DownloadDoServico : public ServicoDownloadJanela {
 public:
  DownloadDoServico(ProgramaDoBanco& banco, const Relogio& relogio, const Registro& extensoes)
      : banco_(banco), relogio_(relogio), extensoes_(extensoes) {}
  RespostaDownload BaixaHistorico(const std::string& pedido) override;

 private:
  ProgramaDoBanco& banco_;
  const Relogio& relogio_;
  const Registro& extensoes_;
};

}  // namespace qv
