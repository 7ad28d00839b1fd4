// The signal product's futures study: its kernels against a computation
// written here from the study's rules (bar times as texts, the legs and the
// older family's steps in the order they are stated), and its pane on a
// chart window with a feed of the test's own.
#include "indicadores/sinal_contratos_kernel.h"
#include "chart/pintura/parametros_estrategia.h"

#include "chart/janela/parte_janela.h"
#include "chart/pintura/estado_sinais_grafico.h"
#include "chart/imagem_teste.h"
#include "chart/pintura_teste.h"
#include "platform/canvas_qt.h"
#include "platform/aplicacao.h"
#include "platform/canvas_gravador.h"
#include "platform/registro.h"
#include "strategy/liga_strategy.h"
#include "studies/composto_contratos.h"
#include "studies/estudos_do_painel.h"
#include "studies/fonte_sinais_produto.h"
#include "studies/passo_compostos.h"
#include "studies/texto_estudo_painel.h"
#include "niveis_guardados.h"
#include "serie_teste.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace qv {
namespace {

// --- the rules, written out -------------------------------------------------

std::string TextoTempo(int64_t t) {
  // Twelve digits and the terminator fit in the 16 bytes. The zero padding gives equal widths, so
  // comparing two of these texts orders them as their numbers would.
  char b[16];
  std::snprintf(b, sizeof b, "%012lld", static_cast<long long>(t));
  return b;
}

// The whole text must be a number: "1000x" stops at the x and is refused. The empty text needs its
// own test, because strtod would stop at its terminator and look like a full read. v may be
// overwritten even when the result is false.
bool LeDouble(const std::string& s, double& v) {
  if (s.empty()) return false;
  char* fim = nullptr;
  v = std::strtod(s.c_str(), &fim);
  return fim && *fim == '\0';
}

// Brings a price into the bar's range: 120000 in a bar from 99900 to 100100 becomes 100100, and
// 80000 becomes 99900.
double NaBarra(double p, double min, double max) { return std::min(std::max(p, min), max); }

// The position a bar shows, 1 long, 0 flat, -1 short, with the price that goes with it. The
// default {0, 0} is a bar no leg has reached. Equality is exact on the price too, so kernel and
// reference must do the same arithmetic.
struct Veredito {
  int sinal = 0;
  double preco = 0;
  bool operator==(const Veredito&) const = default;
};

// Slot 0 of every column is filler, so bar i sits at index i and N() leaves the filler out. Poe
// must stay the only way to add a bar, or the columns lose their equal lengths. It stores the open
// as the close too.
struct Barras {
  std::vector<int64_t> t{0};
  std::vector<double> a{0}, h{0}, l{0}, c{0};
  void Poe(int64_t tempo, double abert, double max, double min) {
    t.push_back(tempo);
    a.push_back(abert);
    h.push_back(max);
    l.push_back(min);
    c.push_back(abert);
  }
  BarrasCandle Candle() const { return {a, h, l, c}; }
  size_t N() const { return t.size() - 1; }
};

// Judges each bar from its own time alone, with nothing carried over from the bar before. linha
// holds buy price, buy time, sell price and sell time, in that order.
std::vector<Veredito> ReferenciaAtual(const Barras& b, const std::string& dia, const std::array<std::string, 4>& linha,
                                      bool linhaDolar) {
  std::vector<Veredito> r(b.t.size());
  for (size_t j = 1; j < b.t.size(); ++j) {
    const std::string T = TextoTempo(b.t[j]);
    auto alcancou = [&](const std::string& preco, const std::string& hora, double& p) {
      // The comparison is between texts, cut to the minute. A short time such as "2023010311" is a
      // prefix of "202301031100" and sorts before it, so the leg counts from 11:00. A letter sorts
      // after the digits: "2023010311a0" is reached only at 12:00. A time of two characters or
      // fewer, or a price that does not read, is no leg.
      return hora.size() > 2 && T >= hora.substr(0, 12) && LeDouble(preco, p);
    };
    double p = 0;
    // Bars of other days keep the default verdict, even when they come after both leg times.
    if (T.substr(0, 8) != dia) continue;
    if (!linhaDolar) {
      // The exit is tested before the entry, so once the sell time is reached the bar is flat
      // whatever the buy time says. The table's prices are in hundredths: "10000050" is 100000.5.
      if (alcancou(linha[2], linha[3], p)) r[j] = {0, NaBarra(p / 100, b.l[j], b.h[j])};
      else if (alcancou(linha[0], linha[1], p)) r[j] = {1, NaBarra(p / 100, b.l[j], b.h[j])};
    } else {
      // For the dollar the legs change roles: the sell opens a short and the buy closes it, so
      // here the buy is tested first.
      if (alcancou(linha[0], linha[1], p)) r[j] = {0, NaBarra(p / 100, b.l[j], b.h[j])};
      else if (alcancou(linha[2], linha[3], p)) r[j] = {-1, NaBarra(p / 100, b.l[j], b.h[j])};
    }
  }
  return r;
}

// Unlike the current family, this one is a single pass with memory: the entry price, the buy-back
// price and the previous bar's state decide later bars, so the bars must be taken in order. S and
// B are texts of the form price@time.
std::vector<Veredito> ReferenciaAntiga(const Barras& b, const std::string& S, const std::string& B, bool opcao,
                                       std::vector<int>* estadoSaida = nullptr) {
  std::vector<Veredito> r(b.t.size());
  std::vector<int> EstadoVX(b.t.size(), 0);
  double PrecoVendaVX = 0, venda = 0, recompra = 0;
  const std::string sT = S.substr(S.find('@') + 1, 12);
  // Without a buy-back leg the time is all nines, which sorts after every bar's time, so the short
  // is never closed.
  const std::string cT = B.empty() ? "999999999999" : B.substr(B.find('@') + 1, 12);
  for (size_t i = 1; i < b.t.size(); ++i) {
    const std::string T = TextoTempo(b.t[i]);
    if (T < sT) {
      r[i] = {0, 0};
      EstadoVX[i] = 0;
    } else if (T < cT) {
      // 0 means not fixed yet. The first bar at or after the sell time sets the entry, clamped
      // into that bar's range, and later bars repeat it without clamping to their own.
      if (venda == 0) venda = NaBarra(std::stod(S.substr(0, S.find('@'))), b.l[i], b.h[i]);
      PrecoVendaVX = venda;
      r[i] = {-1, venda};
      EstadoVX[i] = -1;
    } else if (T >= T.substr(0, 8) + "1642") {
      // From 16:42 a bar past the buy-back time is flat at its own open, ahead of the loss rules
      // below. A short whose buy-back time has not come is caught by the branch above, so this
      // hour does not end it.
      r[i] = {0, b.a[i]};
      EstadoVX[i] = 0;
    } else {
      // The buy-back price is also fixed once, inside the first bar that gets here. The exits
      // below may replace it, and the bars after them then repeat the replaced price.
      if (recompra == 0) recompra = NaBarra(std::stod(B.substr(0, B.find('@'))), b.l[i], b.h[i]);
      // Only a short still open on the previous bar can be held through a losing buy-back. After
      // any exit this is false, so a closed position cannot open again. With the option off, or a
      // buy-back no worse than the entry, the bar is flat at once.
      const bool antes = i > 1 && EstadoVX[i - 1] == -1;
      if (!(opcao && recompra > PrecoVendaVX && antes)) {
        r[i] = {0, recompra};
        EstadoVX[i] = 0;
      } else if (b.l[i] <= PrecoVendaVX) {
        // Back at the entry price the short ends without loss: at the open when the bar already
        // opens at or below the entry, otherwise at the entry itself. With an entry of 100000, an
        // open of 100300 and a low of 99950, it ends at 100000.
        recompra = b.a[i] <= PrecoVendaVX ? b.a[i] : PrecoVendaVX;
        r[i] = {0, recompra};
        EstadoVX[i] = 0;
      } else if (b.h[i - 1] >= PrecoVendaVX + 1000) {
        // The test reads the previous bar's high, so the exit comes one bar later, at this bar's
        // open. Exactly 1000 above the entry is enough.
        recompra = b.a[i];
        r[i] = {0, recompra};
        EstadoVX[i] = 0;
      } else if (std::stoi(T.substr(8, 4)) >= 1200) {
        // From 12:00 on the loss is held and the bar goes on showing the entry price, until one of
        // the exits above applies.
        r[i] = {-1, venda};
        EstadoVX[i] = -1;
      } else {
        // Before noon the loss is taken at once at the buy-back price.
        r[i] = {0, recompra};
        EstadoVX[i] = 0;
      }
    }
  }
  if (estadoSaida) *estadoSaida = EstadoVX;
  return r;
}

std::vector<Veredito> DoKernel(const std::vector<double>& sinal, const std::vector<double>& preco) {
  std::vector<Veredito> r(sinal.size());
  // Starts at 1 so that slot 0 keeps the default verdict, as it does in the references, and whole
  // vectors can be compared.
  for (size_t i = 1; i < sinal.size(); ++i) r[i] = {static_cast<int>(sinal[i]), preco[i]};
  return r;
}

std::vector<Veredito> KernelAtual(const Barras& b, const std::string& dia, const std::array<std::string, 4>& l,
                                  bool dolar) {
  std::vector<double> s(b.t.size()), p(b.t.size());
  EXPECT_TRUE(CalculaSinalContratos(b.Candle(), b.t, dia, {l[0], l[1], l[2], l[3]}, dolar, s, p));
  return DoKernel(s, p);
}

// An empty B reads as no leg and reaches the kernel as no buy-back. S must be readable:
// EXPECT_TRUE records a failure but does not stop the function before venda is dereferenced.
std::vector<Veredito> KernelAntigo(const Barras& b, const std::string& S, const std::string& B, bool opcao,
                                   std::vector<double>* estado = nullptr) {
  std::vector<double> s(b.t.size()), p(b.t.size()), e(b.t.size());
  const auto venda = LePernaAntigaVX(S);
  EXPECT_TRUE(venda.has_value());
  EXPECT_TRUE(CalculaSinalContratosAntigo(b.Candle(), b.t, *venda, LePernaAntigaVX(B), opcao, s, p, e));
  if (estado) *estado = e;
  return DoKernel(s, p);
}

// One day of 15-minute bars from 10:00 to 17:00, each around `preco`.
Barras Dia(int32_t dia, double preco, double largura = 100) {
  // Gives 29 bars, (1020 - 600) / 15 + 1, a count the tests below use as an offset. Minute 645
  // becomes 1045. The day is widened to 64 bits first because 20230102 times 10000 does not fit in
  // 32.
  Barras b;
  for (int m = 600; m <= 1020; m += 15)
    b.Poe(int64_t{dia} * 10000 + (m / 60) * 100 + m % 60, preco, preco + largura, preco - largura);
  return b;
}

// Returns the first match, so with several days it finds the earliest one. 0 means no such bar,
// and that is also the filler slot.
size_t BarraDe(const Barras& b, int hhmm) {
  for (size_t i = 1; i < b.t.size(); ++i)
    if (b.t[i] % 10000 == hhmm) return i;
  return 0;
}

TEST(SinalContratos, FamiliaAtualCasosDaTabela) {
  // The day before the signal day comes first, so the cases also show that the table does not
  // reach back to it.
  Barras b = Dia(20230102, 100000);
  const Barras hoje = Dia(20230103, 100000);
  for (size_t i = 1; i <= hoje.N(); ++i) b.Poe(hoje.t[i], hoje.a[i], hoje.h[i], hoje.l[i]);
  struct {
    const char* nome;
    std::array<std::string, 4> linha;  // buy price, buy time, sell price, sell time
    bool dolar;
  } casos[] = {
      {"buy then flat", {"10000050", "202301031015", "10005000", "20230103113012"}, false},
      {"sell time before buy time", {"10000050", "202301031100", "10005000", "202301031015"}, false},
      {"price outside its bar", {"12000000", "202301031015", "8000000", "202301031200"}, false},
      {"a price that does not read", {"1000x", "202301031015", "", ""}, false},
      {"time of two characters", {"10000050", "20", "", ""}, false},
      {"short time text", {"10000050", "2023010311", "", ""}, false},
      {"a time with a letter", {"10000050", "2023010311a0", "10005000", "20230103 1130"}, false},
      {"dollar: sell then flat", {"10000050", "202301031400", "10005000", "202301031030"}, true},
      {"another day's table", {"10000050", "202301021015", "", ""}, false},
  };
  for (const auto& c : casos) {
    const auto k = KernelAtual(b, "20230103", c.linha, c.dolar);
    // The reference covers every bar of every case. The fixed numbers further down do not depend
    // on it, so a mistake shared by kernel and reference would still show there.
    EXPECT_EQ(k, ReferenciaAtual(b, "20230103", c.linha, c.dolar)) << c.nome;
    // The first day's bars are flat at 0 whatever the legs say.
    for (size_t i = 1; i <= 29; ++i) EXPECT_EQ(k[i], Veredito{}) << c.nome << " " << i;
  }
  // The 29 bars of the first day come before today's: 10:15 is today's bar 2, so 31 in the joined
  // series, and 11:30 is bar 7, so 36.
  const size_t hoje1015 = 29 + BarraDe(hoje, 1015), hoje1130 = 29 + BarraDe(hoje, 1130);
  const auto k = KernelAtual(b, "20230103", casos[0].linha, false);
  EXPECT_EQ(k[hoje1015 - 1], Veredito{});
  EXPECT_EQ(k[hoje1015], (Veredito{1, 100000.5}));
  EXPECT_EQ(k[hoje1130], (Veredito{0, 100050}));  // the time's seconds do not count
  // The sell first: no bar ever shows a buy.
  for (const Veredito& v : KernelAtual(b, "20230103", casos[1].linha, false)) EXPECT_NE(v.sinal, 1);
  // Clamped into the bar: the buy at the bar's high, the exit at its low.
  const auto fora = KernelAtual(b, "20230103", casos[2].linha, false);
  // The legs read 120000 and 80000 after the division by 100, and the bars run from 99900 to
  // 100100.
  EXPECT_EQ(fora[hoje1015], (Veredito{1, 100100}));
  EXPECT_EQ(fora[29 + BarraDe(hoje, 1200)], (Veredito{0, 99900}));
  // An unreadable price is no leg.
  for (const Veredito& v : KernelAtual(b, "20230103", casos[3].linha, false)) EXPECT_EQ(v, Veredito{});
}

TEST(SinalContratos, FamiliaAntigaPerdaAoMeioDia) {
  const std::string S = "100000@20230102103000";
  // After the entry bar, lows above the entry and highs well below entry +
  // 1000.
  Barras b = Dia(20230102, 100300, 100);
  const size_t b1030 = BarraDe(b, 1030), b1130 = BarraDe(b, 1130), b1500 = BarraDe(b, 1500),
               b1645 = BarraDe(b, 1645);
  // The bars run from 100200 to 100400. Without this lower low the entry of 100000 would be
  // clamped up to 100200, and the prices expected below would not hold.
  b.l[b1030] = 99900;
  struct {
    const char* nome;
    std::string B;
    bool opcao;
  } casos[] = {{"no buy yet", "", true},
               {"buy-back at a loss at 15:00, option on", "100400@20230102150000", true},
               {"the same at 11:30", "100400@20230102113000", true},
               {"option off", "100400@20230102150000", false},
               {"buy-back at a gain", "99000@20230102150000", true}};
  for (const auto& c : casos) {
    std::vector<double> estado;
    const auto k = KernelAntigo(b, S, c.B, c.opcao, &estado);
    std::vector<int> estadoRef;
    EXPECT_EQ(k, ReferenciaAntiga(b, S, c.B, c.opcao, &estadoRef)) << c.nome;
    // The state is compared as well as the verdict, because the kernel returns it as a separate
    // output.
    for (size_t i = 1; i <= b.N(); ++i) EXPECT_EQ(estado[i], estadoRef[i]) << c.nome << " " << i;
  }
  auto k = KernelAntigo(b, S, "", true);
  EXPECT_EQ(k[b1030 - 1], Veredito{});
  EXPECT_EQ(k[b1030], (Veredito{-1, 100000}));
  // No buy: the short stays open to the last bar, also after 16:42.
  for (size_t i = b1030; i <= b.N(); ++i) EXPECT_EQ(k[i].sinal, -1) << i;
  // 15:00 at a loss: short until 16:42, then flat at the open.
  k = KernelAntigo(b, S, "100400@20230102150000", true);
  // The buy-back of 100400 is above the entry of 100000, no low comes down to the entry and no
  // high reaches 101000, so the bars from 15:00 to 16:30 stay short at the entry price.
  for (size_t i = b1500; i < b1645; ++i) EXPECT_EQ(k[i], (Veredito{-1, 100000})) << i;
  EXPECT_EQ(k[b1645], (Veredito{0, 100300}));
  // Option off: flat at the buy-back price at once.
  k = KernelAntigo(b, S, "100400@20230102150000", false);
  EXPECT_EQ(k[b1500], (Veredito{0, 100400}));
  // 11:30: flat at once at the buy-back price.
  k = KernelAntigo(b, S, "100400@20230102113000", true);
  EXPECT_EQ(k[b1130], (Veredito{0, 100400}));
  // A bar that touches the entry ends the short at the entry price.
  b.l[b1500 + 2] = 99950;
  // The changed bar is 15:30. It opens at 100300, above the entry, so the exit is at 100000 and
  // not at the open.
  k = KernelAntigo(b, S, "100400@20230102150000", true);
  EXPECT_EQ(k[b1500 + 1].sinal, -1);
  EXPECT_EQ(k[b1500 + 2], (Veredito{0, 100000}));
  EXPECT_EQ(k, ReferenciaAntiga(b, S, "100400@20230102150000", true));
  // A bar 1000 points against the short ends it at the next bar's open.
  b.l[b1500 + 2] = 100200;
  // The earlier low is put back first, so only this high can end the short. 101000 is exactly the
  // entry plus 1000, and the 15:15 bar leaves at its open.
  b.h[b1500] = 101000;
  k = KernelAntigo(b, S, "100400@20230102150000", true);
  EXPECT_EQ(k[b1500 + 1], (Veredito{0, 100300}));
  EXPECT_EQ(k, ReferenciaAntiga(b, S, "100400@20230102150000", true));
}

TEST(SinalContratos, LeituraDasPernasAntigas) {
  EXPECT_FALSE(LePernaAntigaVX(""));
  EXPECT_FALSE(LePernaAntigaVX("@202301021030"));
  EXPECT_FALSE(LePernaAntigaVX("abc@202301021030"));
  EXPECT_FALSE(LePernaAntigaVX("100000"));  // no "@": no price before it
  const auto p = LePernaAntigaVX("100000.5@2023010210301234");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->preco, 100000.5);
  // Only twelve characters after the "@" are kept; seconds and anything after them are dropped.
  EXPECT_EQ(p->hora, "202301021030");
}

