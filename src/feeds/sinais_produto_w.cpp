#include "feeds/sinais_produto_w.h"

#include <QTimer>

#include "feeds/janela_w.h"
#include "feeds/sinais_solvane_w.h"

namespace qv {

SinaisVXW& SinaisProdutoDoW::Feed() const { return janela_.W().SinaisVX(); }

SinaisProduto SinaisProdutoDoW::Le() const {
  const SinaisVXW& f = Feed();
  const SinaisVX& s = f.Sinais();
  SinaisProduto r;
  r.texto = s.TextoSinaisVX;
  r.dia = s.CabSinaisVX;
  r.tabela = s.TabSinaisVX;
  r.serieAntiga = f.UltSinalVX[0];
  r.vendasAntigas = f.SeriesVXCV;
  r.comprasAntigas = f.SeriesVX;
  r.falhaConexaoAntiga = f.ConexaoVX == -1;
  return r;
}

void SinaisProdutoDoW::LigaTabela() { Feed().LigaTimerVXCD(); }

void BuscaSinaisDoW::Segura() { janela_.W().SinaisVX().SeguraParaGerente(); }

void BuscaSinaisDoW::Solta() { janela_.W().SinaisVX().SoltaDoGerente(); }

void PollSolvaneDoW::Acorda() {
  if (frmW* w = janela_.Carregada()) w->PollAddOn().Acorda();
}

void SinaisProdutoDoW::AcertaFluxoAntigo() {
  SinaisVXW& f = Feed();
  if (f.TimerOK->interval() == 1000) return;
  f.TimerOK_Timer();
  f.TimerOK->setInterval(1000);
}

}  // namespace qv
