/*
 * Computes the series functions of custom-study formulas: means, deviations, extremes, their
 * positions and past values. Each function begins with a fresh series, works up to the last
 * visible bar g.Cf and stores rounded numbers through Guarda. The bar values come from a
 * ValorExpressao; when its dense arrays cover the range, means and extremes slide over them
 * instead of recounting each window, and Visitou then sets the evaluator's last-visit state.
 * ValorExpressaoTexto handles an expression as text, replacing names by values before evaluating
 * it.
 */
#include "customstudy/funcoes_serie.h"

#include <algorithm>
#include <cmath>

#include "common/conversoes.h"
#include "customstudy/janelas_deslizantes.h"
#include "customstudy/nomes_formula.h"
#include "customstudy/substitui_series.h"
#include "customstudy/textos_formula.h"
#include "platform/textos.h"

namespace qv {
namespace {


void TrocaTodos(std::string& texto, std::string_view nome, std::string_view valor) {
  if (texto.find(nome) != std::string::npos) texto = Substitui(texto, nome, valor);
}

// Bars count from 1, so the day before the first bar, like a chart without a series, gives an
// empty date.
std::string DataDaBarra(const GraficoEstudoPers& g, int k) {
  if (!g.serie || k < 1 || k > g.serie->n()) return {};
  return g.serie->Data(k);
}

// Stores the text of a result for bar i, and the number it reads as; bars
// outside 1 to 10000 get none.
void Guarda(SerieTextos& s, int i, double v) {
  if (i < 1 || i >= static_cast<int>(s.size())) return;
  double numero;
  Arredonda6(v, numero);
  s.numero[i] = numero;
}

// Writes a real 0, which is not the same as no result: a NaN left in the series reads as empty
// text.
void Zero(SerieTextos& s, int i) {
  if (i >= 1 && i < static_cast<int>(s.size())) s.numero[i] = 0;
}

SerieTextos SerieVazia(const GraficoEstudoPers& g) {
  if (!g.memoria) return SerieTextos(kPosicoesEstudo);
  SerieTextos s;
  s.numero = g.memoria->Duplos(kPosicoesEstudo, std::numeric_limits<double>::quiet_NaN());
  return s;
}

// The most vectors of each kind that are kept for reuse; one returned beyond that is not added to
// the store.
constexpr size_t kGuardados = 32;

}  // namespace

std::vector<double> MemoriaEstudoPers::Duplos(size_t n, double v) {
  std::vector<double> r;
  if (!duplos.empty()) {
    r = std::move(duplos.back());
    duplos.pop_back();
  }
  r.assign(n, v);
  return r;
}

// Unlike Duplos, resize leaves the numbers of an earlier use in place, so the caller must write
// each position before reading it.
std::vector<double> MemoriaEstudoPers::DuplosPorEscrever(size_t n) {
  std::vector<double> r;
  if (!duplos.empty()) {
    r = std::move(duplos.back());
    duplos.pop_back();
  }
  r.resize(n);
  return r;
}

std::vector<uint8_t> MemoriaEstudoPers::Bytes(size_t n) {
  std::vector<uint8_t> r;
  if (!bytes.empty()) {
    r = std::move(bytes.back());
    bytes.pop_back();
  }
  r.assign(n, 0);
  return r;
}

void MemoriaEstudoPers::Devolve(std::vector<double>& v) {
  if (duplos.size() < kGuardados && v.capacity() > 0) duplos.push_back(std::move(v));
  v = {};
}

void MemoriaEstudoPers::Devolve(std::vector<uint8_t>& v) {
  if (bytes.size() < kGuardados && v.capacity() > 0) bytes.push_back(std::move(v));
  v = {};
}

std::string SerieTextos::Texto(size_t i) const {
  const std::vector<double>& v = Numeros();
  if (i >= v.size() || std::isnan(v[i])) return {};
  return TextoValor(v[i]);
}

ValorExpressaoTexto::ValorExpressaoTexto(GraficoEstudoPers& g, std::string expressao, bool datas)
    : g_(g), expressao_(std::move(expressao)), datas_(datas) {}

// Replaces names in the text by the values of bar k, or of bar k - 1 for the B names. A name whose
// value cannot be had, such as a line position outside its series, stays in the text as it is.
std::string ValorExpressaoTexto::TextoNaBarra(int k) const {
  std::string t = expressao_;
  for (int c = 0; c < 7; ++c) {
    if (t.find(kNomesA[c]) == std::string::npos) continue;
    if (const auto v = TextoCampoBarra(g_, c, k)) TrocaTodos(t, kNomesA[c], *v);
  }
  for (int c = 0; c < 7; ++c) {
    if (t.find(kNomesB[c]) == std::string::npos) continue;
    if (const auto v = TextoCampoBarra(g_, c, k - 1)) TrocaTodos(t, kNomesB[c], *v);
  }
  for (int b = 0; b < 2; ++b) {
    const auto& nomes = b == 0 ? kNomesLA : kNomesLB;
    for (int l = 0; l < 4; ++l) {
      const auto& serie = g_.ValoresL[l];
      const int pos = k - b;
      if (t.find(nomes[l]) == std::string::npos || pos < 0 || pos >= static_cast<int>(serie.size()))
        continue;
      TrocaTodos(t, nomes[l], serie[pos]);
    }
  }
  for (int v = 0; v < 4; ++v)
    if (t.find(kNomesVar[v]) != std::string::npos) TrocaTodos(t, kNomesVar[v], TextoValor(g_.fVar[v]));
  if (!datas_) return t;
  if (t.find("Dt_") != std::string::npos) {
    const auto a = DataParaAMD(DataDaBarra(g_, k)), b = DataParaAMD(DataDaBarra(g_, k - 1));
    if (a) TrocaTodos(t, "Dt_A", *a);
    if (b) TrocaTodos(t, "Dt_B", *b);
  }
  if (t.find("DS_") != std::string::npos) {
    // Both weekdays or neither: an empty date has none.
    const auto a = DataParaAMD(DataDaBarra(g_, k)), b = DataParaAMD(DataDaBarra(g_, k - 1));
    const auto da = a ? DiaSemanaAMD(*a) : std::nullopt;
    const auto db = b ? DiaSemanaAMD(*b) : std::nullopt;
    if (da && db) {
      TrocaTodos(t, "DS_A", std::to_string(*da));
      TrocaTodos(t, "DS_B", std::to_string(*db));
    }
  }
  if (t.find("Hr_") != std::string::npos) {
    const std::string a = DataHoraParaAMDHM(DataDaBarra(g_, k));
    const std::string b = DataHoraParaAMDHM(DataDaBarra(g_, k - 1));
    TrocaTodos(t, "Hr_A", a.substr(a.size() - 4));
    TrocaTodos(t, "Hr_B", b.substr(b.size() - 4));
  }
  return t;
}

// A bar before the first evaluates the last text again, or an empty one if nothing was evaluated
// yet. The text is passed by reference, so after a script has run it holds that script's result
// and not the expression.
double ValorExpressaoTexto::Outro(int k) {
  if (k >= 1) {
    ultimoTexto_ = TextoNaBarra(k);
  } else if (!avaliou_) {
    ultimoTexto_.clear();
  }
  avaliou_ = true;
  return AvaliaTextoExpressao(g_, ultimoTexto_);
}

// A text that already reads as a number needs no script. Otherwise the result is turned into text
// and read back, so the returned number has exactly the precision of the text left in texto.
// Without an engine the result is 0.
double AvaliaTextoExpressao(GraficoEstudoPers& g, std::string& texto) {
  if (const auto v = LeValor(texto)) return *v;
  std::string codigo = texto;
  if (codigo.find("Func") != std::string::npos)
    codigo = "Function Func()\r\n" + codigo + "\r\nEnd Function";
  const double d = g.motor ? ExecutaFormula(*g.motor, codigo, 0) : 0;
  texto = TextoValor(d);
  return LeValor(texto).value_or(0);
}

// The largest variable, never below 0, is how many bars further back a range starts. It is dropped
// when it would reach before bar 1: with Co at 100, a variable of 99 counts but one of 100 gives
// 0.
double MaiorVariavel(const GraficoEstudoPers& g) {
  double w = 0;
  for (const double v : g.fVar)
    if (v > w) w = v;
  if (g.Co - w < 1) w = 0;
  return w;
}

// With the study starting at bar 200, a largest variable of 20 and a period of 5, the range starts
// at 175. The result may be below 1; Zero and Guarda ignore such bars.
int InicioFaixa(const GraficoEstudoPers& g, int periodo) {
  return static_cast<int>(ArredondaMeioPar(g.BarraInicialEstudo - MaiorVariavel(g) - periodo));
}

// With ultima 20 and largura 5 the last window is bars 16 to 20, so ultimo_ takes bar 16. The
// search for a script's bar goes up from 16 to 20, then down from 15 to the first bar of the first
// window. If none is found, ultimoScript_ keeps its value.
void ValorExpressao::Visitou(int primeira, int ultima, int largura) {
  if (primeira > ultima || largura < 1) return;
  avaliou_ = true;
  // The recounts visit the last window last, from its last bar back: its
  // first bar is the last value, and the earliest of its bars that a script
  // gave is the last such visit. Failing that, each earlier window adds only
  // the bar before.
  const int ultimaJanela = ultima - largura + 1;
  ultimo_ = valores_[static_cast<size_t>(ultimaJanela)];
  for (int k = ultimaJanela; k <= ultima; ++k)
    if (estado_[static_cast<size_t>(k)] == 2) {
      ultimoScript_ = k;
      return;
    }
  for (int k = ultimaJanela - 1; k >= primeira - largura + 1; --k)
    if (estado_[static_cast<size_t>(k)] == 2) {
      ultimoScript_ = k;
      return;
    }
}

namespace {

// The first bar whose window a function over `periodo` bars takes: its
// range's first bar, or the first with a whole period.
int PrimeiraJanela(const GraficoEstudoPers& g, int periodo) { return std::max(InicioFaixa(g, periodo), periodo); }

// Whether the windows of `periodo` bars from PrimeiraJanela to the last
// visible bar may slide over the evaluator's dense arrays.
bool JanelasDeslizam(const GraficoEstudoPers& g, const ValorExpressao& v, int periodo) {
  // PrimeiraJanela is never less than the period, so the first bar asked of Densa is at least 1.
  const int primeira = PrimeiraJanela(g, periodo);
  return periodo >= 2 && primeira <= g.Cf && v.Densa(primeira - periodo + 1, g.Cf);
}

// The first window's bars computed in the order its recount visits them.
void VisitaPrimeiraJanela(ValorExpressao& v, int primeira, int periodo) {
  for (int j = 0; j < periodo; ++j) v.Le(primeira - j);
}

// MMS over sliding windows: the same 6-decimal means as the recount of
// every window (CalcMMS), with a recount only on the bars where the kept
// sum leaves the mean in doubt.
void MediasDeslizantes(const GraficoEstudoPers& g, ValorExpressao& v, int periodo, SerieTextos& Dados) {
  const int fim = g.Cf;
  const int primeira = PrimeiraJanela(g, periodo);
  for (int i = InicioFaixa(g, periodo); i < primeira; ++i) Zero(Dados, i);
  VisitaPrimeiraJanela(v, primeira, periodo);
  MediaDeslizante media(periodo);
  const auto valor = [&v](int k) { return v.Le(k); };
  // Counts the infinities and NaNs inside the window. With a period of 5 and a NaN at bar 30, bars
  // 30 to 34 take the plain sum below, and bar 35 starts the kept sum afresh.
  int naoFinitos = 0;
  for (int k = primeira - periodo + 1; k <= primeira; ++k) naoFinitos += !std::isfinite(v.Le(k));
  bool recontar = true;
  for (int i = primeira; i <= fim; ++i) {
    if (i > primeira) {
      const double entra = v.Le(i), sai = v.Le(i - periodo);
      naoFinitos += !std::isfinite(entra);
      naoFinitos -= !std::isfinite(sai);
      if (!recontar && naoFinitos == 0) media.Desliza(entra, sai);
    }
    double m;
    if (naoFinitos == 0) {
      if (recontar || media.PedeRecontagem()) media.Recomeca(i, valor);
      recontar = false;
      // When the kept sum cannot settle the mean, only this bar falls through to the full count;
      // the sliding goes on at the next one.
      if (media.Media(m)) {
        Guarda(Dados, i, m);
        continue;
      }
    } else {
      recontar = true;  // the sum kept cannot take an infinity or a NaN
    }
    double soma = 0;
    for (int j = 0; j < periodo; ++j) soma += v.Le(i - j);
    Guarda(Dados, i, soma / periodo);
  }
  v.Visitou(primeira, fim, periodo);
}

}  // namespace

void CalcMMS(const GraficoEstudoPers& g, ValorExpressao& v, int periodo, SerieTextos* Dados,
             SerieTextos* DesvPad) {
  if (Dados) *Dados = SerieVazia(g);
  if (DesvPad) *DesvPad = SerieVazia(g);
  // Sliding serves only a mean asked for alone. The deviation also needs the sum of squares, so a
  // call that wants it goes through the full recount.
  if (Dados && !DesvPad && BarrasEntreRecontagens(periodo) > 0 && JanelasDeslizam(g, v, periodo)) {
    MediasDeslizantes(g, v, periodo, *Dados);
    return;
  }
  const int fim = g.Cf;
  for (int i = InicioFaixa(g, periodo); i <= fim; ++i) {
    // With a period of 5, bars 1 to 4 have no whole window and get 0.
    if (i < periodo) {
      if (Dados) Zero(*Dados, i);
      if (DesvPad) Zero(*DesvPad, i);
      continue;
    }
    double soma = 0, quadrados = 0;
    for (int j = 0; j < periodo; ++j) {
      const double x = v.Valor(i - j);
      soma += x;
      quadrados += x * x;
    }
    if (DesvPad) Guarda(*DesvPad, i, DesvioPadrao(periodo, soma, quadrados));
    // A period of 0 has no mean: the sum stays.
    if (Dados) Guarda(*Dados, i, periodo != 0 ? soma / periodo : soma);
  }
}

void CalcMME(const GraficoEstudoPers& g, ValorExpressao& v, int periodo, SerieTextos& Dados) {
  Dados = SerieVazia(g);
  const double w = MaiorVariavel(g);
  // With w at 0 and a period of 5, a is -29 and b is 1: the starting value is the sum over those
  // bars divided by 5. Results for bars below 1 are computed to carry the average forward, but
  // Guarda does not store them.
  const int a = static_cast<int>(ArredondaMeioPar(1 - w - 6.0 * periodo));
  const int b = static_cast<int>(ArredondaMeioPar(1 - w));
  double e = 0;
  for (int j = a; j <= b; ++j) e += v.Valor(j);
  if (periodo != 0) e /= periodo;
  const int fim = g.Cf;
  const double salto = 1 - w - periodo;
  for (int j = a; j <= fim; ++j) {
    // One bar, -4 in the same example, leaves the average as it is. On the others it moves by 2 /
    // (periodo + 1) of the difference, a third for a period of 5; a period of -1 is kept out
    // because it would divide by zero.
    if (static_cast<double>(j) != salto) {
      const double x = v.Valor(j);
      if (periodo != -1) e = e + (x - e) * 2 / (periodo + 1);
    }
    Guarda(Dados, j, e);
  }
}

namespace {

// The result over the study's range: 0 on the bars before the period is
// complete, what `valor` gives for the bar from there on.
template <class Valor>
void PorBarraDoPeriodo(const GraficoEstudoPers& g, int periodo, SerieTextos& Dados, Valor valor) {
  // Calls valor in rising bar order, starting at the first bar with a whole period. The sliding
  // branch of CalcMaxMin depends on that order, since it adds one bar per call.
  Dados = SerieVazia(g);
  const int fim = g.Cf;
  for (int i = InicioFaixa(g, periodo); i <= fim; ++i) {
    if (i < periodo) Zero(Dados, i);
    else Guarda(Dados, i, valor(i));
  }
}

}  // namespace

void CalcMaxMin(const GraficoEstudoPers& g, ValorExpressao& v, int periodo, bool MMax,
                SerieTextos& Dados) {
  if (JanelasDeslizam(g, v, periodo)) {
    const int primeira = PrimeiraJanela(g, periodo);
    ExtremoDeslizante extremo(periodo, MMax);
    PorBarraDoPeriodo(g, periodo, Dados, [&](int i) {
      // The first call falls exactly on PrimeiraJanela, so the whole first window enters here and
      // each later call adds only its own bar.
      if (i == primeira) {
        VisitaPrimeiraJanela(v, primeira, periodo);
        for (int k = primeira - periodo + 1; k <= primeira; ++k) extremo.Entra(v.Le(k));
      } else {
        extremo.Entra(v.Le(i));
      }
      return extremo.Extremo();
    });
    v.Visitou(primeira, g.Cf, periodo);
    return;
  }
  PorBarraDoPeriodo(g, periodo, Dados, [&](int i) {
    double extremo = 0;
    for (int j = 0; j < periodo; ++j) {
      const double x = v.Valor(i - j);
      if (j == 0 || (MMax ? x > extremo : x < extremo)) extremo = x;
    }
    return extremo;
  });
}

// Gives how many bars back the extreme lies, not its value, looking at bar i and the periodo bars
// before it. Ties keep the nearest bar: for a maximum over 10, 12, 12, read backwards from i, the
// result is 1.
void CalcMAPMIP(const GraficoEstudoPers& g, ValorExpressao& v, int periodo, bool MMax,
                SerieTextos& Dados) {
  PorBarraDoPeriodo(g, periodo, Dados, [&](int i) {
    double extremo = v.Valor(i);
    int posicao = 0;
    for (int j = 1; j <= periodo; ++j) {
      const double x = v.Valor(i - j);
      if (MMax ? x > extremo : x < extremo) {
        extremo = x;
        posicao = j;
      }
    }
    return static_cast<double>(posicao);
  });
}

void CalcPAS(const GraficoEstudoPers& g, ValorExpressao& v, int periodo, SerieTextos& Dados) {
  // With a period of 3, bar 10 gets the value of bar 7.
  PorBarraDoPeriodo(g, periodo, Dados, [&](int i) { return v.Valor(i - periodo); });
}

}  // namespace qv