// Random days of random bars and legs: the kernels give the rules' verdicts
// bar for bar, and more bars after the last never change an earlier one.
TEST(SinalContratos, SeriesAleatoriasComoAsRegras) {
  // A fixed seed, so a failing round comes back the same on the next run.
  std::mt19937 g(110);
  std::uniform_int_distribution<int> passo(-40, 40), hora(600, 1030), sombra(0, 60);
  Barras b;
  double p = 100000;
  int32_t dia = 20230102;
  while (b.N() < 20000) {
    // The size is tested here as well, so the series ends at exactly 20,000 bars even in the
    // middle of a day.
    for (int m = 540; m <= 1050 && b.N() < 20000; m += 5) {
      p += passo(g) * 5;
      b.Poe(int64_t{dia} * 10000 + (m / 60) * 100 + m % 60, p, p + sombra(g) * 5, p - sombra(g) * 5);
    }
    dia = teste::DiaSeguinte(dia);
  }
  // A random minute from 10:00 to 17:10 with seconds added, fourteen characters in all. It often
  // falls between two five-minute bars, and then the next bar is the first to reach it.
  auto tempo = [&](int32_t d) {
    const int m = hora(g);
    return std::to_string(int64_t{d} * 10000 + (m / 60) * 100 + m % 60) + "00";
  };
  // The signal day is that of the middle bar, which leaves whole days before and after it that the
  // current family must keep flat.
  const std::string diaSinal = std::to_string(b.t[b.N() / 2] / 10000);
  const int32_t d = std::stoi(diaSinal);
  for (int rodada = 0; rodada < 20; ++rodada) {
    // Prices are in hundredths here, near 99000, while the older legs below are in plain points.
    // Every third round has an empty sell time and so no sell leg.
    const std::array<std::string, 4> l{std::to_string(9900000 + passo(g) * 100), tempo(d),
                                       std::to_string(9900000 + passo(g) * 100), rodada % 3 ? tempo(d) : ""};
    const bool dolar = rodada % 2;
    EXPECT_EQ(KernelAtual(b, diaSinal, l, dolar), ReferenciaAtual(b, diaSinal, l, dolar)) << rodada;
    const std::string S = std::to_string(static_cast<int>(p) + passo(g) * 10) + "@" + tempo(d);
    // Every fourth round has no buy-back and every fifth turns the option off, so the rounds mix
    // these cases.
    const std::string B = rodada % 4 ? std::to_string(static_cast<int>(p) + passo(g) * 10) + "@" + tempo(d) : "";
    const auto antigo = KernelAntigo(b, S, B, rodada % 5 != 0);
    EXPECT_EQ(antigo, ReferenciaAntiga(b, S, B, rodada % 5 != 0)) << rodada;
    // Appending bars: the first half's verdicts stay.
    Barras metade;
    for (size_t i = 1; i <= b.N() / 2; ++i) metade.Poe(b.t[i], b.a[i], b.h[i], b.l[i]);
    const auto curto = KernelAntigo(metade, S, B, rodada % 5 != 0);
    EXPECT_TRUE(std::equal(curto.begin(), curto.end(), antigo.begin())) << rodada;
  }
}

