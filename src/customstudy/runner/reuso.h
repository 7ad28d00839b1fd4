#pragma once
// Reuse of a custom study's results between runs of the runner.
//
// A chart window repaints far more often than a study's inputs change, and
// evaluating a study through the formula engine is slow. So every window
// keeps the results of its recent evaluations in memory, each under a 64-bit
// digest of everything that decides them: the study name, its four line
// definitions and zero line as stored for the pane, the variables Var1 to
// Var4, the warm-up the engine takes from them, the symbol and period of the
// chart (the header up to its first ")") and every loaded bar 1 to n, the
// live bar included. A run then:
//   - restores: an entry with the same digest, evaluated up to the last
//     visible bar or beyond, is copied back (bars after the last visible one
//     empty, as an evaluation up to it leaves them); nothing is evaluated;
//   - continues: an entry with the same study and variables over the same
//     bars except the newest ones (at most 19 bars changed or added), or the
//     same digest evaluated only up to an older last visible bar, is copied
//     back and the engine evaluates again from the first bar that changed
//     (it goes back by the warm-up itself); the per-bar script values
//     (GLOB1..6) come back too, so the result equals a full evaluation. A
//     study whose line reads what a later line writes (that line, or a
//     script value or the arrow both use) sees other values in a
//     continuation than in a full evaluation, so it is never continued;
//   - evaluates in full otherwise, or when the pane asks for it ("RELOAD" of
//     the reload button, or the one recompute of a study that shows zeros).
// Entries are keyed by digest, not by pane: moving a pane or loading another
// symbol into the window can never serve another study's values.
//
// Beside the memory the pane's run state stays in the settings store, in the
// sections the rest of the program already cleans up (program start, symbol
// load, after-market switch, pane close): the run stamp and the study-result
// cache file at a full evaluation, the run-parameter text and the results
// text only when their text changed, so a repaint writes nothing. This is
// the one place a run's results text is written.
//
// How the runner uses it, one run of study `Estudo` in pane `Index` of window
// `NumJanela`, the engine's window values bound in `g` (serie, Co, Cf, fVar,
// iSVC, the line definitions through g.LeConfig):
//
//   RodadaEstudo r{NumJanela, Index, Estudo, GraficoDoCabecalho(txtDados)};
//   r.LeConfig / r.GravaConfig = the window's settings (default: the store);
//   const ResultadoReuso res = cache.Obtem(g, r, [&](GraficoEstudoPers& g, int inicio) {
//     CompilaFormula(g, Estudo, inicio);
//   });
//   // g.ValoresL, g.ValoresFlecha and g.ValoresGLOB now hold the study.
//   // When the visible lines of an auxiliary pane are all zero:
//   switch (cache.ResultadosZerados(res.digest)) {
//     case RespostaZeros::Recalcula: r.completo = true; cache.Obtem(g, r, avalia); ...
//     case RespostaZeros::MostraEMarca:   progress display, reload mark set
//     case RespostaZeros::MostraSemMarca: progress display, no reload mark
//   }
#include "chart/pintura/contexto_pintura.h"
#include "customstudy/grafico_estudo_pers.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace qv {

// Settings sections of a pane's run state (application "Quorvex"), one key
// per pane: ChavePainel.
inline constexpr std::string_view kSecaoCarimboEstPers = "execEstPers";            // "<date>|<Co>-<Cf>"
inline constexpr std::string_view kSecaoParamEstPers = "execEstPers-Param";        // TextoParametros
inline constexpr std::string_view kSecaoResultadosEstPers = "execEstPers-Results";  // TextoResultados
inline constexpr std::string_view kSecaoGlobEstPers = "execEstPers-ResultsGLOB";   // only deleted and moved
inline constexpr std::string_view kSecaoProgressoEstPers = "execEstPers-Results-Logs";  // "<done>_<total>"
// Run-parameter text the reload button leaves: the next run evaluates in full.
inline constexpr std::string_view kParamRecarregar = "RELOAD";
// Study name with which the housekeeping timer asks for a pane's last study.
inline constexpr std::string_view kMarcaCargaEstPers = ":#@#Load@#@:";

// "<window>-1_<pane>": window 1, pane 0 gives "1-1_0".
std::string ChavePainel(int janela, int painel);

// The chart part of a run's identity: the header text up to and including its
// first ")" (symbol and period), "" when it has none.
std::string GraficoDoCabecalho(std::string_view txtDados);

// Run-parameter text "<fVar1>@<fVar2>@<fVar3>@<fVar4>#<study>£<chart>", the
// variables in the regional form ("2,5").
std::string TextoParametros(const std::array<double, 4>& fVar, std::string_view estudo,
                            std::string_view grafico);

// A stored run-parameter text taken apart: the four variables (no value where
// the text does not read as a number) and the study name (the text after the
// first "#" that follows the third "@", up to the first "£").
struct ParametrosGuardados {
  std::array<std::optional<double>, 4> fVar;
  std::string estudo;
};
ParametrosGuardados LeTextoParametros(std::string_view texto);

