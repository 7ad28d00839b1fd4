#pragma once
// The trades parsed once for every later run: a filter's tick re-runs over
// numbers and ready keys, not over the trade table's texts.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "simulator/nucleo/modelo_mlp.h"
#include "simulator/nucleo/rodada_mlp.h"

namespace qv {

struct OperacaoPreparadaMLP {
  std::string carimbo;           // entry yyyymmddhhmm
  std::string ano, anoMes;       // "2012", "201203"
  int amd = 0, am = 0, anoNum = 0;
  int mes = 0, dia = 0, hora = 0, horaMin = 0, minuto = 0, semana = 0;
  double minutos = 0;            // exit − entry in minutes
  bool temMinutos = false;
  double entrada = 0, saida = 0; // NaN when the text does not read
  double resultadoLista = 0;     // bought side: exit − entry (NaN when a price does not read)
  std::string simbolo, textoSerie, letra;
  int codigoLetra = 0;
  long long ibovA = -1, ibovB = -1;
  bool antes = false, depois = false;
  std::span<const BarraMLP> barras;  // its records in the trade list, the entry bar first
  int mesLista = -1;             // the month of the entry date text (dd/mm/), for the forecast
};

struct PreparoMLP {
  PreparoMLP() = default;
  PreparoMLP(const PreparoMLP&) = delete;  // the trades' bars point into `barras`
  PreparoMLP& operator=(const PreparoMLP&) = delete;
  size_t n = 0, tamTexto = 0, tamA = 0, tamB = 0, tamF0 = 0, tamF1 = 0;
  std::vector<OperacaoPreparadaMLP> ops;
  // Every trade's bars one after the other, in trade order: a run walks
  // them in one sweep.
  std::vector<BarraMLP> barras;
};

// The preparation of `e`, made again when its sizes changed.
const PreparoMLP& PreparaMLP(EstadoMLP& e);

}  // namespace qv
