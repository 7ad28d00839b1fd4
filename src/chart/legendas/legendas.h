#pragma once
// The legend pass of the price pane (EscreveLegendas): one legend line per
// active study or state in bands under the pane's top edge, the silent alarm
// checks, and the spreadsheet feed. The bar painter calls it as its last
// step and the trend-line study calls it again at its own end.
//
// Pane coordinates are those the grid step gives P: top edge at y = 111,
// y growing upwards, left edge at x = -1. With h the height of "M" in that
// scale (negative), band k runs from y = 110 + k h (top) to 110 + (k + 1) h.
//
// Each section of the pass is one function taking the run's
// PassagemLegendas; a section draws its lines with Linha / DesenhaFaixa and
// sends its cells with EnviaLegenda. Every step runs on its own: a step that
// throws is skipped (Passo) and the next one runs; the counter was raised
// before the line was drawn, so a failed line leaves its band empty.
#include "chart/pintura/contexto_pintura.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

class LinkPlanilhas;
// Inputs and lasting values of the study legend sections, defined in their
// own header.
struct DadosLegendasEstudos;

// Box and text colours every section uses (0x00BBGGRR).
inline constexpr Cor kCorCaixaLegenda = 0xE0FFFF;  // RGB(255, 255, 224)
inline constexpr Cor kCorTextoLegenda = 0x000000;

// What of the chart window and its hidden menu container the legend pass
// reads or leaves, beyond the paint's own state (JanelaPintura). The window
// owns one beside its JanelaPintura.
struct EstadoLegendas {
  // mnuMostrarParam: show the studies' parameters inside the chart.
  bool mnuMostrarParam = false;

  // The spreadsheet link: the check mark of the File menu item that holds the
  // switch, and the sheet name (PlanilhaDDE, empty: no link). The link dialog
  // sets both; the feed clears both when the sheet's file cannot be written.
  bool linkPlanilha = false;
  std::string PlanilhaDDE;
  // ExcelPortIng: the row letter of the spreadsheet program's cell names,
  // "L" in Portuguese, "R" in English, as the link dialog chose it.
  std::string ExcelPortIng = "L";
  LinkPlanilhas* planilhas = nullptr;  // the program's link, which a pass that feeds a sheet needs

  // Custom-study menus mnuEstPers3..9 are JanelaPintura::menus.mnuEstPers.
  // The price-pane custom study's slot is read through the paint's config
  // (Quorvex\P2(3)\<n>-1). fVar1 to fVar4: the window's study variables,
  // left holding the price-pane custom study's values.
  std::array<double, 4> fVar{};

  // Left by the pass on the window's controls.
  bool lblConfigVisivel = false;  // the "CONFIG" label over P
  double lblConfigX = 0, lblConfigY = 0;  // its left and top in P's scale
  bool picReload3Visivel = false;         // reload button of the price-pane custom study

  // The study sections' own inputs (null until the window creates them).
  DadosLegendasEstudos* estudos = nullptr;
};

// One run of the pass. Nothing of it survives the run.
class PassagemLegendas {
 public:
  PassagemLegendas(ContextoPintura& c, EstadoLegendas& e);

  ContextoPintura& c;
  EstadoLegendas& e;
  Canvas& P;

  // The legend line counter (16-bit, as the lines' numbering is); the short
  // form sets it to -1000.
  int16_t linha = 0;
  // Fech of the last loaded bar n, read when the sections start.
  double ultimoPreco = 0;
  // 0 until a step of the run fails; then the failing step's code.
  int ultimoErro = 0;
  // Height of "M" in P's vertical scale (negative).
  double h = 0;

  // Raises the counter by `passos`; false, counter unchanged, when it would
  // pass 32767.
  bool Avanca(int passos = 1);
  // Top of band k: 110 + k h.
  double TopoFaixa(int k) const { return 110 + k * h; }