// Results text "0_0_<L1>_<L2>_<L3>_<L4>_<arrow>", each series its elements
// joined by single blanks, an empty element as an empty text; "0_0_ 1,5 2____"
// for L1 = (empty, 1.5, 2) and the rest empty, one element each. A line's
// text element is written as it stands, with "?" for a "_" or a blank in it.
std::string TextoResultados(const GraficoEstudoPers& g);
// Reads it back into g's lines and arrow series (10001 positions; elements
// the text does not hold are empty, an arrow element that is no number is
// empty). False, with the series emptied, for a text with fewer than seven
// items.
bool LeTextoResultados(std::string_view texto, GraficoEstudoPers& g);

// The digest of every input of a run of `estudo` over g (see the top), with
// `grafico` the chart part of the header. Two runs with the same digest give
// the same values on every bar up to their last visible bar.
uint64_t DigestEntradas(const GraficoEstudoPers& g, std::string_view estudo,
                        std::string_view grafico);

// One run as the reuse sees it.
struct RodadaEstudo {
  int janela = 1;           // NumJanela
  int painel = 0;           // Index: 0..2 auxiliary panes, 3 the price pane
  std::string estudo;       // the study name
  std::string grafico;      // GraficoDoCabecalho(txtDados)
  // Evaluate in full whatever is kept; so does a pane whose run-parameter
  // text is "RELOAD" (its reload button).
  bool completo = false;
  // Where the pane's run state goes: the process's settings store unless
  // the caller hands the window's own (the paint context's, a strategy
  // run's or a test's).
  ConfigPintura config;
};

enum class ModoReuso { Restaurado, Continuado, Completo };

struct ResultadoReuso {
  ModoReuso modo = ModoReuso::Completo;
  int inicio = 1;           // start handed to the engine (none when restored)
  uint64_t digest = 0;
  // The evaluation ran out of the time the runner gave it (in this run, or
  // in an earlier one over the same inputs): the lines are empty and the
  // pane waits. The same inputs are evaluated again only in full (the
  // reload button, or a run asked as complete).
  bool interrompido = false;
};

// What a pane whose visible lines are all zero does: one full recompute per
// digest, then the waiting display once with the reload mark (one poll of the
// housekeeping timer), then without it, so the pane never reloads forever.
enum class RespostaZeros { Recalcula, MostraEMarca, MostraSemMarca };

class CacheResultadosEstudo {
 public:
  // The engine call: CompilaFormula(g, estudo, inicio) for the run's study.
  using Avaliador = std::function<void(GraficoEstudoPers& g, int inicio)>;

  // At most `maximoEntradas` evaluations are kept (the least recently used
  // goes first); each holds about 2 MB for 10,000 bars.
  explicit CacheResultadosEstudo(size_t maximoEntradas = 8);

  // Puts the run's lines, arrow values and script values into g: restored,
  // continued or evaluated in full (see the top), and keeps them. Writes the
  // pane's run state: at a full evaluation the run stamp and the
  // study-result cache file; the run-parameter text and the results text
  // whenever they differ from what the pane holds.
  ResultadoReuso Obtem(GraficoEstudoPers& g, const RodadaEstudo& rodada, const Avaliador& avalia);

  RespostaZeros ResultadosZerados(uint64_t digest);

  // Forgets every evaluation (nothing on disk is touched).
  void Limpa();
  // Forgets what was written for the pane, whose run state was deleted:
  // its next run writes its texts again.
  void EsquecePainel(int janela, int painel);
  size_t Entradas() const { return entradas_.size(); }

 private:
  struct Entrada {
    uint64_t parametros = 0;            // digest of everything but the bars
    std::vector<uint64_t> barras;       // digest of each bar, index 0 unused
    int ultimaBarra = 0;                // Cf of the evaluation
    std::array<std::vector<std::string>, 4> L;
    std::vector<std::optional<double>> flecha;
    std::array<std::vector<double>, 6> glob;
    int zeros = 0;                      // answers of ResultadosZerados
    uint64_t uso = 0;
  };

  void Restaura(const Entrada& e, GraficoEstudoPers& g) const;
  // The entry's values into g without a copy, before an evaluation that
  // Guarda then keeps (the entry holds g's old values meanwhile).
  static void Troca(Entrada& e, GraficoEstudoPers& g);
  void Guarda(Entrada& e, const GraficoEstudoPers& g) const;
  Entrada& Nova(uint64_t digest);
  // `guardado`: the pane's run-parameter text as the run found it.
  void GravaEstado(const GraficoEstudoPers& g, const RodadaEstudo& r, uint64_t digest, ModoReuso modo,
                   const std::string& guardado);

  size_t maximo_;
  uint64_t relogio_ = 0;
  std::unordered_map<uint64_t, Entrada> entradas_;
  std::unordered_map<std::string, uint64_t> resultadosGravados_;  // pane key -> digest written
  std::unordered_set<uint64_t> interrompidos_;  // digests whose evaluation ran out of time
  std::vector<uint64_t> barras_;  // the current bars' digests, kept to spare memory
};

// The pane's stored run state, for the runner's other ways out:
// the study name of the stored run-parameter text ("" when none is stored);
std::string EstudoGuardado(int janela, int painel);
// deletes the pane's keys of the run stamp, parameters, results and GLOB
// sections (the restart after the waiting display);
void ApagaEstadoPainel(int janela, int painel);
// the same and the pane's study-result cache file (the strategy clean-up).
void ApagaEstadoEArquivoPainel(int janela, int painel);

}  // namespace qv
