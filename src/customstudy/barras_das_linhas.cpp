/*
 * Works through the four lines in order, since a line's first full bar depends on those of the
 * earlier lines it names. For each one it takes the largest wait among its direct line references
 * and its built-in calls, and the result then feeds the later lines.
 */
#include "customstudy/barras_das_linhas.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "customstudy/tabela_chamadas.h"
#include "customstudy/textos_formula.h"
#include "platform/textos.h"

namespace qv {
namespace {

std::optional<int> PeriodoNumerico(const std::string& periodo, const std::array<double, 4>& fVar) {
  const auto v = LeValor(ComVariaveis(periodo, fVar));
  // Written as a negated range so that NaN is refused too, before the cast to int. Halves round to
  // even: 2.5 gives 2.
  if (!v || !(*v >= 1 && *v <= 32767)) return std::nullopt;
  return static_cast<int>(ArredondaMeioPar(*v));
}

// Where the earlier lines named in `texto` have their bars (1 for none).
int DasLinhasLidas(std::string_view texto, const std::array<int, 4>& primeiras, int linha) {
  int b = 1;
  // Stops before `linha`: its own entry and later ones are not worked out yet.
  for (int k = 0; k < linha; ++k)
    if (texto.find("L" + std::to_string(k + 1) + "_") != std::string_view::npos) b = std::max(b, primeiras[k]);
  return b;
}

}  // namespace

std::array<int, 4> PrimeirasBarrasDasLinhas(const std::array<std::string, 4>& definicoes,
                                           const std::array<double, 4>& fVar) {
  std::array<int, 4> primeiras{1, 1, 1, 1};
  for (int n = 0; n < 4; ++n) {
    const std::string& def = definicoes[static_cast<size_t>(n)];
    if (def.empty()) continue;
    const std::string f = LeDefLinha(def, 3);
    int b = DasLinhasLidas(f, primeiras, n);
    std::array<std::string, kMaxChamadas> chamadas;
    BuscaFuncoes(f, chamadas);
    for (const std::string& chamada : chamadas) {
      std::string expressao, periodo;
      if (chamada.empty() || !CortaChamada(chamada, expressao, periodo)) continue;
      const TipoChamada tipo = TipoDaChamada(chamada);
      const auto p = PeriodoNumerico(periodo, fVar);
      // The exponential mean starts from bar 1 with a value of its own.
      if (!p || tipo == TipoChamada::Nenhum || tipo == TipoChamada::MME) continue;
      const bool barraAntes = tipo == TipoChamada::PAS || tipo == TipoChamada::MAP || tipo == TipoChamada::MIP;
      b = std::max(b, DasLinhasLidas(expressao, primeiras, n) + *p - 1 + (barraAntes ? 1 : 0));
    }
    primeiras[static_cast<size_t>(n)] = b;
  }
  return primeiras;
}

}  // namespace qv
