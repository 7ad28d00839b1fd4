#include "chart/pintura/sinais_estrategia.h"
#include "studies/osciladores_divergencia.h"
#include "indicadores/osciladores_kernels.h"
#include "indicadores/tabela_estudos.h"
#include "studies/osciladores_pintores.h"
#include "studies/osciladores_quadro.h"
#include "studies/osciladores_valores.h"
#include "chart/pintura/parametros_estrategia.h"

#include <algorithm>
#include <vector>

namespace qv {

namespace {

// The histogram strategy's hands on the pane's signal routines.
class AcoesDoPainel : public AcoesDivergencia {
 public:
  explicit AcoesDoPainel(QuadroOscilador& q) : q_(q) {}
  void Compra(int i) override { q_.Sinal(i, DecisaoOsc::Compra); }
  void Venda(int i) override { q_.Sinal(i, DecisaoOsc::Venda); }
  void Zera(int i) override { q_.Sinal(i, DecisaoOsc::Zera); }
  void CompraDestacada(int i) override { Destacada(i, DecisaoOsc::Compra); }
  void VendaDestacada(int i) override { Destacada(i, DecisaoOsc::Venda); }
  void RegistraEntrada(double preco) override {
    RegistraEntradaPainel(q_.Pintura(), q_.Painel(), preco);
  }
  bool Comprado() const override { return q_.comprado; }
  bool Vendido() const override { return q_.vendido; }
  bool Estopa() const override { return q_.Pintura().j.leituras.SaidaStop != 0; }
  void LimpaEstopa() override { q_.Pintura().j.leituras.SaidaStop = 0; }

