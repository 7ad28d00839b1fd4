#pragma once
// The recent-symbols record: every load ends by counting what the window now
// shows in tblSugest of the support database (symbol, description, period
// code, window number, accesses, last day), which the suggestion lists read.
// A lookup in the table that takes two clock seconds or more empties it, so
// the table never grows until loads become slow.
#include "chart/carga/estado_grafico.h"

#include <optional>
#include <string>
#include <string_view>

namespace qv {

class ProgramaDoBanco;

// The description between the first "-" of the title and the first "(" from
// its 15th character on, trimmed; no value when there is no such "(" or it
// comes before the "-". "PETR4 (D) - PETROBRAS PN (¢) - ..." gives
// "PETROBRAS PN".
std::optional<std::string> DescricaoSugestao(std::string_view titulo);

// What one load counts, taken when the load ends: the window may write it a
// little later (after its first frame) and it still counts that load's day.
struct RegistroSugestao {
  std::string papel;
  std::optional<std::string> descricao;  // none: the lookup runs, nothing is added
  std::string tempo;                     // the period code
  int janela = 0;
  std::string data;  // yyyymmdd
};

// The load's record; none when the ticker's tag is empty or the title does
// not show it.
std::optional<RegistroSugestao> SugestaoDaCarga(ProgramaDoBanco& programa, const EstadoJanelaGrafico& estado);

void GravaSugestao(ProgramaDoBanco& programa, const RegistroSugestao& registro);

// Records the load of the window at once (SugestaoDaCarga, then its write).
void GravaSugestao(ProgramaDoBanco& programa, const EstadoJanelaGrafico& estado);

}  // namespace qv
