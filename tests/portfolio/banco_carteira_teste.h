#pragma once
// A portfolio database made by the test: the five tables with the columns
// the portfolio's routines read, numbers as integer text, as the program
// keeps them.
#include <string>

#include "platform/banco_dados.h"

namespace qv::teste {

inline bool CriaTabelasCarteiraTeste(BancoDados& b) {
  const char* const sql[] = {
      "CREATE TABLE tblCart (AN INTEGER, Carteira INTEGER, Vendido INTEGER, Corret TEXT, Ativo TEXT, "
      "Data1 TEXT, Hora1 TEXT, Qtde1 TEXT, Preco1 TEXT, Total1 TEXT, Data2 TEXT, Hora2 TEXT, Qtde2 TEXT, "
      "Preco2 TEXT, Total2 TEXT, Ajuste TEXT, Custo TEXT, Result TEXT, Rentab TEXT, Oper TEXT, IR TEXT, "
      "Fechado INTEGER, Agrup INTEGER, UNIQUE (Carteira, AN))",
      "CREATE TABLE tblAplic (Carteira INTEGER, Data TEXT, Valor TEXT, Aplic INTEGER)",
      "CREATE TABLE tblCorret (Corretora TEXT, CorretReal TEXT, CorretPerc TEXT, Ativo INTEGER)",
      "CREATE TABLE tblOpcoes (EmolDT TEXT, EmolN TEXT, EmolDTopc TEXT, EmolNopc TEXT, IRDT TEXT, IRN TEXT, "
      "LimiteIR TEXT)",
      "CREATE TABLE tblCarteira (Codigo INTEGER, Carteira TEXT)",
  };
  for (const char* s : sql)
    if (!b.Executa(s)) return false;
  return true;
}

inline bool CriaBancoCarteiraTeste(const std::string& caminho) {
  BancoDados b;
  if (!b.Abre(caminho, true) || !CriaTabelasCarteiraTeste(b)) return false;
  b.Executa("INSERT INTO tblCarteira (Codigo, Carteira) VALUES (0, 'Padrão')");
  return b.FechaConsolidado();
}

}  // namespace qv::teste
