#pragma once
// The price pane's pointer on the screen: the overlay above the chart that
// shows the guides, the crosshair, the measuring line, the handles and the
// zoom marker, the boxes with their texts (txtValor, txtData, txtDados,
// lblLine2, lblToolTip), the order pop-up and the text window. Pointer
// moves only update these; the chart's picture is never painted again for
// them.
#include "drawing/ponteiro_preco.h"
#include "drawing/servico_ordem_click.h"

#include <QObject>
#include <QPointer>

class QLabel;
class QWidget;

namespace qv {

class frmGraphic1;
class SobreposicaoQt;

class PonteiroQt : public QObject, public JanelaDoPonteiro {
 public:
  PonteiroQt(frmGraphic1& janela, ServicoOrdemClick& ordens);
  ~PonteiroQt() override;

  PonteiroPreco& Ponteiro() { return ponteiro_; }
  // Shows the model's state on the overlay and in the boxes.
  void Mostra();
  void EscondeCursor();
  void MostraLeituraUltimaBarra();

  JanelaPintura& Pintura() override;
  void MaxMin() override;
  void FocoP() override;
  void PedeTexto(double x, double y) override;
  void MostraMenuOrdem(const MenuOrdem& m) override;

  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void AbreTexto(double x, double y);
  void Tolerancia();
  QLabel* Caixa(const char* nome);
  void MostraCaixa(QLabel* l, const CaixaSobreposta& c, bool centrada = false);

  frmGraphic1& j_;
  // The price pane, held apart from the window: its events still arrive
  // while the window itself is being torn down.
  QWidget* const painel_;
  ServicoOrdemClick& ordens_;
  PonteiroPreco ponteiro_;
  QPointer<SobreposicaoQt> sobreposicao_;
  QPointer<QLabel> txtValor_, txtData_, txtDados_, lblLine2_, lblToolTip_;
};

}  // namespace qv
