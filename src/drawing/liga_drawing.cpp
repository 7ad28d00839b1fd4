#include "drawing/liga_drawing.h"

#include "chart/janela/servicos_janela.h"
#include "drawing/camada_analise.h"
#include "drawing/desenhos_janela.h"
#include "drawing/ferramenta_ativa.h"
#include "drawing/servico_menu_desenhar.h"
#include "studies/auto_fibo.h"

namespace qv {

void LigaDrawing(Registro& r) {
  // The mouse tools and drawn objects; the same object follows the tools
  // armed and disarmed.
  r.Cria<ServicoDesenhosJanela, DesenhosDaJanela>(r);
  // The automatic analysis' Fibonacci in a layer of the drawn objects of its own.
  r.Cria<FabricaCamadaAuto, FabricaCamadaDesenhos>();
  r.Requer<ServicoMenuDesenhar>("drawing");
}

}  // namespace qv
