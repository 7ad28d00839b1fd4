#pragma once
// The request of the risk statistics page and its reply, read: time-limited,
// bounded, the window's events running while it waits.
#include "portfolio/menor_risco.h"

#include <string>

namespace qv {

struct ObtencaoRisco {
  enum class Fim { Lida, SemResposta, Ilegivel } fim = Fim::SemResposta;
  std::optional<EstatisticasRisco> valor;
  size_t erroEm = 0;  // Ilegivel: the reply's first bad spot
};

// The page's reply within `msTotal` ms (the connection within 10 s); a
// failed, late, cut or refused request is SemResposta.
ObtencaoRisco ObtemEstatisticasRisco(const std::string& url, int msTotal = 20000);

}  // namespace qv
