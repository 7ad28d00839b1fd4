#pragma once
// The user's own drawings of a chart, stored before a test and compared
// after it: the automatic analysis keeps its objects in a layer of its own
// and must leave these as they were.
#include "drawing/lista_objetos.h"
#include "drawing/registro_objeto.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace qv::teste {

struct DesenhoUsuario {
  TipoObjeto tipo;
  ListaObjeto lista;
  PontoObjeto a, b;
  std::string texto;
  char espelho = 0;  // Fibonacci mirror
};

// Stores the drawings for `simbolo` (in the test's program folder) and gives
// them back as the store reads them.
inline ListasObjetos GuardaDesenhosDoUsuario(const std::string& simbolo, std::initializer_list<DesenhoUsuario> desenhos) {
  ListasObjetos l;
  EsvaziaListas(l);
  for (const DesenhoUsuario& d : desenhos) {
    RegistroObjeto r;
    r.tipo = d.tipo;
    r.a = d.a;
    r.b = d.b;
    r.texto = d.texto;
    r.espelho = d.espelho;
    AcrescentaObjeto(l, d.lista, EscreveRegistro(r));
  }
  ListasObjetos base;
  EXPECT_TRUE(ArmazemObjetos::Salva(simbolo, l, base));
  return ArmazemObjetos::Le(simbolo);
}

// Lines, Fibonacci objects, texts and their creation order are the same.
inline void EsperaMesmosDesenhos(const ListasObjetos& depois, const ListasObjetos& antes) {
  EXPECT_EQ(depois.retas, antes.retas);
  EXPECT_EQ(depois.fibo, antes.fibo);
  EXPECT_EQ(depois.texto, antes.texto);
  EXPECT_EQ(depois.ult, antes.ult);
}

}  // namespace qv::teste
