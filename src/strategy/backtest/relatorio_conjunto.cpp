/*
 * Collects what a run of back-tests leaves behind: report lines in RelatorioConjunto and, for an
 * optimisation, sums per parameter set in CacheParametros. A result with semSinais is dropped by
 * the Entrega functions before it touches either. The optimisation path has two entrances:
 * EntregaOtimizacao makes the line and the keys itself, while EntregaOtimizacaoPronta takes them
 * ready made, and both end in RegistraComChaves followed by AddLine.
 */
#include "strategy/backtest/relatorio_conjunto.h"

#include <functional>

#include "platform/numeros.h"
#include "strategy/backtest/tabela_oper_mlp.h"

namespace qv {

LinhaRelatorioConjunto LinhaDoResultado(const ResultadoBacktest& r) {
  LinhaRelatorioConjunto l;
  l.Papel = r.Papel;
  l.Nomes = r.Nomes;
  l.OperEntr = r.NumEntradas;
  l.UltDataCompr = r.UltDataCompr;
  l.OperSaida = r.NumSaidas;
  l.OperGanha = r.NumGanhos;
  l.MaiorGanho = r.MaiorGanho;
  l.MaxGanhoX = r.MaxGanhoX;
  l.MaiorPerda = r.MaiorPerda;
  l.MaxPerdaX = r.MaxPerdaX;
  l.Aplic = r.Aplic;
  l.CorrEmo = r.Custos;
  return l;
}

// Copies and forwards to the moving overload, so the title rule is kept in one place.
void RelatorioConjunto::AddLine(const LinhaRelatorioConjunto& l) { AddLine(LinhaRelatorioConjunto(l)); }

void RelatorioConjunto::AddLine(LinhaRelatorioConjunto&& l) {
  if (l.Papel.find('-') != std::string::npos) tituloPrimeiraColuna = "Parâmetro";
  linhas.push_back(std::move(l));
}

void EntregaBuscaLista(const ResultadoBacktest& r, RelatorioConjunto& relatorio,
                       TabelaOperMLP& tabela, const std::string& simbolo, const ResumoEstrategia& resumo) {
  if (r.semSinais) return;
  relatorio.AddLine(LinhaDoResultado(r));
  if (r.modoTabela) AcrescentaTabelaMLP(tabela, r, simbolo, resumo);
}

void EntregaOtimizacao(const ResultadoBacktest& r, CacheParametros& cache,
                       const std::string& prefixo, RelatorioConjunto& relatorio) {
  if (r.semSinais) return;
  EntregaOtimizacaoPronta(r, LinhaDoResultado(r),
                          CacheParametros::ChavesDe(r, CacheParametros::NomeCache(r.TextoParametros, prefixo)), cache,
                          relatorio);
}

void EntregaOtimizacaoPronta(const ResultadoBacktest& r, LinhaRelatorioConjunto&& linha,
                             CacheParametros::Chaves&& chaves, CacheParametros& cache, RelatorioConjunto& relatorio) {
  // Tested here too because callers with ready-made keys do not pass through EntregaOtimizacao.
  if (r.semSinais) return;
  // The answer is ignored on purpose of the report: a Papel that already entered the sums still
  // gets its line, it just does not count twice.
  cache.RegistraComChaves(r, std::move(chaves));
  relatorio.AddLine(std::move(linha));
}

std::string SomasParametros::Texto() const {
  return std::to_string(testes) + ";" + std::to_string(entradas) + ";" + TextoNumero(resultado) + ";" +
         TextoNumero(capital);
}

// The hash is taken from the member, not from the moved-from argument; this relies on texto being
// declared before hash. Somas uses the same hash function, without which its lookups would miss.
TextoComHash::TextoComHash(std::string t) : texto(std::move(t)), hash(std::hash<std::string_view>{}(texto)) {}

CacheParametros::Chaves CacheParametros::ChavesDe(const ResultadoBacktest& r, std::string nomeCache) {
  return {TextoComHash(r.Papel), TextoComHash(std::move(nomeCache))};
}

bool CacheParametros::Registra(const ResultadoBacktest& r, const std::string& prefixo) {
  return RegistraComChaves(r, ChavesDe(r, NomeCache(r.TextoParametros, prefixo)));
}

bool CacheParametros::RegistraComChaves(const ResultadoBacktest& r, Chaves&& chaves) {
  // Filing the Papel comes first and doubles as the duplicate test, so a repeated one leaves
  // before any sum changes.
  if (!relatados_.Insere(std::move(chaves.papel)).second) return false;
  SomasParametros& s = somas_.ValorEm(somas_.Insere(std::move(chaves.nome)).first);
  // A new set starts from zeros: one back-test with 4 entries that took 10000 to 10500 leaves
  // testes 1, entradas 4, resultado 500 and capital 10500.
  s.testes += 1;
  s.entradas += r.NumEntradas;
  s.resultado += r.Aplic - r.AplicInicial;
  s.capital += r.Aplic;
  return true;
}

// Null when the name was never filed. The pointer looks into a growing vector, so it holds only
// until the next new set is registered or the cache is emptied.
const SomasParametros* CacheParametros::Somas(const std::string& nomeCache) const {
  const size_t i = somas_.Procura(nomeCache, std::hash<std::string_view>{}(nomeCache));
  return i == IndiceTextos<SomasParametros>::kNenhum ? nullptr : &somas_.ValorEm(i);
}

void CacheParametros::Esvazia() {
  relatados_.Esvazia();
  somas_.Esvazia();
}

}  // namespace qv
