#include "menus/imagem_janela.h"

#include "chart/janela/comandos_grafico.h"
#include "menus/comandos_manutencao.h"
#include "menus/despacho_menus.h"

#include <QImage>

namespace qv {

QImage ImagemDaJanela(ComandosGrafico& j, int largura, int altura, bool fundoNormal) {
  // Paper takes the normal background: the black one goes for the picture
  // and comes back once the window is as it was.
  const bool fundoPreto = fundoNormal && Marcado("mnuFundoPreto");
  if (fundoPreto) mnuFundoPreto_Click();
  QImage imagem = j.ImagemDosPaineis(largura, altura);
  if (fundoPreto) mnuFundoPreto_Click();
  return imagem;
}

}  // namespace qv
