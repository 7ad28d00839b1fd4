#pragma once
// What the custom-study formula engine reads and writes of one chart window.
// The window (through the custom-study runner) owns one of these, fills the
// inputs before a run and reads the results after it; the engine keeps
// nothing between runs but what is written here.
//
// Per-bar series have positions 0 to 10000 (bar i is position i); a series
// that holds no positions (never created, or cleared by the bar painter)
// cannot be read or written, and the engine then skips what needed it.
#include "chart/legendas/executa_formula.h"
#include "chart/pintura/medias_guardadas.h"
#include "chart/pintura/pivos.h"
#include "chart/carga/serie_barras.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Positions of every per-bar series of a custom study: bars 0 to 10000.
inline constexpr int kPosicoesEstudo = 10001;

// Working arrays of the engine, kept from one run to the next so that a
// study evaluated at every paint does not ask the system for fresh memory
// each time. They carry no values between runs.
struct MemoriaEstudoPers;

struct GraficoEstudoPers {
  // ---- read ----
  const SerieBarras* serie = nullptr;  // bars 1 to n
  // Day aggregates of the window (DiaDaBarra, AbDia...), rebuilt through
  // CarregaPivot when a line names a daily series; ultDataPivot is the
  // window's marker of the last full rebuild.
  AgregadosDia* dias = nullptr;
  std::string* ultDataPivot = nullptr;
  int Co = 0, Cf = 0;                   // first and last visible bar
  std::array<double, 4> fVar{};         // study variables Var1 to Var4
  std::string iSVC = "0";               // pane: "0".."2" auxiliary, "3" price pane
  std::string simbolo;                  // txtTicker.Tag
  std::string titulo;                   // lblTit caption (carries "(BMF)" for futures)
  std::string periodo;                  // cboPeriodo text ("Intraday" on intraday charts)
  std::string intervalo;                // cboIntra text (minutes)
  std::string pastaIntegra;             // <program folder>/Integra
  MotorFormulas* motor = nullptr;       // the window's script module
  // Settings of application "Quorvex" (section, key); the line definitions.
  // The process's settings store and add-on from the start, so a study never
  // reads silently empty definitions; tests put their own.
  std::function<std::string(std::string_view secao, std::string_view chave)> LeConfig =
      [](std::string_view secao, std::string_view chave) { return ::qv::LeConfig(kAplicacao, secao, chave, ""); };
  // The add-on look-up (interval, selector, yyyymmddhhmm): the runner's
  // gives the add-on data of chart window 1 (data/busca_solvane.h); a study
  // run without one reads "" for it.
  std::function<std::string(int16_t, std::string_view, std::string_view)> BuscaSolvane;
  // The caller reads the lines' values, not their texts (a strategy run):
  // where a bar's value is a number known without its text and no formula
  // of the study reads a line, the number goes to NumerosL and the text is
  // not written.
  bool soNumeros = false;
  // Where the caller runs the study many times over the same bars (an
  // optimisation's sets): the means of the closes kept between runs, each
  // taken again only for the very closes, period and range it was made for.
  MediasGuardadas* medias = nullptr;
  // The caller vouches that every text of ValoresL is empty (it emptied
  // those the last run wrote): a run from the first bar need not empty
  // them. Every run sets it back to false.
  bool textosVazios = false;
  // The same for the script values: every ValoresGLOB series holds all its
  // positions, each 0. Every run sets it back to false.
  bool globZerados = false;
  // The same for the arrow values: ValoresFlecha holds all its positions,
  // each empty. Every run sets it back to false.
  bool flechasVazias = false;

  // ---- written ----
  std::array<std::vector<std::string>, 4> ValoresL;  // line values as text, "" = empty
  std::array<std::vector<double>, 6> ValoresGLOB;
  // With soNumeros: per line, what the bar's text reads as where the text
  // was not written (NaN: the text holds the value).
  std::array<std::vector<double>, 4> NumerosL;
  std::vector<std::optional<double>> ValoresFlecha;  // nullopt = empty element
  int BarraInicialEstudo = 0;
  std::array<double, 3> MaximoPainel{}, MinimoPainel{};
  // The run ended before its last bar because the deadline the runner set on
  // the window's script module passed: the values are not the study's.
  bool avaliacaoInterrompida = false;

  std::shared_ptr<MemoriaEstudoPers> memoria;  // made by the first run
};

}  // namespace qv