// --- the pane ---------------------------------------------------------------

class FonteFalsa : public FonteSinaisProduto {
 public:
  // Returns whatever the test has put in s by then, so a test can change the data between two
  // paints of one window.
  SinaisProduto Le() const override { return s; }
  void LigaTabela() override { ++ligacoes; }
  void AcertaFluxoAntigo() override { ++acertos; }
  SinaisProduto s;
  int ligacoes = 0, acertos = 0;
};

// A whole chart window with its studies, fed by fonte. The window and sinais keep pointers to
// other members of this object, so it must stay where it was built and not be copied or moved.
struct JanelaContratos {
  teste::NiveisGuardados niveis;
  teste::JanelaTeste t;
  EstadoSinaisGrafico sinais;
  Registro estudos;
  FonteFalsa fonte;
  CanvasGravador painel;

  JanelaContratos(const std::string& ticker, const std::string& titulo) {
    // The source, the pane studies, the strategy and the composite steps all go into the one
    // registry, estudos, before the window's paint steps are taken from it.
    estudos.Registra<FonteSinaisProduto>(fonte);
    sinais.extensoes = &estudos;
    LigaEstudosDoPainel(estudos);
    sinais.estudosPainel = EstudosDoPainelDe(estudos);
    t.j.sinaisGrafico = &sinais;
    t.j.partes.De<RegistroSinais>();
    LigaStrategy(estudos);
    LigaPassoCompostos(estudos);
    t.j.passos = PassosDasPartes(estudos);
    // Three days of 15-minute bars from 10:00; the signal day the last.
    t.j.grafico.serie = teste::SerieIntraday(3, 28);
    t.Visao(1, t.j.grafico.serie.n());
    t.j.grafico.tagTicker = ticker;
    t.j.grafico.valores.ticker = ticker;
    t.j.grafico.valores.titulo = titulo;
    t.j.controles.cboVolume = SerieVolume::SemVolume;
    // The first pane draws on a recording canvas, which lets Mostrou look for a message in what
    // was painted.
    t.j.P2[0] = &painel;
  }
  // Saves the study in the test's configuration under the keys of pane 0 and this window, so call
  // it before painting. v1 is the study's first parameter.
  void Estudo(const std::string& nome, double v1 = 1) {
    EstudoPainel e;
    e.nome = nome;
    e.var = {v1, 0, 0, 0};
    t.config[teste::JanelaTeste::Chave(kAplicacao, SecaoEstudoPainel(0), ChaveEstudoPainel(t.j.grafico.valores.janela))] =
        EscreveEstudoPainel(e);
    t.j.controles.p2Mostrado[0] = true;
  }
  void Pinta() {
    // Clears the previous paint, so Mostrou answers only for the latest one.
    painel.ApagaChamadas();
    CanvasGravador P(480, 320);
    ASSERT_TRUE(DisplayGrap(t.j, P).pintou);
  }
  bool Mostrou(const std::string& texto) const { return painel.Texto().find(texto) != std::string::npos; }
  // The pane painted on screen, as a picture.
  QImage Imagem() {
    QImage p2(480, 140, QImage::Format_RGB32);
    // Any pixel the pane leaves unpainted stays magenta and stands out in the picture.
    p2.fill(Qt::magenta);
    {
      CanvasQt tela(&p2);
      t.j.P2[0] = &tela;
      QImage p(480, 320, QImage::Format_RGB32);
      CanvasQt P(&p);
      EXPECT_TRUE(DisplayGrap(t.j, P).pintou);
      tela.Conclui();
    }
    // tela ended with the block above, so the window has to point at the recording canvas again
    // before another paint.
    t.j.P2[0] = &painel;
    return p2;
  }
};

