#pragma once
// The price pane's pointer on the screen: the overlay above the chart that
// shows the guides, the crosshair, the measuring line, the handles and the
// zoom marker, the boxes with their texts (txtValor, txtData, txtDados,
// lblLine2, lblToolTip, txtVariacao) and the text window; the right-button
// pop-up is the Draw menu's (ServicoMenuDesenhar). Pointer
// moves only update these; the chart's picture is never painted again for
// them.
#include "drawing/ponteiro_preco.h"
#include "drawing/servico_menu_desenhar.h"

#include <QObject>
#include <QPointer>

#include <array>

class QWidget;

namespace qv {

class CaixaTextoGuardada;
class ComandosGrafico;
struct EstiloTexto;
class SobreposicaoQt;
class SobreposicaoPainelQt;

class PonteiroQt : public QObject, public JanelaDoPonteiro {
 public:
  // `objetos`: the window's drawn objects, which the pointer's tools edit.
  PonteiroQt(ComandosGrafico& janela, ListasObjetos& objetos, ServicoMenuDesenhar& menu, EstiloTexto& estiloTexto);
  ~PonteiroQt() override;

  PonteiroPreco& Ponteiro() { return ponteiro_; }
  // Shows the model's state on the overlay and in the boxes.
  void Mostra();
  void EscondeCursor();
  void MostraLeituraUltimaBarra();
  void MostraCabecalho(const std::string& linha);

  VistaDosPaineis Vista() override;
  ListasObjetos& Objetos() override;
  bool PressaoNoPreco(int barra) override;
  void MaxMin() override;
  void FocoP() override;
  void PedeTexto(double x, double y) override;
  void MostraMenuOrdem(const MenuOrdem& m) override;
  double LoteAtivo(const std::string& simbolo) override;
  void PedeTextoPainel(int k, double x, double y) override;
  void Adverte(const std::string& texto) override;
  void MarcarRetas() override;

  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // The text window; an empty text when it was cancelled.
  TextoInserido PerguntaTexto();
  void Tolerancia();
  CaixaTextoGuardada* Caixa(const char* nome);
  // `larguraMinima`: the box is at least its `largura` (pane units) wide.
  // True when the box is shown.
  bool MostraCaixa(CaixaTextoGuardada* l, const CaixaSobreposta& c, bool centrada = false, bool larguraMinima = false);
  // The header box's text, size and visibility (MostraCabecalho, without
  // raising it).
  void EscreveCabecalho(const std::string& linha);

  // Auxiliary pane k's pixel as the pane's units (the scale its study
  // frame gives it: x -1 to 100 + xMax, y 110 down to -yMax).
  bool PontoDoPainel(int k, double px, double py, double& x, double& y) const;
  bool PixelDoPainel(int k, double x, double y, double& px, double& py) const;
  friend class SobreposicaoPainelQt;

  ComandosGrafico& j_;
  ListasObjetos& objetos_;
  // The price pane, held apart from the window: its events still arrive
  // while the window itself is being torn down.
  QWidget* const painel_;
  ServicoMenuDesenhar& menu_;
  EstiloTexto& estiloTexto_;
  PonteiroPreco ponteiro_;
  QPointer<SobreposicaoQt> sobreposicao_;
  std::array<QPointer<SobreposicaoPainelQt>, 3> sobreposicoesP2_;
  std::array<QWidget*, 3> paineis_{};  // the auxiliary panes, held apart as the price pane is
  QPointer<CaixaTextoGuardada> txtDadoV_;
  QPointer<CaixaTextoGuardada> txtValor_, txtData_, txtDados_, lblLine2_, lblToolTip_, txtVariacao_;
};

}  // namespace qv
