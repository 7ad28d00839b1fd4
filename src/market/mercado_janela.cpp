#include "market/mercado_janela.h"

#include <QTimer>

#include "chart/janela/graficos_do_processo.h"
#include "chart/janela/ids_comandos_janela.h"
#include "market/frm_ativos.h"
#include "market/frm_cot_ult.h"
#include "market/frm_ibov.h"
#include "menus/despacho_menus.h"
#include "market/frm_msg.h"
#include "market/noticias_programa.h"
#include "platform/comando_registrado.h"

#include <string>

namespace qv {

namespace {

// The news bar of chart window 1 (its own command shows or hides it).
void MostraNoticias(const GraficosDoProcesso& graficos) {
  if (ComandosGrafico* j = graficos.Janela(1)) {
    j->mnuNoticias_Click();
    return;
  }
  // Asked by chart window 1's own start before the window takes its slot.
  QTimer::singleShot(0, [&graficos] {
    if (ComandosGrafico* j = graficos.Janela(1)) j->mnuNoticias_Click();
  });
}

void AbreIndice(const GraficosDoProcesso& graficos) {
  if (!graficos.Janela(1)) {
    // Chart window 1's own start asks for it before the window takes its
    // slot: the panel opens as soon as the start has returned.
    QTimer::singleShot(0, [&graficos] {
      if (graficos.Janela(1) && !frmIBOV::Aberto()) frmIBOV::mnuIBOV_Click(graficos);
    });
    return;
  }
  if (!frmIBOV::Aberto()) {
    // Writes the empty Pref\mnuIBOV the command does, shows and ticks.
    frmIBOV::mnuIBOV_Click(graficos);
    return;
  }
  frmIBOV::Aberto()->show();
  frmIBOV::Aberto()->raise();
  DefineMarcado("mnuArquivo", 19, true);
}

void ReabreJanelasAuxiliares(const GraficosDoProcesso& graficos) {
  if (frmIBOV::IBOVAberto()) {
    frmIBOV::IBOVAberto() = false;
    frmIBOV::mnuIBOV_Click(graficos);
  }
}

void GravaPosicoesAuxiliares() {
  if (frmIBOV* painel = frmIBOV::Aberto()) painel->GravaPosicao();
  GravaPosicaoNoticiasPrograma();
}

}  // namespace

void RegistraAberturasMercado(Registro& r) {
  const GraficosDoProcesso& graficos = r.Servico<GraficosDoProcesso>();
  RegistraComando(r, std::string(kComandoMostraNoticias), [&graficos](int) { MostraNoticias(graficos); });
  RegistraComando(r, std::string(kComandoAbreIndice), [&graficos](int) { AbreIndice(graficos); });
  RegistraComandoComTexto(r, std::string(kComandoMostraAnuncio),
                          [](int, std::string_view texto) { MostraAnuncio(std::string(texto)); });
  RegistraComando(r, std::string(kComandoReabreAuxiliares), [&graficos](int) { ReabreJanelasAuxiliares(graficos); });
  RegistraComando(r, std::string(kComandoGravaPosicoesAuxiliares), [](int) { GravaPosicoesAuxiliares(); });
  RegistraComando(r, std::string(kComandoLocalizadorAtivos),
                  [&graficos](int slot) { frmAtivos::Mostra(graficos, graficos.JanelaQt(slot)); });
  RegistraComando(r, std::string(kComandoUltimasCotacoes), [&graficos](int) { frmCotUlt::Mostra(graficos); });
  auto& noticias = r.Guarda<NoticiasDoPrograma>(graficos, r.Servico<GraficoConsultado>());
  RegistraComando(r, std::string(kComandoJanelaNoticias), [&noticias](int) { AbreJanelaNoticiasPrograma(noticias); });
}

}  // namespace qv
