#include "strategy/backtest/relatorio_conjunto.h"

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
  EntregaOtimizacaoPronta(r, LinhaDoResultado(r), CacheParametros::NomeCache(r.TextoParametros, prefixo), cache,
                          relatorio);
}

void EntregaOtimizacaoPronta(const ResultadoBacktest& r, LinhaRelatorioConjunto&& linha, const std::string& nomeCache,
                             CacheParametros& cache, RelatorioConjunto& relatorio) {
  if (r.semSinais) return;
  cache.RegistraComNome(r, nomeCache);
  relatorio.AddLine(std::move(linha));
}

std::string SomasParametros::Texto() const {
  return std::to_string(testes) + ";" + std::to_string(entradas) + ";" + TextoNumero(resultado) + ";" +
         TextoNumero(capital);
}

bool CacheParametros::Registra(const ResultadoBacktest& r, const std::string& prefixo) {
  return RegistraComNome(r, NomeCache(r.TextoParametros, prefixo));
}

bool CacheParametros::RegistraComNome(const ResultadoBacktest& r, const std::string& nomeCache) {
  if (!relatados_.insert(r.Papel).second) return false;
  SomasParametros& s = somas_[nomeCache];
  s.testes += 1;
  s.entradas += r.NumEntradas;
  s.resultado += r.Aplic - r.AplicInicial;
  s.capital += r.Aplic;
  return true;
}

const SomasParametros* CacheParametros::Somas(const std::string& nomeCache) const {
  auto it = somas_.find(nomeCache);
  return it == somas_.end() ? nullptr : &it->second;
}

void CacheParametros::Esvazia() {
  relatados_.clear();
  somas_.clear();
}

}  // namespace qv
