// The chart window's side of study selection: the window as the study
// service reads and sets it, and the handlers of the controls that reach it
// (the pane strips, the reload buttons, the study search list).
#include "chart/visao/controles_paineis.h"
#include "chart/janela/estrategia_da_janela.h"
#include "chart/janela/frm_graphic1.h"
#include "chart/janela/frm_graphic1_servicos.h"
#include "chart/janela/servicos_janela.h"
#include "chart/janela/servico_comandos_janela.h"

#include <QComboBox>

#include <algorithm>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

namespace qv {

int EstudosNaJanela::NumJanela() const { return j_.estado_.valores.janela; }
int EstudosNaJanela::Layout() const { return j_.estado_.cboGraf2; }

// A layout set from code shows at once: the box's click handling runs, the
// header combo follows and the panes are laid out again.
void EstudosNaJanela::DefineLayout(int indice) {
  if (indice < 0 || indice >= static_cast<int>(std::size(kItensGraf2))) return;
  EstadoJanelaGrafico& e = j_.estado_;
  e.cboGraf2 = indice;
  const std::string texto(kItensGraf2[static_cast<size_t>(indice)]);
  if (texto != "---") e.graf2zTexto = e.graf2zDica = texto;
  j_.estudos_.cboGraf2_Click(*this);
  j_.OrganizaPaineis();
  j_.MostraEstado();
}

bool EstudosNaJanela::TickerHabilitado() const { return j_.txtTicker->isEnabled(); }
bool EstudosNaJanela::PainelVisivel(int painel) const {
  return painel >= 0 && painel < 3 && j_.P2[static_cast<size_t>(painel)]->isVisibleTo(&j_);
}
std::string EstudosNaJanela::TagPainel(int painel) const {
  if (painel < 0 || painel >= 3) return {};
  return j_.P2[static_cast<size_t>(painel)]->property("Tag").toString().toStdString();
}
bool EstudosNaJanela::Reduzido(int painel) const {
  return painel >= 0 && painel < 3 && j_.estado_.paineisReduzidos[static_cast<size_t>(painel)];
}
void EstudosNaJanela::DefineReduzido(int painel, bool reduzido) {
  if (painel >= 0 && painel < 3) j_.estado_.paineisReduzidos[static_cast<size_t>(painel)] = reduzido;
}
bool EstudosNaJanela::Iniciada() const { return j_.segundaEtapaFeita_; }
MenusPintura& EstudosNaJanela::Menus() { return j_.pintura_.menus; }
void EstudosNaJanela::TiraDaEstrategia(int painel) {
  if (painel < 0 || painel >= 3) return;
  RegistroSinais* r = j_.pintura_.partes.Procura<RegistroSinais>();
  if (!r) return;
  MascarasEstrategia& m = r->mascaras;
  m.MascaraCompra[static_cast<size_t>(painel)] = m.MascaraVenda[static_cast<size_t>(painel)] = 2;
}
EstadoEstudosTendencia& EstudosNaJanela::Tendencia() { return j_.estudosTendencia_; }
EstadoEstudosVolume& EstudosNaJanela::Volume() { return j_.estudosVolume_; }
DadosLegendasEstudos& EstudosNaJanela::Legendas() { return j_.dadosLegendas_; }
int EstudosNaJanela::Dias() const { return j_.estado_.visao.Dias; }
// The toolbar holds no drawing-tool buttons yet, so none follows the marks.
void EstudosNaJanela::MarcarRetas() {}
void EstudosNaJanela::OrganizaPaineis() { j_.OrganizaPaineis(); }
void EstudosNaJanela::MaxMin() { j_.MaxMin(0, 0); }
void EstudosNaJanela::FocoP() { j_.P->setFocus(); }
Dialogos& EstudosNaJanela::Caixas() { return j_.registro_.Servico<Dialogos>(); }
std::string EstudosNaJanela::Titulo() const { return j_.estado_.valores.titulo; }
std::string EstudosNaJanela::Intervalo() const { return j_.estado_.valores.intervalo; }
DefinicaoEstrategia EstudosNaJanela::Estrategia() const { return j_.estrategia_.Le(j_.pintura_); }
void EstudosNaJanela::AplicaEstrategia(const DefinicaoEstrategia& d) { j_.estrategia_.Aplica(d, j_.pintura_); }

void frmGraphic1::CarregaEstudo(const std::string& legenda) {
  estudos_.CarregaEstudoMenu(estudosJanela_, legenda);
}

void frmGraphic1::ExecutaEstudo(ComandoEstudo comando, int Index) {
  estudos_.ExecutaComando(estudosJanela_, comando, Index);
}

void frmGraphic1::EstPers_Click(const std::string& legenda, bool marcado) {
  estudos_.EstPers_Click(estudosJanela_, legenda, marcado);
}

void frmGraphic1::picFech_Click(int Index, bool fecha) {
  if (Index < 0 || Index > 2 || !picFech[static_cast<size_t>(Index)]) return;
  // The press position inside the button that was hit, along the strip.
  const QFrame* faixa = picFech[static_cast<size_t>(Index)];
  const bool deitada = faixa->width() > faixa->height();
  const int posicao = deitada ? (fecha ? 500 : 100) : (fecha ? 100 : 300);
  estudos_.picFech_Click(estudosJanela_, Index, deitada, posicao);
}

void frmGraphic1::picReload_Click(int Index) {
  estudos_.picReload_Click(estudosJanela_, Index);
}

void frmGraphic1::lstEstudos_DblClick() {
  const QListWidgetItem* item = lstEstudos->currentItem();
  const long id = item ? static_cast<long>(item->data(Qt::UserRole).toLongLong()) : 0;
  if (id == 0) return;
  lstEstudos->hide();
  comandos_.ExecutaIdBusca(estado_.valores.janela, id);
}

}  // namespace qv