// Row 1 of the table: buy at 10:30 of the last day, flat at 11:30.
void LinhaDeCompra(FonteFalsa& f) {
  f.s.texto = "20230104...";
  // This must be the last day of the window's series; on any other day no bar would show a
  // position.
  f.s.dia = "20230104";
  f.s.tabela[1] = {"J23", "2000", "202301041030", "2100", "202301041130"};
  // Row 9 has its times the other way round: the dollar study sells at 10:30 and buys back at
  // 11:30.
  f.s.tabela[9] = {"K23", "2000", "202301041130", "2100", "202301041030"};
}

TEST(SinalContratosPainel, ContratoAceitoOuRecusado) {
  struct {
    const char* nome;
    std::string ticker, titulo, estudo;
    bool aceito;
  } casos[] = {{"WIN", "WINJ23", "WINJ23 (15) - MINI INDICE", ". Varelux Compra 1", true},
               {"IND as WIN", "INDJ23", "INDJ23 (15) - INDICE (BMF)", ". Varelux Compra 1", true},
               {"WDO as DOL", "WDOK23", "WDOK23 (15) - MINI DOLAR", ". Varelux Dólar", true},
               {"another contract", "WINM23", "WINM23 (15) - MINI INDICE", ". Varelux Compra 1", false},
               {"a stock", "PETR4", "PETR4 (15) - PETROBRAS PN", ". Varelux Dólar", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    JanelaContratos w(c.ticker, c.titulo);
    LinhaDeCompra(w.fonte);
    w.Estudo(c.estudo);
    w.Pinta();
    EXPECT_EQ(w.fonte.ligacoes, 1);  // the table's download switched on
    const int n = w.t.j.grafico.serie.n();
    // An accepted study registers every bar of the chart, not only those of the signal day; a
    // refused one registers none.
    EXPECT_EQ(w.t.j.leituras.registrosPainel[0], c.aceito ? n : 0);
    const bool dolar = c.estudo == ". Varelux Dólar";
    EXPECT_EQ(w.Mostrou(dolar ? "ATIVO NÃO CADASTRADO PARA ESTE ESTUDO, UTILIZE OS CÓDIGOS DOLK23 OU WDOK23"
                              : "ATIVO NÃO CADASTRADO PARA ESTE ESTUDO, UTILIZE OS CÓDIGOS WINJ23 OU INDJ23"),
              !c.aceito);
    if (!c.aceito) continue;
    // The marks are the kernel's verdicts on the signal day's bars.
    const auto& marcas = SinaisDaPintura(w.t.j.partes).marcas;
    const SerieBarras& s = w.t.j.grafico.serie;
    for (int i = 1; i <= n; ++i) {
      const int hhmm = s.Hora(i) / 100;
      const bool noDia = s.Dia(i) == 20230104;
      // The position runs from 10:30 up to but not including 11:30, since the bar that reaches the
      // exit time is already flat. The dollar study is short in those bars and the others are
      // long.
      const int esperado = !noDia ? static_cast<int>(DecisaoOsc::Zera)
                           : dolar ? (hhmm >= 1030 && hhmm < 1130 ? static_cast<int>(DecisaoOsc::Venda)
                                                                  : static_cast<int>(DecisaoOsc::Zera))
                                   : (hhmm >= 1030 && hhmm < 1130 ? static_cast<int>(DecisaoOsc::Compra)
                                                                  : static_cast<int>(DecisaoOsc::Zera));
      EXPECT_EQ(marcas[static_cast<size_t>(i)], esperado) << i;
    }
  }
}

TEST(SinalContratosPainel, EsperaEMensagens) {
  {
    // No signal text yet: nothing at all, the download switched on.
    JanelaContratos w("WINJ23", "WINJ23 (15)");
    w.Estudo(". Varelux Compra 2");
    w.Pinta();
    EXPECT_EQ(w.fonte.ligacoes, 1);
    EXPECT_EQ(w.t.j.leituras.registrosPainel[0], 0);
    // The pane still gets its title while there is nothing to draw.
    EXPECT_EQ(w.t.j.controles.tituloP2[0], ". Varelux Compra 2 (1)");
  }
  {
    // A row without prices: waiting for the day's first signal.
    JanelaContratos w("WINJ23", "WINJ23 (15)");
    LinhaDeCompra(w.fonte);
    // Row 2 is the one this study reads. It names the chart's series, so the chart is accepted,
    // and only the blank prices cause the waiting message.
    w.fonte.s.tabela[2] = {"J23", "", "", "", ""};
    w.Estudo(". Varelux Compra 2");
    w.Pinta();
    EXPECT_TRUE(w.Mostrou("AGUARDANDO O PRIMEIRO SINAL DO DIA, MANTENHA ESTE GRÁFICO ABERTO."));
    EXPECT_EQ(w.t.j.leituras.registrosPainel[0], 0);
  }
  {
    // The older family: nothing from its stream yet.
    JanelaContratos w("WINJ23", "WINJ23 (15)");
    w.Estudo(". Varelux 3");
    w.Pinta();
    // The older family starts its own stream and does not use the table's download.
    EXPECT_EQ(w.fonte.acertos, 1);
    EXPECT_TRUE(w.Mostrou("AGUARDANDO O PRIMEIRO SINAL DO DIA"));
    // Its series on another chart: only the intraday WIN or IND.
    w.fonte.s.serieAntiga = "M23";
    w.fonte.s.vendasAntigas[2] = "20@202301041030";
    w.Pinta();
    EXPECT_TRUE(w.Mostrou(" Este estudo só pode ser visualizado nos gráficos intraday (recomendado: 6 min) de "
                          "'WINM23' ou 'INDM23'."));
    // The series is still that of another chart, yet the connection error is shown.
    w.fonte.s.falhaConexaoAntiga = true;
    w.Pinta();
    EXPECT_TRUE(w.Mostrou("ERRO NA CONEXÃO DO SINAL VARELUX"));
  }
  {
    // ". Varelux Light" draws nothing and registers nothing.
    JanelaContratos w("WINJ23", "WINJ23 (15)");
    LinhaDeCompra(w.fonte);
    w.Estudo(". Varelux Light");
    w.Pinta();
    EXPECT_EQ(w.t.j.leituras.registrosPainel[0], 0);
    // Neither counter ever goes down, so a sum of 0 means neither source was started.
    EXPECT_EQ(w.fonte.ligacoes + w.fonte.acertos, 0);
  }
}

TEST(SinalContratosPainel, FamiliaAntigaDesenhaAPosicao) {
  for (double opcao : {1.0, 2.0}) {
    SCOPED_TRACE(opcao);
    JanelaContratos w("WINJ23", "WINJ23 (15)");
    w.fonte.s.serieAntiga = "J23";
    // A sell at 21 and a buy-back at 25, a loss after noon, so the option decides whether the
    // short is held past 15:00.
    w.fonte.s.vendasAntigas[4] = "21@20230104103000";
    w.fonte.s.comprasAntigas[4] = "25@20230104150000";
    w.Estudo(". Varelux X", opcao);
    w.Pinta();
    const SerieBarras& s = w.t.j.grafico.serie;
    const int n = s.n();
    EXPECT_EQ(w.t.j.leituras.registrosPainel[0], n);
    // The pane's own scale: 0 and -1 with their margin.
    std::vector<int64_t> tempos(static_cast<size_t>(n) + 1, 0);
    // The series keeps the hour with seconds, and dividing by 100 drops them: 103000 on 20230104
    // becomes 202301041030, the form the kernel compares.
    for (int i = 1; i <= n; ++i) tempos[static_cast<size_t>(i)] = int64_t{s.Dia(i)} * 10000 + s.Hora(i) / 100;
    std::vector<double> si(tempos.size()), pr(tempos.size()), es(tempos.size());
    // The expected marks come from the kernel, which the tests above hold to the rules. What is
    // tested here is that the pane hands it the right bars, legs and option.
    CalculaSinalContratosAntigo({s.Aberts(), s.Maximos(), s.Minimos(), s.Fechs()}, tempos,
                                *LePernaAntigaVX("21@20230104103000"), LePernaAntigaVX("25@20230104150000"),
                                opcao == 1, si, pr, es);
    for (int i = 1; i <= n; ++i)
      EXPECT_EQ(SinaisDaPintura(w.t.j.partes).marcas[static_cast<size_t>(i)],
                static_cast<int>(si[static_cast<size_t>(i)] < 0 ? DecisaoOsc::Venda : DecisaoOsc::Zera))
          << i;
    EXPECT_TRUE(w.Mostrou("Linha"));
  }
}

TEST(SinalContratosPainel, ImagensDoPainel) {
  for (bool escuro : {false, true}) {
    SCOPED_TRACE(escuro);
    JanelaContratos w("WINJ23", "WINJ23 (15)");
    w.t.j.menus.mnuFundoPreto = escuro;
    w.fonte.s.serieAntiga = "J23";
    w.fonte.s.vendasAntigas[4] = "21@20230104103000";
    w.fonte.s.comprasAntigas[4] = "25@20230104150000";
    w.Estudo(". Varelux X");
    teste::ComparaComGuardada(std::string("composto_varelux_x") + (escuro ? "_escuro" : ""), w.Imagem());
    // A stock chart refuses the study, so this second picture holds the message in place of a
    // drawing.
    JanelaContratos m("PETR4", "PETR4 (15)");
    m.t.j.menus.mnuFundoPreto = escuro;
    LinhaDeCompra(m.fonte);
    m.Estudo(". Varelux Compra 1");
    teste::ComparaComGuardada(std::string("composto_varelux_mensagem") + (escuro ? "_escuro" : ""), m.Imagem());
  }
}

TEST(SinalContratosPainel, SemTelaOsMesmosSinais) {
  for (const auto& [estudo, ticker] : {std::pair{". Varelux Compra 1", "WINJ23"}, std::pair{". Varelux Dólar", "WDOJ23"},
                                       std::pair{". Varelux X", "WINJ23"}}) {
    SCOPED_TRACE(estudo);
    const std::string titulo = std::string(ticker) + " (15)";
    JanelaContratos tela(ticker, titulo), semTela(ticker, titulo);
    for (JanelaContratos* w : {&tela, &semTela}) {
      LinhaDeCompra(w->fonte);
      // Row 9 is moved to J23 so that the WDOJ23 chart is accepted; with K23 the dollar study
      // would only show its message.
      w->fonte.s.tabela[9][0] = "J23";
      w->fonte.s.serieAntiga = "J23";
      w->fonte.s.vendasAntigas[4] = "21@20230104103000";
      w->fonte.s.comprasAntigas[4] = "25@20230104150000";
      w->Estudo(estudo);
      // Turned on in both windows, so that their signal lists can be compared along with the
      // marks.
      ParametrosDe(w->t.j.partes).Strat = true;
    }
    tela.Pinta();
    // With no pane canvas at all, the signals must still be computed.
    semTela.t.j.P2 = {};
    ASSERT_TRUE(PinturaSemTela(semTela.t.j, 480, 320).pintou);
    EXPECT_EQ(SinaisDaPintura(tela.t.j.partes).marcas, SinaisDaPintura(semTela.t.j.partes).marcas);
    EXPECT_EQ(ListaSinaisDe(tela.t.j.partes), ListaSinaisDe(semTela.t.j.partes));
    // Shows that the study really ran, so the equalities above do not merely compare two empty
    // results.
    EXPECT_EQ(tela.t.j.leituras.registrosPainel[0], tela.t.j.grafico.serie.n());
  }
}

}  // namespace
}  // namespace qv
