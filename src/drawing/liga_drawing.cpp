#include "drawing/liga_drawing.h"

#include "chart/janela/graficos_do_processo.h"
#include "chart/janela/ferramentas_grafico.h"
#include "chart/janela/parte_janela.h"
#include "drawing/camada_analise.h"
#include "drawing/comandos_menu_desenhar.h"
#include "drawing/desenhos_janela.h"
#include "drawing/ferramenta_ativa.h"
#include "drawing/frm_txto.h"
#include "drawing/marcas_desenho.h"
#include "drawing/parte_desenhos.h"
#include "drawing/servico_menu_desenhar.h"
#include "studies/auto_fibo.h"

namespace qv {

void LigaDrawing(Registro& r) {
  // The mouse tools and drawn objects; the same object follows the tools
  // armed and disarmed, and paints the objects as the window part's step.
  // The style the text tool's dialog keeps from one text to the next, and
  // the Draw menu's marks the commands flip and the objects paint with.
  r.Cria<EstiloTexto, EstiloTexto>();
  r.Cria<MarcasDesenho, MarcasDesenho>();
  DesenhosDaJanela& desenhos = r.Cria<FerramentasDoGrafico, DesenhosDaJanela>(r);
  r.Registra<ObjetosDasJanelas>(desenhos);
  r.CriaExtensao<ParteJanela, ParteDesenhos>("desenhos", 0, desenhos);
  // The automatic analysis' Fibonacci in a layer of the drawn objects of its own.
  r.Cria<FabricaCamadaAuto, FabricaCamadaDesenhos>();
  // The Draw menu's items and the Maintenance menu's switches of the drawings.
  RegistraComandosDesenhar(r);
  r.Requer<ServicoMenuDesenhar>("drawing");
  r.Requer<GraficosDoProcesso>("drawing");
}

}  // namespace qv
