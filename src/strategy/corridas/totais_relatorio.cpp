/*
 * Builds the closing total rows from sums of operations, results and final capitals. Both kinds of
 * row share one layout: visible texts in the low cells, and in cells 24 to 26 sort keys, which
 * Chave stores both as text and as number. A key whose figure would need a division by zero is
 * left unset.
 */
#include "strategy/corridas/totais_relatorio.h"

#include <cmath>

#include "common/conversoes.h"
#include "platform/numeros.h"
#include "platform/textos.h"

namespace qv {

std::string TextoReais(double x) { return "R$ " + FormataNumero(x, 2, true); }

std::string ChaveOrdem(double x) {
  // The offset keeps keys from going negative for losses down to 9,999,999.99: -12.34 becomes
  // -1234 + 999999999 = 999998765.
  const long long v = std::llround(x * 100) + 999999999LL;
  return ZerosValor(std::to_string(v));
}

namespace {

void Chave(LinhaTotal& t, size_t coluna, double x) {
  t.sub[coluna] = ChaveOrdem(x);
  // Must stay the same sum as in ChaveOrdem, or the numeric order would part from the key's text.
  t.valor[coluna] = static_cast<double>(std::llround(x * 100) + 999999999LL);
}

}  // namespace

FiguraLinha FiguraDoResultado(const ResultadoBacktest& r) {
  return {r.NumEntradas, r.Aplic - r.AplicInicial, r.Aplic};
}

LinhaTotal TotalDaBusca(const std::vector<FiguraLinha>& linhas) {
  LinhaTotal t;
  long long O = 0;
  double R = 0, F = 0;
  for (const FiguraLinha& l : linhas) {
    O += l.operacoes;
    R += l.resultado;
    F += l.capital;
  }
  const auto N = static_cast<double>(linhas.size());
  // No row: the divisions fail and the final capital keeps the sum (0).
  const double Flinha = N > 0 ? (F - R) / N + R : F;
  t.sub[1] = "TOTAL";
  t.sub[2] = std::to_string(O);
  if (N > 0) t.sub[3] = TextoReais(R / N) + "/Ativo";
  t.sub[12] = TextoReais(R);
  if (O != 0) {
    t.sub[13] = TextoReais(R / static_cast<double>(O)) + "/Oper";
    Chave(t, 25, R / static_cast<double>(O));
  }
  t.sub[14] = TextoReais(Flinha);
  Chave(t, 24, Flinha);
  Chave(t, 26, Flinha);
  return t;
}

LinhaTotal TotalDoConjunto(const std::string& rotulo, const SomasParametros& s) {
  LinhaTotal t;
  const double B = s.testes, R = s.resultado, F = s.capital;
  const auto O = static_cast<double>(s.entradas);
  // Same reckoning as in TotalDaBusca, with the number of tests as divisor; with no tests it is 0.
  const double Flinha = B != 0 ? R + (F - R) / B : 0;
  t.sub[1] = "TOTAL - " + std::string(AparaEspacos(rotulo));
  t.sub[2] = std::to_string(s.entradas);
  if (B != 0) t.sub[3] = TextoReais(R / B) + "/Calib";
  t.sub[12] = TextoReais(R);
  if (O != 0) {
    t.sub[13] = TextoReais(R / O) + "/Oper";
    Chave(t, 25, R / O);
  }
  t.sub[14] = TextoReais(Flinha);
  Chave(t, 24, Flinha);
  Chave(t, 26, Flinha);
  return t;
}

std::vector<LinhaTotal> TotaisDosConjuntos(const CacheParametros& cache, const std::vector<ConjuntoParametros>& grade,
                                           const std::string& prefixo) {
  std::vector<LinhaTotal> r;
  for (const ConjuntoParametros& c : grade) {
    const std::string rotulo = RotuloConjunto(c);
    // A set without sums in the cache gets no row, so the result can be shorter than the grid and
    // its positions do not match the grid's.
    if (const SomasParametros* s = cache.Somas(CacheParametros::NomeCache(rotulo, prefixo)))
      r.push_back(TotalDoConjunto(rotulo, *s));
  }
  return r;
}

}  // namespace qv
