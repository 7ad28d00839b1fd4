#pragma once
// The built-in calls of one run: every distinct call text of the study's
// formulas ("MMS[Fe_A; 20]"...) in up to ten slots, in order of first
// appearance, each computed once over the bars and then replaced bar by bar
// by its value.
#include "customstudy/funcoes_serie.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

inline constexpr int kMaxChamadas = 10;

struct TabelaChamadas {
  std::array<std::string, kMaxChamadas> ListaFuncoes;                 // "" = free slot
  std::array<std::optional<SerieTextos>, kMaxChamadas> ValoresFuncao;  // computed series
};

// Adds the call texts of one formula to the list (scan of the names
// "MMS[", "MME[", "DVS[", "MAX[", "MIN[", "PAS[", "MAP[", "MIP[").
void BuscaFuncoes(std::string_view formula, std::array<std::string, kMaxChamadas>& lista);

// The expression (between the first "[" and the first ";") and the period
// text (between that ";" and the first "]"), both trimmed; false when the
// call has no ";" before its "]".
bool CortaChamada(std::string_view chamada, std::string& expressao, std::string& periodo);

// The period of a call: a regional number rounded half to even, or else the
// text with Var1 to Var4 replaced, evaluated and rounded (0 when that
// fails); no value beyond a 16-bit number.
// `texto` with Var1..Var4 written as the study's variable values.
std::string ComVariaveis(std::string texto, const std::array<double, 4>& fVar);
std::optional<int> PeriodoChamada(GraficoEstudoPers& g, std::string_view periodo);

// Which built-in a call text names, by the first of "MMS[", "DVS[", "MME[",
// "MAX[" or "MIN[", "MAP[" or "MIP[", "PAS[" that it contains.
enum class TipoChamada { Nenhum, MMS, DVS, MME, MAX, MIN, MAP, MIP, PAS };
TipoChamada TipoDaChamada(std::string_view chamada);

// Computes slot i: its period, its function over the values that `avaliador`
// gives for the expression, the result stored in ValoresFuncao(i). The
// avaliador factory receives the expression and whether date names apply.
using CriaAvaliador =
    std::function<std::unique_ptr<ValorExpressao>(const std::string& expressao, bool datas)>;
void CalculaChamada(GraficoEstudoPers& g, TabelaChamadas& t, int i, const CriaAvaliador& cria);

// The text with every listed call replaced by its value at bar b (a call
// whose series has no value there, or a bar outside 1 to 10000, stays).
std::string SubstituiChamadas(const TabelaChamadas& t, std::string texto, int b);

}  // namespace qv