 private:
  // The strategy's own entries and exits are marked with a wide pen on the
  // price pane.
  void Destacada(int i, DecisaoOsc d) {
    Canvas& P = q_.Pintura().P;
    P.DefineLarguraTraco(2);
    q_.Sinal(i, d);
    P.DefineLarguraTraco(1);
    P.DefineCorCaneta(q_.Tinta());
  }
  QuadroOscilador& q_;
};

// The pane's title: the study's name, and for both together a title of its
// own (the row's name carries the menu's access-key marks).
std::string_view TituloDaVariante(bool histograma, bool linhas) {
  if (histograma && linhas) return "MACD e Histograma MACD";
  return NomeDoEstudo(histograma ? "HistogramaMACD" : "MACD");
}

// The strategy looks at a bar inside its date window, or after it while its
// position is still open.
bool DentroDasDatas(const ContextoPintura& c, int i, bool aberta) {
  const ParametrosEstrategia& p = ParametrosDe(c.j.partes);
  if (!p.booData) return true;
  const int dia = c.serie.Dia(i);
  return (dia >= p.DataEst && dia <= p.DataEstF) || (dia > p.DataEstF && aberta);
}

}  // namespace

void PintaMACD(ContextoPintura& c, double W, bool histograma, bool linhas, std::string_view tag,
               int k) {
  QuadroOscilador q(c, W, k);
  if (!q.Valido()) return;
  // The daily stop of an earlier paint does not carry into this one.
  c.j.leituras.SaidaStop = 0;
  const auto v = q.Variaveis(3);
  const int p1 = VariavelInteira(v[0]), p2 = VariavelInteira(v[1]), p3 = VariavelInteira(v[2]);
  const std::string titulo = std::string(TituloDaVariante(histograma, linhas)) + " (" + std::to_string(p1) + "," +
                             std::to_string(p2) + "," + std::to_string(p3) + ")";
  q.Inicia(titulo, tag);

  const SerieBarras& s = c.serie;
  const size_t tamanho = s.Fechs().size();
  SeriesGuardadas& g = q.Guardadas();
  if (!g.Valem({s.Fechs()}, {static_cast<double>(OsciladorGuardado::MACD), static_cast<double>(p1),
                             static_cast<double>(p2), static_cast<double>(p3)})) {
    CalculaMACD(s.Fechs(), p1, p2, p3, g.Serie(0, tamanho, 0), g.Serie(1, tamanho, 0), g.Serie(2, tamanho, 0));
    g.Prontas();
  }
  const std::vector<double>& M = g.Serie(0);
  const std::vector<double>& S = g.Serie(1);
  const std::vector<double>& H = g.Serie(2);

  const int n = q.N();
  const int de = std::max(q.Co(), 1), ate = std::min(q.Cf(), n);
  FaixaOsc f;
  if (de <= ate) {
    const double inicio = linhas ? M[de] : H[de];
    if (TemValor(inicio)) f.max = f.min = inicio;
  }
  for (int i = de; i <= ate; ++i) {
    if (linhas) {
      f.Inclui(M[i]);
      f.Inclui(S[i]);
    }
    if (histograma) f.Inclui(H[i]);
  }
  const double m = f.Margem(0.08, true);
  // The zero level stays inside the scale at the bottom.
  if (f.min > 0) f.min = ArredondaDuasCasas(-m);
  q.DefineFaixa(f.max, f.min);

  Canvas& P2 = q.P2();
  const bool estrategia = histograma && EstrategiaAplicada(c);
  DivergenciaMACD divergencia(ParametrosDe(c.j.partes).CV != 0, ParametrosDe(c.j.partes).Atenue, n);
  AcoesDoPainel acoes(q);
  const SeriesDivergencia series{H, s.Minimos(), s.Maximos(), s.Fechs()};
  // Segments wholly outside the pane (left margin to right margin) are not
  // drawn; the others are drawn for every bar, visible or not.
  const double esquerda = -1, direita = 100 + c.j.xMax;
  // Without the histogram's boxes between them, and while the readings
  // leave the pane alone, the two lines wait in one batch, each segment in
  // its own pen, and are drawn after the bars in the same order.
  const bool esperam = linhas && !histograma && !LeituraTocaPainel(c, k);
  thread_local LoteLinhas lote;
  lote.Limpa();
  const auto desenhaLote = [&] {
    if (lote.Vazio()) return;
    P2.Linhas(lote);
    lote.Limpa();
  };
  try {
    for (int i = 1; i <= n; ++i) {
      if (linhas) {
        const DecisaoOsc d = histograma ? DecisaoOsc::Zera : DecideMACD(q.Y(M[i]), q.Y(S[i]));
        q.Sinal(i, d);
        if (q.X(i) >= esquerda && q.X(i - 1) <= direita) {
          if (esperam) {
            q.Segmento(S, i, kCorVermelho, EstiloLinha::Pontilhado, lote);
            q.Segmento(M, i, q.CorPrincipal(), EstiloLinha::Solido, lote);
          } else {
            q.Segmento(S, i, kCorVermelho, EstiloLinha::Pontilhado);
            q.Segmento(M, i, q.CorPrincipal(), EstiloLinha::Solido);
          }
        }
      }
      if (estrategia) {
        const bool aberta = ParametrosDe(c.j.partes).CV == 0 ? q.comprado : q.vendido;
        if (DentroDasDatas(c, i, aberta)) {
          // No entry from an intraday bar at 17 h or later.
          const bool podeEntrar = !s.TemHora(i) || s.Hora(i) / 10000 < 17;
          divergencia.Passo(i, series, podeEntrar, acoes);
        }
      }
      if (histograma && i >= q.Co() && i <= q.Cf() && TemValor(H[i])) {
        P2.DefineEstiloPreench(EstiloPreenchimento::Solido);
        P2.DefineEstiloTraco(EstiloLinha::Solido);
        P2.DefineCorPreenchimento(0x000000);
        const double x = q.X(i - 1) + 0.2 * W;
        P2.Caixa(x, q.Y(0), x + 0.6 * W, q.Y(0) + H[i] * q.Escala().Fator, q.Tinta(), false);
      }
    }
  } catch (...) {
    // The lines of the bars already read are on the pane, as bar by bar.
    desenhaLote();
    throw;
  }
  desenhaLote();
  P2.DefineEstiloTraco(EstiloLinha::Solido);
  P2.DefineEstiloPreench(EstiloPreenchimento::Transparente);

  q.LinhaHorizontal(0, kCorLinhaZero, EstiloLinha::Solido);
  q.EscalaDireita();
  // The legend shows the newest bar in every variant.
  q.EscreveNoTitulo(titulo + " | ", q.Tinta(),
                    "Linha MACD: " + TextoOsc(ValorNaBarra(M, n), 2) + " - Linha Sinal: " +
                        TextoOsc(ValorNaBarra(S, n), 2) + " - Histograma: " + TextoOsc(ValorNaBarra(H, n), 2));
  const std::string tm = TextoPlanilha(ValorNaBarra(M, n), 2), ts = TextoPlanilha(ValorNaBarra(S, n), 2),
                    h = TextoPlanilha(ValorNaBarra(H, n), 2);
  const std::string linhasTexto = "Linha MACD: " + tm + " - Linha Sinal: " + ts;
  q.Planilha(titulo, histograma && linhas ? linhasTexto + " - Histograma: " + h : histograma ? h : linhasTexto);
}

}  // namespace qv
