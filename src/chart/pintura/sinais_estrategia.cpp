#include "chart/pintura/sinais_estrategia.h"

#include "chart/escala/escala_preco.h"
#include "chart/pintura/estado_sinais_grafico.h"
#include "platform/numeros.h"

#include <cmath>

namespace qv {

namespace {

// A paint with no strategy folder around it registers no signal.
class SemEstrategia : public MarcacaoSinais {
 public:
  void Marca(ContextoPintura&, TipoSinalBarra, int, int, bool&, bool&, int&, double&) const override {}
};

}  // namespace

const MarcacaoSinais& MarcacaoSemEstrategia() {
  static const SemEstrategia marcacao{};
  return marcacao;
}

int MascarasEstrategia::MCompVend(const std::array<bool, 4>& compraMarcada, const std::array<bool, 4>& vendaMarcada,
                                  const std::array<bool, 4>& compraHabilitada,
                                  const std::array<bool, 4>& vendaHabilitada) {
  QtdeCompra = QtdeVenda = 0;
  for (size_t k = 0; k < 4; ++k) {
    if (compraHabilitada[k])
      MascaraCompra[k] = compraMarcada[k] ? 1 : 0;
    else if (!compraMarcada[k])
      MascaraCompra[k] = 2;
    if (vendaHabilitada[k])
      MascaraVenda[k] = vendaMarcada[k] ? 1 : 0;
    else if (!vendaMarcada[k])
      MascaraVenda[k] = 2;
    if (MascaraCompra[k] == 1) ++QtdeCompra;
    if (MascaraVenda[k] == 1) ++QtdeVenda;
  }
  return QtdeCompra * 10 + QtdeVenda;
}

void MarcaSinalCompra(ContextoPintura& c, int barra, int painel, bool& comprado, bool& vendido, int& estadoSinal,
                      double /*larguraBarra*/, double& preco) {
  c.j.marcacao->Marca(c, TipoSinalBarra::Compra, barra, painel, comprado, vendido, estadoSinal, preco);
}

void MarcaSinalVenda(ContextoPintura& c, int barra, int painel, bool& comprado, bool& vendido, int& estadoSinal,
                     double /*larguraBarra*/, double& preco) {
  c.j.marcacao->Marca(c, TipoSinalBarra::Venda, barra, painel, comprado, vendido, estadoSinal, preco);
}

void MarcaSinalZera(ContextoPintura& c, int barra, int painel, bool& comprado, bool& vendido, int& estadoSinal,
                    double /*larguraBarra*/, double& preco) {
  c.j.marcacao->Marca(c, TipoSinalBarra::Zera, barra, painel, comprado, vendido, estadoSinal, preco);
}

void DesenhaSinal(ContextoPintura& ctx, int codigo, bool venda, Cor cor, int barra, bool ordem,
                  std::string_view legendaFiltro) {
  static const RegistroSinais vazio;
  const RegistroSinais* daJanela = RegistroDaJanela(ctx);
  const RegistroSinais& r = daJanela ? *daJanela : vazio;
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
  if (!legendaFiltro.empty()) {
    if (venda) sobeDuas();
    linha(legendaFiltro);
  }
  c.DefineTamanhoFonte(8.25);
}

}  // namespace qv

namespace qv {

RegistroSinais* RegistroDaJanela(ContextoPintura& c) {
  return c.j.sinaisGrafico ? &c.j.sinaisGrafico->registro : nullptr;
}

}  // namespace qv
