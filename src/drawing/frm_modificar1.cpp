/*
 * Lets the user choose one drawn object and applies the editor's operations to the window's own
 * lists. The text of the current list line is the only key to the object: it is parsed again on
 * every click, so no index goes stale after a deletion. Changes to records pass through Muda,
 * which stores and repaints, except the fan, which does both itself. Parallel and move only set
 * marks in the window's tool state and close the dialog, leaving the pointer to finish. The chosen
 * object is also published in SelecaoDoEditor, which must be cleared when the dialog ends.
 */
#include "drawing/frm_modificar1.h"

#include "common/paleta_cores.h"
#include "common/preenche_cores.h"
#include "drawing/editor_objetos.h"
#include "drawing/lista_objetos.h"
#include "drawing/repintura_editor.h"
#include "drawing/selecao_editor.h"
#include "platform/dialogos.h"
#include "platform/texto_qt.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace qv {

namespace {

// The captions double as state: lstMod_Click writes one on the button and cmdParalela_Click
// compares it to choose the action, so both must use these constants.
constexpr const char* kParalela = "&Traçar Paralela";
constexpr const char* kFan = "&Montar Fibonacci Fan";
constexpr const char* kAlterarTexto = "&Alterar Texto";

// The key of the handle the object's move starts from: a text's one
// handle, the first end of a line or a Fibonacci object. A horizontal
// line's handle sits on the price axis and is no such key.
std::string ChaveAlca(const LinhaEditor& o) {
  // "Linha 0002" gives "LinhA0002" and "Fibo  0001" gives "FiboA0001", the form of the tags in
  // FerramentaAtiva::alcas.
  const std::string numero = ZerosEsquerda(o.indice);
  if (o.lista == ListaObjeto::Texto) return "Txto" + numero;
  return o.texto.substr(0, 4) + "A" + numero;
}

}  // namespace

frmModificar1::frmModificar1(JanelaDesenho& j, RepinturaEditor& repinta, Dialogos& dialogos, QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      j_(j),
      repinta_(repinta),
      dialogos_(dialogos) {
  setObjectName("frmModificar1");
  setWindowTitle("Modificar");
  QPalette fundo = palette();
  fundo.setColor(QPalette::Window, QColor(224, 224, 224));
  setPalette(fundo);
  setAutoFillBackground(true);

  auto* grade = new QGridLayout(this);
  auto* lblEspessura = new QLabel("Espessura:", this);
  Mais = new QPushButton("+", this);
  Mais->setObjectName("Mais");
  Menos = new QPushButton("-", this);
  Menos->setObjectName("Menos");
  for (QPushButton* b : {Mais, Menos}) b->setFixedWidth(32);
  auto* lblCor = new QLabel("Cor:", this);
  cboCor = new QComboBox(this);
  cboCor->setObjectName("cboCor");
  PreencheCores(cboCor);
  cboCor->setCurrentIndex(-1);
  cmdParalela = new QPushButton(kParalela, this);
  cmdParalela->setObjectName("cmdParalela");
  cmdMover = new QPushButton("&Mover", this);
  cmdMover->setObjectName("cmdMover");
  cmdApagar = new QPushButton("&Apagar", this);
  cmdApagar->setObjectName("cmdApagar");
  lstMod = new QListWidget(this);
  lstMod->setObjectName("lstMod");
  QFont fixa("Courier");
  fixa.setStyleHint(QFont::TypeWriter);
  fixa.setFixedPitch(true);
  fixa.setPointSizeF(9.75);
  lstMod->setFont(fixa);
  // The font has a fixed pitch, so ten characters measure any line with a four-digit index; the 40
  // extra pixels leave room around the text.
  lstMod->setFixedWidth(lstMod->fontMetrics().horizontalAdvance("Linha 0000") + 40);

  grade->addWidget(lblEspessura, 0, 0);
  grade->addWidget(Mais, 0, 1);
  grade->addWidget(Menos, 0, 2);
  grade->addWidget(lblCor, 1, 0, 1, 3);
  grade->addWidget(cboCor, 2, 0, 1, 3);
  grade->addWidget(cmdParalela, 3, 0, 1, 3);
  grade->addWidget(cmdMover, 4, 0, 1, 3);
  grade->addWidget(cmdApagar, 5, 0, 1, 3);
  grade->addWidget(lstMod, 0, 3, 7, 1);
  grade->setRowStretch(6, 1);
  setTabOrder(Mais, Menos);
  setTabOrder(Menos, cboCor);
  setTabOrder(cboCor, cmdParalela);
  setTabOrder(cmdParalela, cmdMover);
  setTabOrder(cmdMover, cmdApagar);
  setTabOrder(cmdApagar, lstMod);
  // Buttons in a QDialog are auto-default by default, and Enter would then press one of them,
  // possibly the one that deletes.
  for (QPushButton* b : {Mais, Menos, cmdParalela, cmdMover, cmdApagar}) b->setAutoDefault(false);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  connect(lstMod, &QListWidget::currentRowChanged, this, [this] { lstMod_Click(); });
  connect(cmdApagar, &QPushButton::clicked, this, [this] { cmdApagar_Click(); });
  connect(Mais, &QPushButton::clicked, this, [this] { Mais_Click(); });
  connect(Menos, &QPushButton::clicked, this, [this] { Menos_Click(); });
  // activated fires only on a pick by the user, even of the same colour again, so resetting the
  // box to -1 in lstMod_Click recolours nothing.
  connect(cboCor, qOverload<int>(&QComboBox::activated), this, [this] { cboCor_Click(); });
  connect(cmdParalela, &QPushButton::clicked, this, [this] { cmdParalela_Click(); });
  connect(cmdMover, &QPushButton::clicked, this, [this] { cmdMover_Click(); });
}

// Covers a dialog destroyed without passing through done; clearing twice does no harm.
frmModificar1::~frmModificar1() { SelecaoDoEditor() = {}; }

void frmModificar1::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  SelecaoEditor& s = SelecaoDoEditor();
  // Starts from an empty selection so that nothing chosen in an earlier dialog remains. aberto
  // must be set before the list is filled, because lstMod_Click repaints only when it is true.
  s = {};
  s.aberto = true;
  s.janela = j_.janela;
  // Filled once it shows, so an empty list closes it after it opened.
  QTimer::singleShot(1, this, [this] { ModLoad(); });
}

