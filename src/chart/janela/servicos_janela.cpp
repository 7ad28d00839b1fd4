/*
 * Checks a registry against a fixed list of service types and hands the same registry back, or
 * throws with the names it lacks.
 */
#include "chart/janela/servicos_janela.h"

#include <string>
#include <vector>

#include "chart/janela/servico_barra.h"
#include "chart/janela/servico_layout.h"
#include "common/monitores.h"
#include "common/navegador.h"
#include "data/con_db.h"
#include "data/frm_atualizar.h"
#include "data/pega_url.h"
#include "platform/dialogos.h"
#include "platform/relogio.h"

namespace qv {

namespace {

// The comma fold looks the types up from left to right, so the missing names come out in the order
// listed; none missing gives an empty vector.
template <class... I>
std::vector<std::string> Faltam(const Registro& r) {
  std::vector<std::string> faltam;
  ((r.Procura<I>() ? void() : faltam.push_back(detalhe_registro::NomeDoServico<I>())), ...);
  return faltam;
}

}  // namespace

const Registro& ConfereServicosJanela(const Registro& r) {
  // A service type left out of this list can be absent without this check noticing.
  const std::vector<std::string> faltam =
      Faltam<ServicoLayout, SistemaMonitores, NavegadorInterno, ServicoBarraFerramentas, ProgramaDoAtualizador,
             Dialogos, Relogio, ProgramaDoBanco, ProgramaDaBusca>(r);
  if (!faltam.empty()) throw ServicoAusente(faltam);
  return r;
}

}  // namespace qv
