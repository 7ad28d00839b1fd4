/*
 * Registers the trading extensions, the operating-mode chooser and the order panel with the
 * program's registry. The book form is created first, because the chart step that paints open
 * orders keeps a reference to it and must not outlive it.
 */
#include "trading/liga_trading.h"

#include "app/escolha_operacao.h"
#include "chart/janela/graficos_do_processo.h"
#include "chart/janela/parte_janela.h"
#include "platform/dialogos.h"
#include "trading/frm_book_aba.h"
#include "trading/frm_escolha.h"
#include "trading/ordens_grafico.h"
#include "trading/manual/painel_ordens_zove.h"

namespace qv {

namespace {

// The chart's open orders of the order book, first on the road: before the
// window title.
class ParteOrdensGrafico : public ParteJanela, public PassoPintura {
 public:
  explicit ParteOrdensGrafico(const frmBookAba& aba) : aba_(aba) {}
  MomentoPintura Momento() const override { return MomentoPintura::AntesTitulo; }
  int Ordem() const override { return 10; }
  // The part is its own single paint step, so the pointer lasts as long as the part.
  std::vector<const PassoPintura*> Passos() const override { return {this}; }
  // ColOrdens is read again at each paint, so orders opened or closed since the last one show.
  void Executa(ContextoPintura& c) const override { OrdsGraf(c, aba_.ColOrdens()); }

 private:
  const frmBookAba& aba_;
};

}  // namespace

void LigaTrading(Registro& r) {
  auto& aba = r.CriaExtensao<PintorLivro, frmBookAba>(kPintorLivro, 0, r.Servico<ServicoAcoes>(), &r);
  r.CriaExtensao<ParteJanela, ParteOrdensGrafico>("ordens_grafico", 0, aba);
  r.Cria<EscolhaOperacao, EscolhaOperacaoQt>(r.Servico<Dialogos>());
  r.CriaExtensao<PainelOrdensMenus, PainelOrdensZove>(kPainelOrdens, 0, r.Servico<Dialogos>(), r);
  r.Requer<GraficosDoProcesso>("trading");
}

}  // namespace qv
