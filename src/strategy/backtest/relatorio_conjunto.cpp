#include "strategy/backtest/relatorio_conjunto.h"

#include "platform/numeros.h"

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

std::string SomasParametros::Texto() const {
  return std::to_string(testes) + ";" + std::to_string(entradas) + ";" + TextoNumero(resultado) + ";" +
         TextoNumero(capital);
}

bool CacheParametros::Registra(const ResultadoBacktest& r, const std::string& prefixo) {
  if (!relatados_.insert(r.Papel).second) return false;
  SomasParametros& s = somas_[NomeCache(r.TextoParametros, prefixo)];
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