void frmModificar1::Repinta() { repinta_.Repinta(j_.janela); }

std::optional<LinhaEditor> frmModificar1::Escolhido() const {
  const QListWidgetItem* item = lstMod->currentItem();
  return item ? LinhaDoTexto(item->text().toStdString()) : std::nullopt;
}

bool frmModificar1::ModLoad() {
  // The row is kept by position: after deleting row 2 of 5 the following object takes its place,
  // and after deleting the last row the clamp below picks the new last one. On the first fill it
  // is -1, which becomes 0.
  const int antes = lstMod->currentRow();
  // Without the block, clearing the list could run lstMod_Click while the list is being rebuilt.
  lstMod->blockSignals(true);
  lstMod->clear();
  for (const LinhaEditor& l : qv::ModLoad(j_.objetos)) lstMod->addItem(Q(l.texto));
  lstMod->blockSignals(false);
  if (lstMod->count() == 0) {
    // The zero timer lets the calling click handler return before the dialog closes and the
    // message opens.
    QTimer::singleShot(0, this, [this] {
      reject();
      dialogos_.Mensagem("Sem objetos para modificar.", "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
    });
    return false;
  }
  lstMod->setCurrentRow(std::clamp(antes, 0, lstMod->count() - 1));
  // setCurrentRow may already have run this through the signal; the second run then finds the same
  // selection and does not repaint again.
  lstMod_Click();
  return true;
}

void frmModificar1::lstMod_Click() {
  const std::optional<LinhaEditor> o = Escolhido();
  const bool linha = o && o->lista == ListaObjeto::Retas;
  Mais->setEnabled(linha);
  Menos->setEnabled(linha);
  cboCor->setEnabled(o && o->lista != ListaObjeto::Fibo);
  // The colour last picked belonged to the object chosen before.
  cboCor->setCurrentIndex(-1);
  cmdParalela->setText(!o || linha ? kParalela : o->lista == ListaObjeto::Fibo ? kFan : kAlterarTexto);
  // The chosen object shows orange on the chart until a colour is picked.
  SelecaoEditor& s = SelecaoDoEditor();
  // The test for an empty choice comes before any use of o, so o is read only when it holds a
  // line. Choosing the same object again repaints only if a colour pick had ended its highlight.
  const bool mudou = !s.escolhido || !o || s.lista != o->lista || s.indice != o->indice || s.corEscolhida;
  s.escolhido = o.has_value();
  if (o) {
    s.lista = o->lista;
    s.indice = o->indice;
  }
  s.corEscolhida = false;
  if (s.aberto && mudou) Repinta();
}

// Cleared before QDialog::done, so whatever reacts to the dialog finishing already finds no
// selection.
void frmModificar1::done(int r) {
  SelecaoDoEditor() = {};
  QDialog::done(r);
}

// The change runs on the live lists, with a copy of the earlier state kept for SalvaObjetos. The
// callback must return true whenever it changed something; otherwise the change would stay in
// memory without being stored.
void frmModificar1::Muda(const std::function<bool(ListasObjetos&)>& mudanca) {
  const ListasObjetos antes = j_.objetos;
  if (!mudanca(j_.objetos)) return;
  SalvaObjetos(j_, antes);
  Repinta();
}

void frmModificar1::cmdApagar_Click() {
  const std::optional<LinhaEditor> o = Escolhido();
  if (!o) return;
  Muda([&](ListasObjetos& l) { return ModApaga(l, *o); });
  // Runs even when nothing was deleted; once the last object is gone it closes the dialog.
  ModLoad();
}

// The buttons are disabled for other kinds, but the handlers are public, so the kind is tested
// here too.
void frmModificar1::Mais_Click() {
  const std::optional<LinhaEditor> o = Escolhido();
  if (o && o->lista == ListaObjeto::Retas) Muda([&](ListasObjetos& l) { return ModEspessura(l, o->indice, +1); });
}

void frmModificar1::Menos_Click() {
  const std::optional<LinhaEditor> o = Escolhido();
  if (o && o->lista == ListaObjeto::Retas) Muda([&](ListasObjetos& l) { return ModEspessura(l, o->indice, -1); });
}

void frmModificar1::cboCor_Click() {
  const std::optional<LinhaEditor> o = Escolhido();
  const std::optional<uint32_t> cor = CorRGB(cboCor->currentText().toStdString());
  if (!o || !cor) return;
  // Set before Muda, because Muda repaints and would otherwise still paint the highlight over the
  // new colour.
  SelecaoDoEditor().corEscolhida = true;
  bool mudou = false;
  Muda([&](ListasObjetos& l) { return mudou = ModCor(l, *o, static_cast<long>(*cor)); });
  // The same colour again changes no record, but the highlight still ends.
  if (!mudou) Repinta();
}

void frmModificar1::cmdParalela_Click() {
  const std::optional<LinhaEditor> o = Escolhido();
  if (!o) return;
  const QString legenda = cmdParalela->text();
  if (legenda == kParalela) {
    if (o->lista != ListaObjeto::Retas) return;
    // The parallel follows the pointer until the next press places it;
    // the magnet stays off meanwhile and comes back when it is placed.
    FerramentaAtiva& f = j_.f;
    f.Paralela = true;
    f.ParalelaN = o->indice;
    // The magnet's mark is saved before it is cleared; DesarmaTudo switches the magnet back on
    // only when ParalB is true.
    f.ParalB = f.linhasMagneticas;
    f.linhasMagneticas = false;
    j_.amb.MarcarRetas();
    Repinta();
    accept();
  } else if (legenda == kFan) {
    if (o->lista != ListaObjeto::Fibo) return;
    FiboFan(j_, o->indice, 0, false);  // stores and repaints itself
    accept();
  } else {
    if (o->lista != ListaObjeto::Texto) return;
    const std::optional<std::string> novo =
        dialogos_.Entrada("Alterar texto:", "Alterar texto", TextoDoObjeto(j_.objetos, o->indice));
    // The list needs no refill, as its lines show the index and not the wording.
    if (novo) Muda([&](ListasObjetos& l) { return AlterTxto(l, o->indice, *novo); });
  }
}

void frmModificar1::cmdMover_Click() {
  const std::optional<LinhaEditor> o = Escolhido();
  if (!o) return;
  const std::string chave = ChaveAlca(*o);
  FerramentaAtiva& f = j_.f;
  const auto alca = std::find_if(f.alcas.begin(), f.alcas.end(), [&](const Alca& a) { return a.tag == chave; });
  if (alca == f.alcas.end()) {
    dialogos_.Mensagem("Não é possível mover este objeto por aqui.", "Advertência", BotoesMsg::Ok,
                       IconeMsg::Exclamacao);
    return;
  }
  // The pointer now carries the handle, and with it the whole object, until
  // the next left release in the price area puts it down.
  f.Reto = chave;
  f.moverObjetosInteiros = true;
  // Called after the marks are set, since the pane's pointer and icons are drawn from them.
  j_.amb.MarcarRetas();
  accept();
}

}  // namespace qv
