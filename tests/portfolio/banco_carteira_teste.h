#pragma once
// A portfolio database made by the test as the window's upgrade leaves a
// fresh file: the five tables, the default portfolio 0 "Padrão".
#include <string>

#include "platform/banco_dados.h"
#include "portfolio/banco_carteira.h"

namespace qv::teste {

inline bool CriaTabelasCarteiraTeste(BancoDados& b) {
  AtualizaEsquemaCarteira(b);
  return b.ConsultaValor("SELECT count(*) FROM tblCarteira").Inteiro() == 1;
}

inline bool CriaBancoCarteiraTeste(const std::string& caminho) {
  BancoDados b;
  if (!b.Abre(caminho, true) || !CriaTabelasCarteiraTeste(b)) return false;
  return b.FechaConsolidado();
}

}  // namespace qv::teste
