#include "chart/janela/frm_graphic1_servicos.h"

#include "app/controle_inet.h"
#include "chart/visao/controles_paineis.h"
#include "chart/visao/controles_ticker.h"
#include "chart/legendas/legendas.h"
#include "chart/janela/frm_graphic1.h"
#include "chart/janela/servicos_janela.h"
#include "chart/visao/visao_zoom.h"
#include "chart/janela/servico_comandos_janela.h"
#include "chart/janela/servico_menus_janela.h"
#include "chart/janela/servicos_historico.h"
#include "chart/janela/ids_comandos_janela.h"
#include "data/con_db.h"
#include "platform/dialogos.h"
#include "platform/espera_local.h"
#include "platform/relogio.h"
#include "platform/comando_registrado.h"

#include <QLineEdit>

namespace qv {

namespace {

void Ponteiro(QWidget& janela, int ponteiro) {
  if (ponteiro == 0)
    janela.unsetCursor();
  else
    janela.setCursor(Qt::WaitCursor);
}

}  // namespace

// ---------------------------------------------------------------------------
// What a load clears in the subsystems around the chart.

void CargaDaJanela::cargaIniciada() const { j_.AvisaPartes(&ParteJanela::CargaIniciada); }
void CargaDaJanela::apagaObjetos() const {
  j_.ferramentas_.ApagaObjetos(j_.estado_.valores.janela);
}
void CargaDaJanela::desmarcaComparativo() const {
  j_.menus_.DesmarcaComparativo();
}
// The window's transfer control starts afresh, its proxy choice with it.
void CargaDaJanela::descarregaInet() const { j_.registro_.Servico<ControleInet>() = ControleInet{}; }
void CargaDaJanela::baixaHistorico(const std::string& pedido) const {
  if (j_.download_.BaixaHistorico(pedido) != RespostaDownload::Obteve)
    j_.estado_.aviso = pedido.substr(0, pedido.find('-')) + ": nenhum histórico novo";
}
void CargaDaJanela::ponteiroMouse(int ponteiro) const { Ponteiro(j_, ponteiro); }
void CargaDaJanela::maxMin() const { j_.MaxMin(0, 0); }
// The load emptied the view: rather than leave the last picture (or a
// blank pane) up until the deferred zoom ticks, the bars are painted now in
// the view that zoom gives; its tick gives the same view again.
void CargaDaJanela::maxMinDaCarga() const {
  if (!AntecipaZoomAdiado(j_.estado_, j_.visao_)) j_.MaxMin(0, 0);
}
const Relogio& CargaDaJanela::relogio() const { return j_.Servicos().Servico<Relogio>(); }
ProgramaDoBanco& CargaDaJanela::banco() const { return j_.Servicos().Servico<ProgramaDoBanco>(); }
void CargaDaJanela::gravaSugestao(const RegistroSugestao& registro) const { j_.GravaSugestaoDaCarga(registro); }
ServicosBusca ControlesDaJanela::busca() const { return ServicosBusca::Do(j_.Servicos()); }

// ---------------------------------------------------------------------------
// The header controls.

void ControlesDaJanela::focoP() const { j_.P->setFocus(); }
// The price pane's picture is drawn for its size: a new layout paints it
// again at once, so that no part of it is left clipped or blank.
void ControlesDaJanela::organizaPaineis() const {
  j_.OrganizaPaineis();
  j_.MaxMin(0, 0);
}
void ControlesDaJanela::zoomEnter() const {
  int k = kTeclaEnter;
  j_.txtDias_KeyPress(k);
}
void ControlesDaJanela::escondeCursor() const {
  j_.ferramentas_.EscondeCursor(j_.estado_.valores.janela);
}
void ControlesDaJanela::leituraBarra() const {
  j_.ferramentas_.LeituraBarra(j_.estado_.valores.janela);
}
void ControlesDaJanela::removeGrade() const { j_.mnuRemoverLG_Click(); }
bool ControlesDaJanela::temHistorico(const std::string& simbolo, Periodo periodo) const {
  return j_.consulta_.TemHistorico(simbolo, periodo);
}
RespostaDownload ControlesDaJanela::baixaHistorico(const std::string& pedido) const {
  return j_.download_.BaixaHistorico(pedido);
}
void ControlesDaJanela::esperaTentativa(int ms) const { EsperaComEventos(ms); }
void ControlesDaJanela::publicaSimbolo(const std::string& simbolo) const { j_.PublicaSimbolo(simbolo); }
void ControlesDaJanela::filtraSugestoes(const std::string& prefixo) const {
  ExecutaComando(j_.registro_, kComandoFiltraSugestoes, j_.estado_.valores.janela, prefixo);
}
void ControlesDaJanela::apagaObjetosTicker() const {
  j_.ferramentas_.ApagaObjetosTicker(j_.estado_.valores.janela);
}
bool ControlesDaJanela::pergunta(const std::string& titulo, const std::string& texto) const {
  return j_.registro_.Servico<Dialogos>().Mensagem(texto, titulo, BotoesMsg::SimNao, IconeMsg::Pergunta) ==
         RespostaMsg::Sim;
}
void ControlesDaJanela::avisa(const std::string& titulo, const std::string& texto) const {
  j_.registro_.Servico<Dialogos>().Mensagem(texto, titulo, BotoesMsg::Ok, IconeMsg::Exclamacao);
}
void ControlesDaJanela::cboGraf2_Click() const {
  j_.estudos_.cboGraf2_Click(j_.estudosJanela_);
}

// ---------------------------------------------------------------------------
// The view.

void VisaoDaJanela::displayGrap(double& maximo) const { j_.PintaP(maximo); }
void VisaoDaJanela::ponteiroMouse(int ponteiro) const { Ponteiro(j_, ponteiro); }
std::optional<int> VisaoDaJanela::comparativo() const {
  return j_.estudos_.Comparativo(j_.estado_.valores.janela);
}
bool VisaoDaJanela::buscaEmCurso() const { return j_.estado_.buscaEmCurso; }
void VisaoDaJanela::focoGrafico() const { j_.P->setFocus(); }
void VisaoDaJanela::desarmaFerramentas() const {
  j_.ferramentas_.DesarmaFerramentas(j_.estado_.valores.janela);
}
void VisaoDaJanela::teclaFuncao(int keyCode, bool shift, bool alt, bool ctrl) const {
  j_.comandos_.TeclaFuncao(j_.estado_.valores.janela, keyCode, shift, alt, ctrl);
}
void VisaoDaJanela::carregaPapel() const { j_.CarregaPapel(); }

// ---------------------------------------------------------------------------
// The paint of the price pane.

void PinturaDaJanela::PosicionaControles(ContextoPintura& c) const { j_.PosicionaBotaoAuto(c); }
// The support database stays open over the bar loop.
void PinturaDaJanela::ConSup(ContextoPintura&) const { qv::ConSup(j_.registro_.Servico<ProgramaDoBanco>()); }
void PinturaDaJanela::FechaSup(ContextoPintura&) const { qv::FechaSup(); }
void PinturaDaJanela::EscreveLegendas(ContextoPintura& c) const { qv::EscreveLegendas(c, j_.legendas_); }
// A weekly or monthly paint asks for the live update once it is drawn.
void PinturaDaJanela::AtualizaCotacao() const { j_.AtualizaCotacaoJanela(); }

void PinturaDaJanela::Repinta() const { j_.MaxMin(0, 0); }

// The zoom box's Enter under its "QM" tag: the newest bar becomes the last
// one shown.
void AtualizacaoDaJanela::AplicaZoomQM() const {
  j_.estado_.visao.Cf = j_.Serie().n();
  TeclaZoom(j_.estado_, kTeclaEnter, j_.visao_);
}

void LblIntDaJanela::marcaArquivo29(const std::string& codigo) const {
  j_.Servicos().Servico<ServicoMenusJanela>().MarcaArquivo29(codigo);
}
void LblIntDaJanela::mnuAtivos() const { j_.mnuAtivos_Click(); }

}  // namespace qv
