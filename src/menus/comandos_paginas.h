#pragma once
// The commands of the Indicators menu (a6), the Help menu (a8) with the
// study help columns, the chart-analysis menu (mnuAg) with the analysis
// pop-up, and the click orders and order-book pop-ups. Each acts on chart
// window 1 of the process (created on first use) and reaches the features
// brought by the folders above through the commands they registered in the
// program's registry (`servicos`, ids_comandos.h). Handlers named as the
// items.
#include "common/consulta_grafico.h"
#include "menus/menu_livro.h"
#include "menus/ordem_click.h"
#include "menus/paginas_menus.h"
#include "platform/registro.h"

#include <string>

class QWidget;

namespace qv {

// ---- Indicators ----
void mnuAjustes_Click(const Registro& servicos);
void mnuAFResumo_Click(const Registro& servicos);
void mnuAFComp_Click(const Registro& servicos);  // also Ctrl+Shift+F1
void mnuIndicadores_Click(const std::string& legenda, const Registro& servicos);
void mnuAF_Click(const std::string& legenda, const Registro& servicos);  // the items of the company-fundamentals submenu

// ---- Help ----
// dono: the window that owns the modal boxes (the menu container).
void mnuAjuda_Click(const std::string& legenda, QWidget* dono, const Registro& servicos);
void mnuAjudaEstudo_Click(GrupoAjuda grupo, const std::string& legenda, const Registro& servicos);
void mnuAjudaSS_Click(int Index, const Registro& servicos);
// "Instalar Versão Beta de Testes", after the user's yes: downloads the beta
// build and starts it only when it matches the digest published beside it.
enum class FimVersaoBeta { Recusada, SemDownload, DigestInvalido, Iniciada, NaoIniciada };
FimVersaoBeta InstalaVersaoBeta();

// ---- Chart analysis ----
void mnuVC_Click(GrupoVideo grupo, int Index, const Registro& servicos);
void mnuAgrR_Click(const std::string& legenda, const Registro& servicos);
void mnuAgr_Click(int Index, const std::string& legenda, const Registro& servicos);
void mnuAt_Click(const Registro& servicos);
void mnuAT2_Click(const Registro& servicos);
// Downloads "<nome>.zbl" from the public site into the program folder and
// opens it in chart window 1 with its comment; `lembra` false keeps it from
// being remembered as the window's last layout. False when nothing opened.
bool AbreAnaliseBaixada(const std::string& nome, bool lembra, const Registro& servicos);

// ---- Click orders and the order-book pop-ups ----
void mnuDiraradu_Click(const Registro& servicos);
// The buy (0) or sell (1) item with the order the price-pane right click
// prepared for it; 2 asks the order router for its click ticket (the router
// offered on `janela1`'s symbol when it is not up).
void mnuClick_Click(int Index, const OrdemClick* ordem, const Registro& servicos, GraficoConsultado& janela1);
void mnuRankClick(int Index, const Registro& servicos);
// Carries out what an order-book menu command asks of the panel besides
// its check marks (market windows, the router's ticket, the stored summary).
void AplicaEfeitoLivro(const EfeitoMenuLivro& efeito, bool resumo, const Registro& servicos,
                       GraficoConsultado& janela1);

}  // namespace qv
