#include "strategy/signals/marcadores_sinal.h"

#include "chart/escala/escala_preco.h"
#include "platform/numeros.h"

#include <cmath>
#include <string>

namespace qv {

void DesenhaMarcador(ContextoPintura& ctx, const RegistroSinais& r, const MarcadorSinal& m) {
  const int codigo = m.codigo, barra = m.barra;
  const bool venda = m.venda, ordem = m.ordem;
  const Cor cor = m.cor;
  if (codigo >= 1000 && !r.mnuCandle3em1) return;
  Canvas& c = ctx.P;
  const VisaoGrafico& v = ctx.visao;
  const SerieBarras& serie = ctx.serie;
  c.DefineCorCaneta(cor);
  c.DefineCorPreenchimento(cor);
  if (barra <= v.Co || barra > v.Cf || v.Dias <= 0) return;
  const double faixa = v.Maximo - v.Minimo;
  if (!(faixa != 0) || !std::isfinite(faixa)) return;
  const std::string rotuloOrdem = "Ordem  ";
  std::string legenda = ordem ? rotuloOrdem : FormataNumero(serie.Fech(barra), 2, true);

  const double W = 100.0 / v.Dias;
  const double X = (barra - v.Co) * W - 100.0 / (2.0 * v.Dias);
  const double L = (barra - v.Co) * W - W;
  const double R = (barra - v.Co) * W;
  const EscalaPreco escala = EscalaDaVisao(v, ctx.escalaLog, static_cast<int32_t>(ctx.chkLogTag));
  auto y = [&](double preco) { return (PrecoParaEscala(preco, escala) - v.Minimo) * 100.0 / faixa + 10.0; };
  const double S = faixa * (100.0 / faixa);
  const double G = 0.02 * (S + 10), A = 0.05 * (S + 10);
  double ponta, cauda;
  if (venda) {
    cauda = y(serie.Max(barra)) + 10 - G;
    ponta = cauda - A;
  } else {
    ponta = y(serie.Min(barra)) - G;
    cauda = ponta - A;
  }
  if (!std::isfinite(ponta) || !std::isfinite(cauda)) return;
  const double M = (ponta + cauda) / 2;
  c.Caixa(X - (R - L) / 6, M, X + (R - L) / 6, cauda, cor, false);
  c.Linha(L, M, R, M, cor);
  c.Linha(L, M, X, ponta, cor);
  c.Linha(X, ponta, R, M, cor);

  // Caption lines: each printed with its top at the cursor, which then moves
  // one line down (the text height is negative in this upward scale).
  double cursor = venda ? cauda - c.AlturaTexto("M") : cauda;
  c.DefineTamanhoFonte(7.5);
  const double h = c.AlturaTexto("M");
  auto linha = [&](std::string_view texto, bool centrada = true) {
    if (!texto.empty()) {
      if (centrada) c.DefinePontoAtualX(X - c.LarguraTexto(texto) / 2);
      c.DefinePontoAtualY(cursor);
      c.Imprime(texto);
    }
    cursor += h;
    c.DefinePontoAtualY(cursor);
  };
  auto sobeDuas = [&] { cursor -= 2 * h; };
  static const char* const kPadraoCompra[] = {"Bebê Abandonado", "Envolvente Alta", "Piercing Line"};
  static const char* const kPadraoVenda[] = {"Bebê Abandonado", "Envolvente Baixa", "Nuvem Negra"};
  const bool padrao = codigo >= 1000 && codigo <= 1002;
  const bool nova = barra == serie.n();
  if (venda && padrao) {
    sobeDuas();
    linha(kPadraoVenda[codigo - 1000]);
    linha(nova ? "Pré-Vend" : "Vend");
  }
  if (ordem) {
    const std::string& rbt = r.RbtPapel;
    if (EstrategiaAplicada(ctx) && rbt != ctx.j.grafico.tagTicker &&
        !(rbt.size() > 1 && ((rbt[1] >= '0' && rbt[1] <= '9') || rbt[1] == '-')))
      legenda = rbt + "  ";
    c.DefinePontoAtualX(X - 1.1 * c.LarguraTexto(rotuloOrdem));
    cursor += venda ? h : -h;
    linha(legenda, false);
  } else {
    linha(legenda);
  }
  if (!venda && padrao) {
    linha(nova ? "Pré-Comp" : "Comp");
    linha(kPadraoCompra[codigo - 1000]);
  }
  if (venda) sobeDuas();
  linha({});
  if (!m.legenda.empty()) {
    if (venda) sobeDuas();
    linha(m.legenda);
  }
  c.DefineTamanhoFonte(8.25);
}

}  // namespace qv
