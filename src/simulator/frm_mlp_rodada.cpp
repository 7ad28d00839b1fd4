// The simulator window's load and run: the core prepares and computes, the
// window copies its boxes and tags in and the tables, captions and chart
// out.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

#include "chart/janela/graficos_do_processo.h"
#include "chart/visao/visao_zoom.h"
#include "common/arquivo_texto.h"
#include "platform/dialogos.h"
#include "simulator/frm_mlp.h"
#include "simulator/nucleo/aberturas_mlp.h"
#include "simulator/nucleo/marcacao_mlp.h"
#include "simulator/pic_evo_mlp.h"
#include "strategy/lista_mlp.h"

namespace qv {

namespace {

// The busy pointer for as long as the load or a run holds the thread.
struct Ampulheta {
  Ampulheta() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Ampulheta() { QApplication::restoreOverrideCursor(); }
};

std::string Texto(const QLineEdit* c) { return c->text().toStdString(); }

void Devolve(QLineEdit* c, const std::string& texto, bool habilitado = true) {
  if (c->text().toStdString() != texto) c->setText(QString::fromStdString(texto));
  c->setEnabled(habilitado);
}

}  // namespace

void FrmMLP::Carrega(UltimaEntregaMLP& entrega, QWidget* grafico, int NumJanela) {
  grafico_ = grafico;
  NumJanela_ = NumJanela;
  Ampulheta a;
  const std::string arquivo = LeTexto(ArquivoMLP(NumJanela));
  EntradaCargaMLP e = EntradaDaCarga(entrega, NumJanela, arquivo);
  // A later opening of the same trades finds the list again after the
  // chart's paint has deleted the file.
  if (!arquivo.empty()) entrega.textoLista = arquivo;
  DataFinal_ = entrega.DataFinal;
  layoutDoPacote_ = entrega.pacote ? std::optional<std::string>(entrega.pacote->layout) : std::nullopt;
  CV_ = entrega.CV;
  lblTit_ = entrega.titulo;
  estado_ = EstadoMLP{};
  const ResultadoCargaMLP r = CarregaMLP(e, estado_);
  PreencheAberturasMLP(estado_, entrega.simboloGrafico, entrega.barrasGrafico);
  setWindowTitle(QString::fromStdString(r.caption));
  chkContra_->setVisible(r.chkContraVisivel);
  if (r.chkContraMarcado) chkContra_->setChecked(*r.chkContraMarcado);
  if (r.caixas) {
    QLineEdit* caixas[] = {txtGain_, txtLoss_, txtGainF_, txtLossF_, txtAjuste_, txtCorret_};
    for (size_t k = 0; k < 6; ++k) caixas[k]->setText(QString::fromStdString((*r.caixas)[k]));
  }
  tags_ = {};
  for (size_t t = 0; t < tags_.size(); ++t)
    if (r.tags[t]) tags_[t] = *r.tags[t];
  const std::string caminho = EnderecoHistoricoIBOV(estado_);
  if (!caminho.empty()) LeHistoricoIBOV(historico_.Resposta(caminho), estado_);
  // The first activation after the load runs; a window already in front
  // has had its activation.
  tagJanela_.clear();
  carregada_ = true;
  if (isActiveWindow()) Form_Activate();
}

OpcoesMLP FrmMLP::LeOpcoes() const {
  OpcoesMLP o;
  o.txtGain = Texto(txtGain_);
  o.txtLoss = Texto(txtLoss_);
  o.txtAjuste = Texto(txtAjuste_);
  o.txtGainF = Texto(txtGainF_);
  o.txtLossF = Texto(txtLossF_);
  o.txtCorret = Texto(txtCorret_);
  o.txtGainHabilitado = txtGain_->isEnabled();
  o.txtLossHabilitado = txtLoss_->isEnabled();
  o.chkContra = chkContra_->isChecked();
  o.chkFiltroResumo = chkFiltroResumo_->isChecked();
  o.chkPTab = chkPTab_->isChecked();
  o.optLP = 0;
  for (int k = 1; k < 6; ++k)
    if (optLP_[static_cast<size_t>(k)]->isChecked()) {
      o.optLP = k;
      break;
    }
  o.CV = CV_;
  o.lblTit = lblTit_;
  o.tags = tags_;
  o.DataFinal = DataFinal_;
  o.DataCorte = DataCorte_;
  return o;
}

void FrmMLP::cmdMLP_Click() {
  if (fraAjustes_ && fraAjustes_->isVisible()) return cmdINI_Click();
  OpcoesMLP o = LeOpcoes();
  {
    Ampulheta a;
    rodada_ = RodaMLP(estado_, o);
  }
  Mostra(rodada_, o);
}

void FrmMLP::Mostra(const ResultadoRodadaMLP& r, const OpcoesMLP& o) {
  Devolve(txtGain_, o.txtGain, o.txtGainHabilitado);
  Devolve(txtLoss_, o.txtLoss, o.txtLossHabilitado);
  Devolve(txtAjuste_, o.txtAjuste);
  Devolve(txtGainF_, o.txtGainF);
  Devolve(txtLossF_, o.txtLossF);
  Devolve(txtCorret_, o.txtCorret);
  QString cab = QString::fromStdString(r.lblMLP);
  cab.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  lblMLP_->setText(cab);
  for (int t = 0; t < kNumTabelasMLP; ++t)
    if (t != kTabAjuste) MostraTabela(lvwMLP_[static_cast<size_t>(t)], r.tabelas[static_cast<size_t>(t)]);
  lvwMLP_[kTabAjuste]->hide();
  MostraTabela(lvwSQN_, r.sqn);
  const std::string* legendas[] = {&r.optLP1, &r.optLP2, &r.optLP3};
  for (size_t k = 0; k < 3; ++k)
    if (!legendas[k]->empty()) optLP_[k + 1]->setText(QString::fromStdString(*legendas[k]));
  QString chance = QString::fromStdString(r.lblChance);
  chance.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  lblChance_->setText(chance);
  lblChance_->setStyleSheet(QStringLiteral("color: rgb(%1,%2,%3);").arg(r.corChance.r).arg(r.corChance.g).arg(r.corChance.b));
  std::vector<std::string> datas;
  datas.reserve(estado_.TabOperMLP.size());
  for (const LinhaTabOperMLP& l : estado_.TabOperMLP) datas.push_back(l[0]);
  picEvo_->Mostra(r.evolucao, std::move(datas), estado_.DecimaisAtivo);
  // A run that stopped at its boxes drew no chart.
  if (!r.encerradaCedo && !GraficoAvisado_) AvisaGrafico();
}

// Once in the life of this window object, after its first equity chart:
// chart window 1 (made when its slot is empty) gets Shift+Left as its price
// pane gets it from the keyboard, and its view steps back.
void FrmMLP::AvisaGrafico() {
  if (ComandosGrafico* j = graficos_.Cria(1)) {
    int tecla = kTeclaEsquerda, shift = kMascaraShift;
    j->P_KeyDown(tecla, shift);
  }
  GraficoAvisado_ = true;
}

void FrmMLP::MostraTabela(QTreeWidget* lvw, const TabelaEstatMLP& t) {
  preenchendo_ = true;
  lvw->setUpdatesEnabled(false);
  lvw->clear();
  if (!t.cabecalhos.empty()) {
    QStringList cab;
    for (const std::string& c : t.cabecalhos) cab << QString::fromStdString(c);
    for (int c = 0; c < cab.size() && c < lvw->columnCount(); ++c) lvw->headerItem()->setText(c, cab[c]);
  }
  const bool temCaixa = lvw != lvwSQN_;
  QList<QTreeWidgetItem*> itens;
  itens.reserve(static_cast<int>(t.linhas.size()));
  for (const LinhaTabelaMLP& l : t.linhas) {
    auto* item = new QTreeWidgetItem;
    item->setText(0, QString::fromStdString(l.texto));
    for (size_t c = 0; c < l.celulas.size(); ++c) {
      item->setText(static_cast<int>(c) + 1, QString::fromStdString(l.celulas[c]));
      item->setTextAlignment(static_cast<int>(c) + 1, Qt::AlignRight | Qt::AlignVCenter);
    }
    if (temCaixa) {
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(0, l.marcada ? Qt::Checked : Qt::Unchecked);
      item->setData(0, Qt::UserRole, l.marcada);
    }
    if (l.negrito) {
      QFont f = lvw->font();
      f.setBold(true);
      for (int c = 0; c < 4 && c < lvw->columnCount(); ++c) item->setFont(c, f);
    }
    itens << item;
  }
  lvw->addTopLevelItems(itens);
  lvw->setUpdatesEnabled(true);
  preenchendo_ = false;
}

void FrmMLP::lvwMLP_ItemCheck(int tabela, QTreeWidgetItem* item) {
  if (tabela < 0 || tabela >= kNumTabelasMLP || tabela == kTabAjuste) return;
  const bool marcada = item->checkState(0) == Qt::Checked;
  std::string& tag = tags_[static_cast<size_t>(tabela)];
  if (marcada && RecusaMarcaMLP(tabela)) {
    preenchendo_ = true;
    item->setCheckState(0, Qt::Unchecked);
    item->setData(0, Qt::UserRole, false);
    preenchendo_ = false;
    const char* aviso = tabela == kTabNBarras
                            ? "Não é possível filtrar pela duração da operação.\r\n\r\n"
                              "Use esta informação para dimensionar o Stop em Barras."
                            : "Não é possível filtrar pelo nº de operações acumuladas.\r\n\r\n"
                              "Use esta informação para dimensionar o Limite Diário de Operações.";
    // The box waits for the click's own handling to end first.
    QTimer::singleShot(0, this, [this, aviso] {
      dialogos_.Mensagem(aviso, "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
    });
    return;
  }
  if (marcada) AcrescentaNaListaMLP(tag, item->text(0).toStdString());
  else TiraDaListaMLP(tag, item->text(0).toStdString());
  // The run empties the tables: it starts once the click that ticked the
  // row has been handled, never under the row it deletes. A popup command
  // runs on its own.
  if (guardaMenu_ == "A") return;
  QTimer::singleShot(0, this, [this] { cmdMLP_Click(); });
}

}  // namespace qv
