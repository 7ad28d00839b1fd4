#include "trading/liga_trading.h"

#include "app/escolha_operacao.h"
#include "chart/pintura/passos_pintura.h"
#include "platform/dialogos.h"
#include "trading/frm_book_aba.h"
#include "trading/frm_escolha.h"
#include "trading/ordens_grafico.h"
#include "trading/manual/painel_ordens_zove.h"

namespace qv {

namespace {

class PassoOrdensGrafico : public PassoPintura {
 public:
  explicit PassoOrdensGrafico(const frmBookAba& aba) : aba_(aba) {}
  MomentoPintura Momento() const override { return MomentoPintura::AntesTitulo; }
  void Executa(ContextoPintura& c) const override { OrdsGraf(c, aba_.ColOrdens()); }

 private:
  const frmBookAba& aba_;
};

}  // namespace

void LigaTrading(Registro& r) {
  auto& aba = r.CriaExtensao<PintorLivro, frmBookAba>(kPintorLivro, 0, r.Servico<ServicoAcoes>(), &r);
  r.CriaExtensao<PassoPintura, PassoOrdensGrafico>("ordens_grafico", kOrdemOrdensGrafico, aba);
  r.Cria<EscolhaOperacao, EscolhaOperacaoQt>(r.Servico<Dialogos>());
  r.CriaExtensao<PainelOrdensMenus, PainelOrdensZove>(kPainelOrdens, 0, r.Servico<Dialogos>());
}

}  // namespace qv