  // The common legend line: raises the counter, draws on the new band the box
  // as wide as the text in `caixa`, prints the text in `corTexto` and leaves
  // the print position at the start of the next band. The band's number;
  // 0 when the counter could not be raised (nothing drawn).
  int Linha(std::string_view texto, Cor caixa = kCorCaixaLegenda, Cor corTexto = kCorTextoLegenda);
  // The same on band k without raising the counter; the box spans
  // `faixasExtras` more bands under it (multi-row blocks: rows split by "\n"
  // start at the left edge of the next band, the box is as wide as the
  // widest row).
  void DesenhaFaixa(int k, std::string_view texto, Cor caixa = kCorCaixaLegenda,
                    Cor corTexto = kCorTextoLegenda, int faixasExtras = 0);
  // Box only, from the left edge to width `largura` over bands k to
  // k + faixasExtras.
  void CaixaFaixa(int k, double largura, Cor caixa, int faixasExtras = 0);
  // A coloured piece of a line: printed on band k at x = the width of
  // `antes` (the text printed before it on the band).
  void Pedaco(int k, std::string_view antes, std::string_view pedaco, Cor cor);

  // Width of a text in P's horizontal units.
  double Largura(std::string_view texto) { return P.LarguraTexto(texto); }

  // The link is on for this run: the switch ticked and a sheet named.
  bool EnviaPlanilha() const;
  // Label and value of legend line k into row k + 18, columns 2n - 1 and 2n
  // (n = the window number); nothing when the link is off.
  void EnviaLegenda(int k, std::string_view rotulo, std::string_view valor);
  // One cell of the sheet; nothing when the link is off.
  void EnviaCelula(int linhaCelula, int coluna, std::string_view texto);
  int NumJanela() const;
  LinkPlanilhas& Link() const;

  // Runs one step; a step that throws is skipped and its failure noted.
  template <typename F>
  void Passo(F&& f) {
    try {
      f();
    } catch (...) {
      ultimoErro = 1;
    }
  }
};

// The pass. Reads the paint's context and the window's legend state; draws on
// c.P; records the spreadsheet cells (written to the file by the flush timer,
// LinkPlanilhas::Descarrega).
void EscreveLegendas(ContextoPintura& c, EstadoLegendas& e);

// Numbers in the legends and the sheet: TextoNumero (default conversion,
// "12,5") and FormataNumero (fixed decimals, "-1.234,50") of
// platform/numeros.h, Brazilian forms on every machine.

// ---------------------------------------------------------------------------
// Sections of the pass, in the order the full form runs them. The study
// legend sections live in their own files.

// Short form only: the alarm checks of the ticked averages, the volume
// average and the symbol's price alarm, with nothing drawn.
void AlarmesSilenciosos(PassagemLegendas& p);
// Full form, in order:
void LegendaDolarAlarme(PassagemLegendas& p);        // dollar-chart check, price-alarm line
void LegendaAnaliseAutomatica(PassagemLegendas& p);  // automatic analysis with the CONFIG label
void LegendaEstrategia(PassagemLegendas& p);         // strategy status, position, daily limit
void LegendaPreEnvio(PassagemLegendas& p);           // pre-sent exit order
void LegendasDirezResumo(PassagemLegendas& p);       // Direz Avara, last candle, evolution summary
void LegendasCanalSarHiLo(PassagemLegendas& p);      // comparison, channels, SAR, HiLo
void LegendaPivot(PassagemLegendas& p);              // pivot points
void LegendasBollingerDidi(PassagemLegendas& p);     // Bollinger bands, Didi Index
void LegendasMedias(PassagemLegendas& p);            // averages, envelopes, volume average
void LegendasGapTendenciaTopos(PassagemLegendas& p); // gaps, trend lines, tops and bottoms
// Both forms: the price-pane custom study's line, then the end of the pass
// (bold off, ink colour back, the reload button shown when a line was due).
void LegendaEstudoPersonalizado(PassagemLegendas& p);

// The spreadsheet feed step: header, the window's column, clearing of its
// study cells, then the failure check (switches the link off when the sheet's
// file could not be written).
void AlimentaPlanilha(PassagemLegendas& p);

}  // namespace qv
