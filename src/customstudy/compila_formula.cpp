#include "customstudy/compila_formula.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "customstudy/copia_numeros.h"
#include "customstudy/funcoes_serie.h"
#include "customstudy/modelo_formula.h"
#include "customstudy/nomes_formula.h"
#include "customstudy/substitui_series.h"
#include "customstudy/tabela_chamadas.h"
#include "customstudy/textos_formula.h"
#include "platform/script/contexto_script.h"
#include "customstudy/verifica_formula.h"
#include "platform/textos.h"

namespace qv {
namespace {


std::string PrefixoLinha(int linha) { return "L" + std::to_string(linha + 1) + "_"; }

// The check of a formula's code, which compiles it: its answer depends on
// the text alone, and a study evaluated over and over (every paint, every
// set of an optimisation) hands the same few texts each time, so a thread
// keeps the last answers instead of compiling them again.
std::optional<ErroFormula> VerificaGuardada(const std::string& formula) {
  struct Verificada {
    std::string formula;
    std::optional<ErroFormula> erro;
  };
  constexpr size_t kVerificadas = 16;
  thread_local std::vector<Verificada> guardadas;
  thread_local size_t proxima = 0;
  for (const Verificada& v : guardadas)
    if (v.formula == formula) return v.erro;
  Verificada nova{formula, VerificaFormula(formula)};
  if (guardadas.size() < kVerificadas) {
    guardadas.push_back(std::move(nova));
    return guardadas.back().erro;
  }
  Verificada& troca = guardadas[proxima];
  proxima = (proxima + 1) % kVerificadas;
  troca = std::move(nova);
  return troca.erro;
}

// What any name of a line's values starts with.
constexpr std::string_view kNomesLinha[] = {"L1_", "L2_", "L3_", "L4_"};

class Execucao {
 public:
  Execucao(GraficoEstudoPers& g, CaminhoAvaliacao caminho, RelatorioCompila& rel)
      : g_(g), compilado_(caminho == CaminhoAvaliacao::Compilado), rel_(rel),
        modelos_(g, rel) {}
  ~Execucao() {
    for (auto& s : t_.ValoresFuncao)
      if (s && g_.memoria) g_.memoria->Devolve(s->numero);
    // A line the run never reached (it ended before, or failed) has no
    // number at any bar.
    for (int n = 0; n < 4; ++n)
      if (numerosPorEscrever_[n]) std::fill(g_.NumerosL[n].begin(), g_.NumerosL[n].end(), kSemNumero);
  }

  void Roda(std::string_view estudo, int barraInicio);

 private:
  void Falha(int linha, const std::string& motivo) {
    if (rel_.falha.empty()) rel_.falha = "Linha " + std::to_string(linha + 1) + ": " + motivo;
  }
  bool RegraDasLinhas();
  void EstagioChamadas(int linha);
  void AvaliaLinha(int linha);
  void Preparacao(int linha, const std::string& expressao);
  // The value text of line `linha` at bar b, into `valor`.
  void ValorNaBarra(int linha, const std::string& formula, const ModeloLinha* modelo, int b, bool globais,
                    std::string& valor);
  std::string TextoNaBarra(int linha, const std::string& formula, int b) const;
  std::unique_ptr<ValorExpressao> Avaliador(const std::string& expressao, bool datas);
  void Calcula(int slot, const std::function<void()>& antes = {});
  // The window's deadline for this run passed: the bars left are not
  // evaluated (each call would end at once anyway).
  bool Esgotado() const { return g_.motor && g_.motor->Contexto().PrazoEsgotado(); }
  int Primeira() const {
    return static_cast<int>(ArredondaMeioPar(g_.BarraInicialEstudo - MaiorVariavel(g_)));
  }

