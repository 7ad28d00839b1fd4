#include "menus/menu_livro.h"

namespace qv {

EstadoMenuLivro EstadoMenuLivro::Inicial(bool resumo) {
  EstadoMenuLivro e;
  e.habilitado.fill(true);
  e.marcado[5] = true;
  e.marcado[8] = resumo;
  return e;
}

EfeitoMenuLivro ClicaItemLivro(EstadoMenuLivro& e, int indice, std::string_view legenda) {
  EfeitoMenuLivro f;
  f.limpaSequencia = true;
  if (legenda == "R&anking de Corretoras do Ativo") {
    f.janelaMercado = 0;
    return f;
  }
  if (legenda == "Ver &Livro de Ofertas Completo") {
    f.janelaMercado = 2;
    return f;
  }
  auto& m = e.marcado;
  switch (indice) {
    case 4:
    case 5:
    case 6:
      m[4] = indice == 4;
      m[5] = indice == 5;
      m[6] = indice == 6;
      // Times and trades leaves no room for the summary or the full names.
      e.habilitado[8] = e.habilitado[10] = indice != 6;
      f.limpaCache = true;
      break;
    case 8:
      if (!m[8]) {
        m[8] = true;
        m[9] = m[10] = false;
        f.rolaAoTopo = true;
      } else {
        m[8] = false;
        f.ajustaRolagem = true;
      }
      f.gravaResumo = true;
      f.limpaCache = true;
      break;
    case 9:
    case 10:
      if (!m[indice]) {
        if (m[8]) {
          // The summary goes first, and that is stored as its own command would.
          const EfeitoMenuLivro resumo = ClicaItemLivro(e, 8, {});
          f.gravaResumo = resumo.gravaResumo;
          f.limpaCache = resumo.limpaCache;
        }
        m[indice] = true;
        m[indice == 9 ? 10 : 9] = false;
      } else {
        m[indice] = false;
      }
      f.ajustaRolagem = true;
      break;
    default:
      break;
  }
  return f;
}

EfeitoMenuLivro ClicaBoletaClick(EstadoMenuLivro& e) {
  EfeitoMenuLivro f;
  if (e.bolClick) {
    f.enviaBoletaClick = true;
    e.bolClick = false;
  } else {
    e.bolClick = true;
    e.ibov = false;
  }
  f.limpaCache = true;
  return f;
}

EfeitoMenuLivro ClicaComposicaoIbov(EstadoMenuLivro& e) {
  EfeitoMenuLivro f;
  if (!e.ibov) {
    e.ibov = true;
    e.bolClick = false;
  } else {
    e.ibov = false;
  }
  f.limpaCache = true;
  return f;
}

void ClicaIbov2(EstadoMenuLivro& e) {
  e.ibov = true;
  e.bolClick = false;
}

void ClicaBook2(EstadoMenuLivro& e) { e.ibov = e.bolClick = false; }

}  // namespace qv
