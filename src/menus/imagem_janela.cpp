#include "menus/imagem_janela.h"

#include "chart/janela/comandos_grafico.h"
#include "chart/janela/graficos_do_processo.h"
#include "menus/comandos_manutencao.h"
#include "menus/despacho_menus.h"

#include <QImage>

namespace qv {

QImage ImagemDaJanela(ComandosGrafico& j, int largura, int altura, bool fundoNormal) {
  // Paper takes the normal background: the black one goes for the picture
  // and comes back once the window is as it was.
  const bool fundoPreto = fundoNormal && Marcado("mnuFundoPreto");
  const GraficosDoProcesso& graficos = j.Servicos().Servico<GraficosDoProcesso>();
  if (fundoPreto) mnuFundoPreto_Click(graficos);
  QImage imagem = j.ImagemDosPaineis(largura, altura);
  if (fundoPreto) mnuFundoPreto_Click(graficos);
  return imagem;
}

}  // namespace qv