  GraficoEstudoPers& g_;
  bool compilado_;
  RelatorioCompila& rel_;
  ModelosExecucao modelos_;
  std::array<std::string, 4> F_;
  TabelaChamadas t_;
  int painel_ = -1;  // auxiliary pane 0..2 whose extremes this run keeps
  double numero_ = 0;  // what the last value text of ValorNaBarra reads as (NaN: unknown)
  // The last ValorNaBarra took a value evaluated ahead: no script ran, so
  // the deadline cannot have passed since it was last looked at (only a
  // script's run reads the clock).
  bool semScript_ = false;
  // The caller takes numbers without texts and no formula reads a line's
  // text: a value known as a number is not written as text.
  bool semTextos_ = false;
  // NumerosL of the line holds its room but not yet its NaNs: the line's
  // evaluation writes every position once, NaN where it keeps no number,
  // instead of the run filling them all first.
  std::array<bool, 4> numerosPorEscrever_{};
  static constexpr double kSemNumero = std::numeric_limits<double>::quiet_NaN();
};

void Execucao::Roda(std::string_view estudo, int barraInicio) {
  // The pane's scale extremes start at 0.
  painel_ = -1;
  if (const auto p = LeValor(g_.iSVC); p && *p < 3) {
    if (*p == 0 || *p == 1 || *p == 2) painel_ = static_cast<int>(*p);
    if (painel_ >= 0) g_.MaximoPainel[painel_] = g_.MinimoPainel[painel_] = 0;
  }
  // The four formulas.
  for (int n = 0; n < 4; ++n) {
    const std::string secao = ":" + std::string(estudo) + ":Linha" + std::to_string(n + 1);
    const std::string def = g_.LeConfig ? g_.LeConfig(secao, g_.iSVC) : std::string();
    F_[n] = def.empty() ? std::string() : LeDefLinha(def, 3);
    // Code the host cannot compile answers 0 at every bar; the chart says
    // why instead of leaving the user with a flat line.
    if (!F_[n].empty())
      if (const auto e = VerificaGuardada(F_[n])) Falha(n, TextoErroFormula(*e));
  }
  // The built-in calls, in order of first appearance.
  for (const std::string& f : F_)
    if (!f.empty()) BuscaFuncoes(f, t_.ListaFuncoes);
  // Start bar and resets.
  const bool textosVazios = g_.textosVazios, globZerados = g_.globZerados, flechasVazias = g_.flechasVazias;
  g_.textosVazios = g_.globZerados = g_.flechasVazias = false;  // this run may write them
  if (barraInicio <= 1) {
    g_.BarraInicialEstudo = barraInicio <= 0 ? g_.Co : 1;
    // Emptied in place when they have their size: a run per parameter set
    // does not make ten thousand strings anew per line.
    for (auto& s : g_.ValoresL) {
      if (s.size() == static_cast<size_t>(kPosicoesEstudo)) {
        if (!textosVazios)
          for (std::string& t : s) {
            if (!t.empty()) t.clear();  // read, not written, where already empty
          }
      } else
        s.assign(kPosicoesEstudo, std::string());
    }
    if (!flechasVazias || g_.ValoresFlecha.size() != static_cast<size_t>(kPosicoesEstudo))
      g_.ValoresFlecha.assign(kPosicoesEstudo, std::nullopt);
    for (auto& s : g_.ValoresGLOB)
      if (!globZerados || s.size() != static_cast<size_t>(kPosicoesEstudo)) s.assign(kPosicoesEstudo, 0.0);
    semTextos_ = g_.soNumeros;
    for (const std::string& f : F_)
      for (std::string_view linha : kNomesLinha) semTextos_ = semTextos_ && !Contem(f, linha);
    for (int n = 0; n < 4; ++n) {
      if (semTextos_ && !F_[n].empty()) {
        g_.NumerosL[n].resize(kPosicoesEstudo);
        numerosPorEscrever_[n] = true;
      } else {
        g_.NumerosL[n].clear();
      }
    }
  } else {
    g_.BarraInicialEstudo = barraInicio;
  }
  if (compilado_) modelos_.Prepara(F_, t_);
  // The calls over no line now; a call over a line in that line or an
  // earlier one ends the run.
  if (!RegraDasLinhas()) return;
  // The function frame the script host adds itself.
  for (std::string& f : F_) {
    f = Substitui(f, "Function Func()\r\n", "");
    f = Substitui(f, "\r\nEnd Function", "");
  }
  // The day tables, when a line names a daily series.
  bool diarios = false;
  for (const std::string& f : F_) diarios = diarios || Contem(f, "_D");
  if (diarios && g_.dias && g_.serie && g_.ultDataPivot) g_.dias->Carrega(*g_.serie, *g_.ultDataPivot);
  // Line 1, then for each later line its calls and the line itself.
  AvaliaLinha(0);
  for (int linha = 1; linha < 4; ++linha) {
    EstagioChamadas(linha);
    AvaliaLinha(linha);
  }
  modelos_.Conclui();
}

bool Execucao::RegraDasLinhas() {
  auto ocorre = [&](const std::string& chamada, int ate) {
    for (int j = 0; j <= ate; ++j)
      if (Contem(F_[j], chamada)) return true;
    return false;
  };
  for (int i = 0; i < kMaxChamadas; ++i) {
    const std::string& chamada = t_.ListaFuncoes[i];
    std::string e, periodo;
    if (chamada.empty() || !CortaChamada(chamada, e, periodo)) continue;
    if (Contem(e, "L4_")) return false;
    if (Contem(e, "L3_")) {
      if (ocorre(chamada, 2)) return false;
      continue;
    }
    if (Contem(e, "L2_")) {
      if (ocorre(chamada, 1)) return false;
      continue;
    }
    if (Contem(e, "L1_")) {
      if (ocorre(chamada, 0)) return false;
      continue;
    }
    Calcula(i);
  }
  return true;
}

void Execucao::Calcula(int slot, const std::function<void()>& antes) {
  modelos_.AntesDoTexto();  // the period may run the script
  CalculaChamada(g_, t_, slot,
                 [&](const std::string& e, bool datas) {
                   if (antes) antes();
                   return Avaliador(e, datas);
                 });
}

std::unique_ptr<ValorExpressao> Execucao::Avaliador(const std::string& expressao, bool datas) {
  if (compilado_) {
    if (auto v = modelos_.AvaliadorCompilado(expressao, datas)) return v;
  }
  modelos_.AntesDoTexto();
  return std::make_unique<ValorExpressaoTexto>(g_, expressao, datas);
}

void Execucao::EstagioChamadas(int linha) {
  const std::string anterior = PrefixoLinha(linha - 1);
  for (int i = 0; i < kMaxChamadas; ++i) {
    std::string e, periodo;
    if (t_.ListaFuncoes[i].empty() || !CortaChamada(t_.ListaFuncoes[i], e, periodo)) continue;
    if (!Contem(e, anterior)) continue;
    bool posterior = false;
    for (int j = linha; j < 4; ++j) posterior = posterior || Contem(e, PrefixoLinha(j));
    if (posterior) continue;
    const bool direta = e == anterior + "A" || e == anterior + "B";
    if (direta) {
      Calcula(i);
    } else {
      // The preparation pass runs once the period is known, just before the
      // function: it leaves the expression's values in this line's series.
      Calcula(i, [&, e] { Preparacao(linha, e); });
    }
  }
}

std::string Execucao::TextoNaBarra(int linha, const std::string& formula, int b) const {
  std::string s = SubstituiChamadas(t_, formula, b);
  s = SubstituiSeries(g_, std::move(s), b);
  // The current values: earlier lines' texts, this line and later ones 0.
  // One operation, skipped whole when an earlier line's element cannot be
  // read (line 1 reads none).
  bool legivel = true;
  for (int j = 0; j < linha; ++j)
    legivel = legivel && b >= 0 && b < static_cast<int>(g_.ValoresL[j].size());
  if (!legivel) return s;
  for (int j = 0; j < 4; ++j) {
    if (s.find(kNomesLA[j]) == std::string::npos) continue;
    s = Substitui(s, kNomesLA[j], j < linha ? std::string_view(g_.ValoresL[j][b]) : "0");
  }
  return s;
}

void Execucao::ValorNaBarra(int linha, const std::string& formula, const ModeloLinha* modelo, int b,
                            bool globais, std::string& valor) {
  numero_ = std::numeric_limits<double>::quiet_NaN();
  semScript_ = false;
  if (modelo && modelos_.ValorDaChamada(*modelo, b, numero_)) {
    // The text way's text would be the call's number text, as it is.
    if (semTextos_ && b >= 0 && b < static_cast<int>(g_.NumerosL[linha].size()))
      g_.NumerosL[linha][b] = numero_;
    else
      valor = TextoValor(numero_);
    return;
  }
  if (modelo && modelos_.Avalia(*modelo, linha, b, globais, numero_, valor, semScript_)) return;
  // The substitution itself may run the script (an add-on interval; never
  // for a formula with a template).
  modelos_.AntesDoTexto(modelo != nullptr);
  std::string s = TextoNaBarra(linha, formula, b);
  if (LeValor(s)) {
    valor = std::move(s);
    return;
  }
  if (globais) AvaliaGlobais(g_, s, b);
  ++rel_.avaliacoesTexto;
  const double d = g_.motor ? ExecutaFormula(*g_.motor, s, 0) : 0;
  valor = TextoValor(d, numero_);
}

void Execucao::Preparacao(int linha, const std::string& expressao) {
  const int fim = g_.Cf;
  const ModeloLinha* modelo = compilado_ ? modelos_.Modelo(expressao) : nullptr;
  auto& serie = g_.ValoresL[linha];
  std::string fora;  // the value of a bar the series has no place for
  for (int b = Primeira(); b <= fim && !Esgotado(); ++b) {
    const bool dentro = b >= 0 && b < static_cast<int>(serie.size());
    // Written straight into its place: no copy of the text per bar.
    ValorNaBarra(linha, expressao, modelo, b, false, dentro ? serie[b] : fora);
    if (dentro && compilado_) modelos_.Gravou(linha, b, numero_);
  }
}

void Execucao::AvaliaLinha(int linha) {
  const std::string& f = F_[linha];
  if (f.empty()) return;
  const int fim = g_.Cf;
  const int s = g_.BarraInicialEstudo;
  const ModeloLinha* modelo = compilado_ ? modelos_.Modelo(f) : nullptr;
  ++rel_.linhasAvaliadas;
  if (g_.motor) g_.motor->Falha.clear();
  auto& serie = g_.ValoresL[linha];
  // A line that is one call, whose numbers the caller takes without texts:
  // at a bar where the call has a number, that number is the bar's, no
  // script runs and no text is written (the run emptied them, and with no
  // formula reading a line no preparation wrote one), so the deadline and
  // the script's failure cannot change there; bars 1..ateNumeros.
  const std::vector<double>* chamada = semTextos_ && modelo ? modelos_.NumerosDaChamada(*modelo) : nullptr;
  std::vector<double>& numeros = g_.NumerosL[linha];
  // Positions 0..escrito - 1 of `numeros` are written; the rest are NaN
  // however the loop ends.
  struct SemNumeroAoFim {
    std::vector<double>* numeros = nullptr;
    size_t escrito = 0;
    ~SemNumeroAoFim() {
      if (numeros && escrito < numeros->size()) std::fill(numeros->begin() + static_cast<long>(escrito), numeros->end(), kSemNumero);
    }
  } fim_;
  if (numerosPorEscrever_[linha]) {
    numerosPorEscrever_[linha] = false;
    fim_.numeros = &numeros;
    fim_.escrito = static_cast<size_t>(std::clamp(Primeira(), 0, static_cast<int>(numeros.size())));
    std::fill(numeros.begin(), numeros.begin() + static_cast<long>(fim_.escrito), kSemNumero);
  }
  int ateNumeros = 0;
  if (chamada)
    ateNumeros = static_cast<int>(
        std::min({chamada->size(), numeros.size(), serie.size(), static_cast<size_t>(kPosicoesEstudo)})) - 1;
  // The pane's extremes are followed in locals, not through the window's
  // fields that every bar's store might be, and put back however the loop
  // ends.
  struct Extremos {
    double* maximo = nullptr;
    double* minimo = nullptr;
    double max = 0, min = 0;
    ~Extremos() {
      if (maximo) *maximo = max, *minimo = min;
    }
  } ext;
  if (painel_ >= 0) {
    ext.maximo = &g_.MaximoPainel[painel_];
    ext.minimo = &g_.MinimoPainel[painel_];
    ext.max = *ext.maximo;
    ext.min = *ext.minimo;
  }
  const bool segue = ext.maximo != nullptr;
  const auto extremos = [&](int b, double v) {
    if (!segue || b < s) return;
    if (linha == 0 && b == s) ext.max = ext.min = v;
    if (v > ext.max) ext.max = v;
    if (v < ext.min) ext.min = v;
  };
  if (modelo && !Esgotado()) modelos_.AvaliaAdiante(*modelo, linha, Primeira(), fim);
  std::string fora;     // the value of a bar the series has no place for
  std::string anterior;  // what the bar held, kept back should the formula fail there
  bool conferePrazo = true;  // the bar before ran what may end the deadline
  for (int b = Primeira(); b <= fim; ++b) {
    if (conferePrazo && Esgotado()) break;
    if (b >= 1 && b <= ateNumeros && !std::isnan((*chamada)[static_cast<size_t>(b)])) {
      // The run of such bars from here, in one loop. No formula reads a
      // line: no template keeps this one's numbers.
      b = CopiaNumeros(chamada->data(), numeros.data(), b, std::min(fim, ateNumeros), segue ? s : kPosicoesEstudo,
                       linha == 0, ext.max, ext.min) - 1;
      if (fim_.numeros) fim_.escrito = static_cast<size_t>(b) + 1;
      conferePrazo = false;
      continue;
    }
    conferePrazo = true;
    if (fim_.numeros && b >= 0 && static_cast<size_t>(b) < numeros.size()) {
      numeros[static_cast<size_t>(b)] = kSemNumero;  // unless the bar's number goes there
      fim_.escrito = static_cast<size_t>(b) + 1;
    }
    const bool dentro = b >= 0 && b < static_cast<int>(serie.size());
    // Written straight into its place: no copy of the text per bar.
    std::string& valor = dentro ? serie[b] : fora;
    const bool guardou = !valor.empty();
    if (guardou) anterior.swap(valor);
    ValorNaBarra(linha, f, modelo, b, true, valor);
    // A formula that ran out of its step budget would do so at every bar.
    if (g_.motor && !g_.motor->Falha.empty()) {
      // The bar it failed at keeps what it held.
      if (guardou) valor.swap(anterior);
      else valor.clear();
      Falha(linha, g_.motor->Falha);
      ++rel_.linhasEsgotadas;
      break;
    }
    conferePrazo = !semScript_;
    if (segue) extremos(b, std::isnan(numero_) ? LeValor(valor).value_or(0) : numero_);
    if (dentro && compilado_) modelos_.Gravou(linha, b, numero_);
  }
}

}  // namespace

void CompilaFormula(GraficoEstudoPers& g, std::string_view Estudo, int BarraInicio,
                    CaminhoAvaliacao caminho, RelatorioCompila* relatorio) {
  RelatorioCompila local;
  RelatorioCompila& rel = relatorio ? *relatorio : local;
  g.avaliacaoInterrompida = false;
  try {
    if (!g.memoria) g.memoria = std::make_shared<MemoriaEstudoPers>();
    Execucao(g, caminho, rel).Roda(Estudo, BarraInicio);
  } catch (...) {
    // Failures stay inside the run: what was computed stays, nothing is
    // reported.
  }
  const bool nadaAMostrar = rel.linhasAvaliadas > 0 && rel.linhasEsgotadas == rel.linhasAvaliadas;
  g.avaliacaoInterrompida = nadaAMostrar || (g.motor && g.motor->Contexto().PrazoEsgotado());
}

}  // namespace qv
