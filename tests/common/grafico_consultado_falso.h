#pragma once
// Chart window 1 as the lower folders ask about it (its symbol, the
// auxiliary panes on screen), for a test to hand to what it tests.
#include <set>
#include <string>
#include <utility>

#include "common/consulta_grafico.h"

namespace qv::teste {

class GraficoConsultadoFalso : public GraficoConsultado {
 public:
  explicit GraficoConsultadoFalso(std::string simboloDaJanela = {}, std::set<int> paineisVisiveis = {})
      : simbolo(std::move(simboloDaJanela)), visiveis(std::move(paineisVisiveis)) {}
  GraficoConsultadoFalso(const GraficoConsultadoFalso&) = delete;
  GraficoConsultadoFalso& operator=(const GraficoConsultadoFalso&) = delete;

  bool PainelVisivel(int painel) override { return visiveis.count(painel) > 0; }
  std::string SimboloGrafico() override { return simbolo; }

  std::string simbolo;
  std::set<int> visiveis;
};

}  // namespace qv::teste
