#include "strategy/corridas/totais_relatorio.h"

#include <cmath>

#include "common/conversoes.h"
#include "platform/numeros.h"
#include "platform/textos.h"

namespace qv {

std::string TextoReais(double x) { return "R$ " + FormataNumero(x, 2, true); }

std::string ChaveOrdem(double x) {
  const long long v = std::llround(x * 100) + 999999999LL;
  return ZerosValor(std::to_string(v));
}

LinhaTotal CelulasDaLinha(const ResultadoBacktest& r) {
  LinhaTotal t;
  const double resultado = r.Aplic - r.AplicInicial;
  // Losses counted from the trades' own results: an open trade may gain or
  // lose, so the exits less the gains may miscount.
  int perdas = 0;
  for (double x : r.resultados) perdas += x < 0;
  const double acerto = r.NumEntradas > 0 ? 100.0 * r.NumGanhos / r.NumEntradas : 0;
  t.sub[1] = r.Papel;
  t.sub[2] = std::to_string(r.NumEntradas);
  const bool aberta = !r.operacoes.empty() && r.operacoes.back().aberta;
  t.sub[3] = aberta ? "Sim - " + r.operacoes.back().DataEntrada : "Não";
  const double figuras[] = {static_cast<double>(r.NumSaidas), static_cast<double>(r.NumGanhos),
                            static_cast<double>(perdas), acerto, r.MaiorGanho, static_cast<double>(r.MaxGanhoX),
                            r.MaiorPerda, static_cast<double>(r.MaxPerdaX)};
  for (int k = 0; k < 8; ++k) {
    const double x = figuras[k];
    t.sub[static_cast<size_t>(4 + k)] = k == 3 ? FormataNumero(x, 2) + " %"
                                        : (k == 4 || k == 6) ? TextoReais(x)
                                                             : std::to_string(static_cast<long long>(x));
    t.sub[static_cast<size_t>(16 + k)] = ChaveOrdem(x);
  }
  t.sub[15] = ChaveOrdem(r.NumEntradas);
  t.sub[12] = resultado > 0 ? TextoReais(resultado) : "(" + TextoReais(std::fabs(resultado)) + ") ";
  if (r.AplicInicial != 0) t.sub[13] = FormataNumero(100 * resultado / r.AplicInicial, 2) + " %";
  t.sub[14] = TextoReais(r.Aplic);
  t.sub[24] = t.sub[25] = t.sub[26] = ChaveOrdem(r.Aplic);
  return t;
}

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
    t.sub[25] = ChaveOrdem(R / static_cast<double>(O));
  }
  t.sub[14] = TextoReais(Flinha);
  t.sub[24] = ChaveOrdem(Flinha);
  t.sub[26] = ChaveOrdem(Flinha);
  return t;
}

LinhaTotal TotalDoConjunto(const std::string& rotulo, const SomasParametros& s) {
  LinhaTotal t;
  const double B = s.testes, R = s.resultado, F = s.capital;
  const auto O = static_cast<double>(s.entradas);
  const double Flinha = B != 0 ? R + (F - R) / B : 0;
  t.sub[1] = "TOTAL - " + std::string(AparaEspacos(rotulo));
  t.sub[2] = std::to_string(s.entradas);
  if (B != 0) t.sub[3] = TextoReais(R / B) + "/Calib";
  t.sub[12] = TextoReais(R);
  if (O != 0) {
    t.sub[13] = TextoReais(R / O) + "/Oper";
    t.sub[25] = ChaveOrdem(R / O);
  }
  t.sub[14] = TextoReais(Flinha);
  t.sub[24] = ChaveOrdem(Flinha);
  t.sub[26] = ChaveOrdem(Flinha);
  return t;
}

std::vector<LinhaTotal> TotaisDosConjuntos(const CacheParametros& cache, const std::vector<ConjuntoParametros>& grade,
                                           const std::string& prefixo) {
  std::vector<LinhaTotal> r;
  for (const ConjuntoParametros& c : grade) {
    const std::string rotulo = RotuloConjunto(c);
    if (const SomasParametros* s = cache.Somas(CacheParametros::NomeCache(rotulo, prefixo)))
      r.push_back(TotalDoConjunto(rotulo, *s));
  }
  return r;
}

}  // namespace qv
