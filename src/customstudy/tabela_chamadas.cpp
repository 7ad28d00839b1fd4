/*
 * Turns the built-in calls written in formulas into series and puts their values back into the
 * text. BuscaFuncoes fills ListaFuncoes, CalculaChamada cuts one slot's text into expression and
 * period and fills the ValoresFuncao slot of the same index, and SubstituiChamadas reads both
 * arrays for one bar. The call text is the key between these steps, so a formula must still hold
 * it character for character when the values go in.
 */
#include "customstudy/tabela_chamadas.h"

#include "customstudy/nomes_formula.h"

#include "customstudy/textos_formula.h"
#include "platform/textos.h"

namespace qv {
namespace {

constexpr std::string_view kNomesChamada[] = {"MMS[", "MME[", "DVS[", "MAX[",
                                              "MIN[", "PAS[", "MAP[", "MIP["};

}  // namespace

void BuscaFuncoes(std::string_view formula, std::array<std::string, kMaxChamadas>& lista) {
  std::string_view resto = formula;
  size_t cursor = 0;
  while (!resto.empty()) {
    size_t inicio = std::string_view::npos;
    // npos is the largest size_t, so the minimum is the earliest name found and stays npos only
    // when none occurs.
    for (std::string_view nome : kNomesChamada) inicio = std::min(inicio, resto.find(nome));
    if (inicio == std::string_view::npos) return;
    const size_t fim = resto.find(']', inicio);
    if (fim == std::string_view::npos) return;
    const std::string_view chamada = resto.substr(inicio, fim - inicio + 1);
    while (cursor < lista.size() && !lista[cursor].empty()) ++cursor;
    // With every slot taken the scan ends, and a call not listed by then keeps its text in
    // SubstituiChamadas.
    if (cursor >= lista.size()) return;
    bool repetida = false;
    // Calls are compared by exact text: "MMS[Fe_A;20]" and "MMS[Fe_A; 20]" take two slots.
    for (size_t k = 0; k < cursor; ++k) repetida = repetida || lista[k] == chamada;
    if (!repetida) lista[cursor] = std::string(chamada);
    resto = resto.substr(fim + 1);
  }
}

bool CortaChamada(std::string_view chamada, std::string& expressao, std::string& periodo) {
  // In "MMS[Fe_A; 20]" a is 3, p is 8 and f is 12, which gives "Fe_A" and, once trimmed, "20".
  const size_t a = chamada.find('['), p = chamada.find(';'), f = chamada.find(']');
  if (a == std::string_view::npos || p == std::string_view::npos || f == std::string_view::npos ||
      p < a || f < p)
    return false;
  expressao = std::string(AparaEspacos(chamada.substr(a + 1, p - a - 1)));
  periodo = std::string(AparaEspacos(chamada.substr(p + 1, f - p - 1)));
  return true;
}

std::string ComVariaveis(std::string texto, const std::array<double, 4>& fVar) {
  for (size_t k = 0; k < 4; ++k) texto = Substitui(texto, kNomesVar[k], TextoValor(fVar[k]));
  return texto;
}

std::optional<int> PeriodoChamada(GraficoEstudoPers& g, std::string_view periodo) {
  double v;
  if (const auto n = LeValor(periodo)) {
    v = *n;
  } else {
    // Without a script engine the period becomes 0, which passes the range test below, so the call
    // is still computed.
    v = g.motor ? ExecutaFormula(*g.motor, ComVariaveis(std::string(periodo), g.fVar), 0) : 0;
  }
  v = ArredondaMeioPar(v);
  // The negated form also refuses NaN, for which both comparisons are false. A period of "2,5" has
  // become 2 by now, and "3,5" has become 4.
  if (!(v >= -32768 && v <= 32767)) return std::nullopt;
  return static_cast<int>(v);
}

TipoChamada TipoDaChamada(std::string_view c) {
  if (Contem(c, "MMS[")) return TipoChamada::MMS;
  if (Contem(c, "DVS[")) return TipoChamada::DVS;
  if (Contem(c, "MME[")) return TipoChamada::MME;
  if (Contem(c, "MAX[")) return TipoChamada::MAX;
  if (Contem(c, "MIN[")) return TipoChamada::MIN;
  if (Contem(c, "MAP[")) return TipoChamada::MAP;
  if (Contem(c, "MIP[")) return TipoChamada::MIP;
  if (Contem(c, "PAS[")) return TipoChamada::PAS;
  return TipoChamada::Nenhum;
}

void CalculaChamada(GraficoEstudoPers& g, TabelaChamadas& t, int i, const CriaAvaliador& cria) {
  const std::string& chamada = t.ListaFuncoes[static_cast<size_t>(i)];
  std::string expressao, periodoTexto;
  // An early return here or below leaves the slot without a series, and SubstituiChamadas then
  // skips it.
  if (chamada.empty() || !CortaChamada(chamada, expressao, periodoTexto)) return;
  const TipoChamada tipo = TipoDaChamada(chamada);
  const auto periodo = PeriodoChamada(g, periodoTexto);
  if (tipo == TipoChamada::Nenhum || !periodo) return;
  SerieTextos dados;
  // "Array" names a series that no call brings with it: an empty result.
  if (expressao == "Array") {
    t.ValoresFuncao[static_cast<size_t>(i)] = SerieTextos(kPosicoesEstudo);
    return;
  }
  // A mean of the closes depends on nothing but the closes, the period and
  // the range it fills.
  const bool guardavel = tipo == TipoChamada::MMS && g.medias && g.serie && expressao == "Fe_A";
  const MediasGuardadas::Chave chave{true, *periodo, InicioFaixa(g, *periodo), g.Cf, 1};
  if (guardavel) {
    if (auto guardada = g.medias->Empresta(chave)) {
      SerieTextos s;
      s.emprestado = std::move(guardada);
      t.ValoresFuncao[static_cast<size_t>(i)] = std::move(s);
      return;
    }
  }
  // Reached only when no stored mean could be borrowed, so a hit costs no evaluator. Date names
  // apply to PAS alone.
  const auto v = cria(expressao, tipo == TipoChamada::PAS);
  switch (tipo) {
    case TipoChamada::MMS:
    case TipoChamada::DVS:
      // One call takes one of the two series.
      CalcMMS(g, *v, *periodo, tipo == TipoChamada::MMS ? &dados : nullptr,
              tipo == TipoChamada::DVS ? &dados : nullptr);
      break;
    case TipoChamada::MME: CalcMME(g, *v, *periodo, dados); break;
    case TipoChamada::MAX:
    case TipoChamada::MIN: CalcMaxMin(g, *v, *periodo, tipo == TipoChamada::MAX, dados); break;
    case TipoChamada::MAP:
    case TipoChamada::MIP: CalcMAPMIP(g, *v, *periodo, tipo == TipoChamada::MAP, dados); break;
    case TipoChamada::PAS: CalcPAS(g, *v, *periodo, dados); break;
    case TipoChamada::Nenhum: break;
  }
  // The numbers must be stored before the next line moves dados away.
  if (guardavel) g.medias->Guarda(chave, dados.size()) = dados.numero;
  t.ValoresFuncao[static_cast<size_t>(i)] = std::move(dados);
}

std::string SubstituiChamadas(const TabelaChamadas& t, std::string texto, int b) {
  if (b < 1 || b >= kPosicoesEstudo) return texto;
  for (int i = 0; i < kMaxChamadas; ++i) {
    const std::string& chamada = t.ListaFuncoes[static_cast<size_t>(i)];
    const auto& serie = t.ValoresFuncao[static_cast<size_t>(i)];
    // Looking for the call first avoids producing a value text for a formula that does not use
    // this slot.
    if (chamada.empty() || !serie || texto.find(chamada) == std::string::npos) continue;
    texto = Substitui(texto, chamada, serie->Texto(static_cast<size_t>(b)));
  }
  return texto;
}

}  // namespace qv
